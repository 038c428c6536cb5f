// The analysis board and the game review as the player meets them: the
// "Анализ" menu, the panel beside the board, variations played with the
// mouse, one made the main line and one deleted, and a review's marks.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "frm_main/analysis_panel.h"
#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

class AnalysisWindow : public WindowTest {
  protected:
    void openTwoPlayers() {
        writeSettings("about=0\nanim=0\nlevel=1\n");
        open();
        trigger("mnTwoPlayers");
        settle();
    }
    AnalysisPanel& panel() {
        auto* found = window->findChild<AnalysisPanel*>("analysisPanel");
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void press(const char* caption) {
        for (QPushButton* button : panel().findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(caption)) {
                ASSERT_TRUE(button->isEnabled()) << caption;
                return button->click();
            }
        FAIL() << "no button " << caption;
    }
    // Waits for the Master's lines to come in through the event loop.
    void waitForLines() {
        for (int i = 0; i < 2000 && panel().lineTexts().size() < 3; ++i) QTest::qWait(2);
        ASSERT_EQ(panel().lineTexts().size(), 3);
    }
    QByteArray savedGame() {
        const std::string path = folder.filePath("check.dv").toStdString();
        EXPECT_TRUE(window->game().files().saveGame(path));
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(AnalysisWindow, VariationsAreExploredAndOneBecomesTheMainLine) {
    openTwoPlayers();
    play("C3:D4");
    play("F6:G5");
    const QStringList protocol = protocolLines();
    const QByteArray saved = savedGame();
    EXPECT_FALSE(panel().isVisible());

    trigger("mnAnalysis");
    EXPECT_TRUE(action("mnAnalysis")->isChecked());
    EXPECT_TRUE(panel().isVisible());
    waitForLines();
    EXPECT_FALSE(panel().barText().isEmpty());

    // A variation for both sides, then a second one from the same start.
    clickSquare("B2");
    clickSquare("C3");
    clickSquare("G7");
    clickSquare("F6");
    clickSquare("A3");
    clickSquare("B4");
    trigger("mnToBegin");  // back to the start of the variation
    clickSquare("G3");
    clickSquare("H4");
    EXPECT_EQ(panel().variationTexts(), (QStringList{"2. B2:C3 2... G7:F6 3. A3:B4", "2. G3:H4"}));

    // Deleting one leaves the game as it was.
    press("Удалить вариант");
    EXPECT_EQ(panel().variationTexts(), QStringList{"2. B2:C3 2... G7:F6 3. A3:B4"});
    EXPECT_EQ(protocolLines(), protocol);
    EXPECT_EQ(savedGame(), saved);

    // The other one becomes the game's continuation.
    trigger("mnToEnd");
    press("Сделать основным");
    settle();
    EXPECT_FALSE(window->game().analysis().active());
    EXPECT_FALSE(action("mnAnalysis")->isChecked());
    EXPECT_EQ(window->game().moveList().count(), 5);
    EXPECT_NE(savedGame(), saved);
}

TEST_F(AnalysisWindow, LeavingAnalysisShowsTheGameAgain) {
    openTwoPlayers();
    play("C3:D4");
    const Board board = window->game().board();
    trigger("mnAnalysis");
    clickSquare("B6");
    clickSquare("A5");
    EXPECT_NE(window->game().shownBoard(), board);
    trigger("mnAnalysis");
    EXPECT_FALSE(window->game().analysis().active());
    EXPECT_EQ(window->game().shownBoard(), board);
    EXPECT_FALSE(panel().isVisible());
}

TEST_F(AnalysisWindow, AReviewMarksTheBlunderAndListsIt) {
    openTwoPlayers();
    QApplication::clipboard()->setText(QString::fromUtf8(
        "[SetUp \"1\"]\n[FEN \"W:Wa1,c1,b2,d2,f2,h2,a3,g3,a5:Be5,g5,b6,a7,c7,g7,b8,d8,f8\"]\n"
        "[Rules \"official\"]\n\n1. g3-f4 g5:e3:g1 *\n"));
    trigger("mnPastePdn");
    settle();
    trigger("mnReview");
    for (int i = 0; i < 5000 && !window->game().review().current(); ++i) QTest::qWait(2);
    ASSERT_TRUE(window->game().review().current());
    QTest::qWait(10);
    EXPECT_TRUE(panel().isVisible());
    const QStringList mistakes = panel().mistakeTexts();
    ASSERT_EQ(mistakes.size(), 1);
    EXPECT_TRUE(mistakes[0].startsWith("1. G3:F4??")) << mistakes[0].toStdString();
    EXPECT_TRUE(protocolLines().join(' ').contains("??"));
    // Picking it shows the position before it with the better move's arrow.
    panel().pickMistake(0);
    settle();
    EXPECT_EQ(window->game().moveList().current(), -1);
    EXPECT_FALSE(window->game().overlay().arrow.empty());
}

}  // namespace
}  // namespace shashki::ui::testing
