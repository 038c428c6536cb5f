// The "Вид" menu, the player items of "Начать" and the question before a
// game is dropped, through the real window.

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "frm_main/client_layout.h"
#include "frm_main/window_fixture.h"
#include "record/board_text.h"
#include "view/scene.h"

namespace shashki::ui::testing {
namespace {

// The frame the scene makes of `board` with nothing over it.
QImage plainFrame(const Board& board) {
    auto reference = view::loadScene(dataDirectory());
    view::drawBoard(*reference, board);
    QImage image(512, 512, QImage::Format_BGR888);
    copySurface(reference->backBuffer, image, 0, 0);
    return image;
}

Board turned(const Board& board) {
    Board out{};
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row)
            out[cellIndex(col, row)] = board[cellIndex(7 - col, 7 - row)];
    return out;
}

// Squares whose pixels differ between two frames.
std::vector<std::pair<int, int>> differingSquares(const QImage& a, const QImage& b) {
    std::vector<std::pair<int, int>> out;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            const QRect square(col * 64, row * 64, 64, 64);
            if (a.copy(square) != b.copy(square)) out.emplace_back(col, row);
        }
    return out;
}

TEST_F(WindowTest, AtTheDefaultsTheFrameIsThePlainBoard) {
    writeSettings("about=0\nlevel=1\nanim=0\n");
    TfrmMain& w = open();
    play("C3:D4");
    w.game().stepBack();  // no selection marker in the frame
    w.game().stepForward();
    w.process();
    EXPECT_TRUE(differingSquares(w.boardView().frame(), plainFrame(w.game().board())).empty());
    // No status line was ever made, and the board sits where it always did.
    EXPECT_EQ(w.findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(w.boardView().pos(), QPoint(0, 0));
    EXPECT_EQ(w.centralWidget()->size(), QSize(512, 512));
}

TEST_F(WindowTest, LastMoveMarksOnlyItsSquares) {
    writeSettings("about=0\nlevel=1\nanim=0\nlastmove=1\n");
    TfrmMain& w = open();
    EXPECT_TRUE(action("mnLastMove")->isChecked());
    play("C3:D4");
    w.game().stepBack();
    w.game().stepForward();
    w.process();
    const CMove& reply = *w.game().moveList().entry(1);
    std::vector<std::pair<int, int>> expected{{reply.fromCol, reply.fromRow}};
    for (const CMove* hop = &reply; hop; hop = hop->next.get()) {
        expected.emplace_back(hop->toCol, hop->toRow);
        if (hop->isCapture) expected.emplace_back(hop->capturedCol, hop->capturedRow);
    }
    auto differing = differingSquares(w.boardView().frame(), plainFrame(w.game().board()));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(differing, expected);
    // Switched off from the menu, the next frame is plain again.
    action("mnLastMove")->trigger();
    w.process();
    EXPECT_TRUE(differingSquares(w.boardView().frame(), plainFrame(w.game().board())).empty());
}

TEST_F(WindowTest, PlayingRedTurnsTheBoardAndItsClicks) {
    writeSettings("about=0\nlevel=1\nanim=0\ncolor=1\n");
    TfrmMain& w = open();
    EXPECT_TRUE(action("mnPlayRed")->isChecked());
    ASSERT_EQ(protocolLines(), QStringList({"1", "C3:D4"}));
    w.process();
    EXPECT_TRUE(
        differingSquares(w.boardView().frame(), plainFrame(turned(w.game().board()))).empty());
    // F6 is drawn where C3 is on the usual board, E5 where D4 is.
    play("C3:D4");
    EXPECT_EQ(protocolLines().mid(0, 3), QStringList({"1", "C3:D4", "F6:E5"}));
    QTest::mouseMove(&window->boardView(), QPoint(10, 500));
    EXPECT_EQ(labelText("lblPos"), "H:8");
    trigger("mnPlayIvory");
    EXPECT_TRUE(action("mnPlayIvory")->isChecked());
    EXPECT_FALSE(action("mnPlayRed")->isChecked());
    EXPECT_TRUE(protocolLines().isEmpty());
    window->close();
    window.reset();
    // Back to ivory, the stored colour goes back to its default value.
    EXPECT_NE(readSettingsFile().find("color=0"), std::string::npos);
}

TEST_F(WindowTest, NewOptionsAreStoredOnlyOnceChanged) {
    writeSettings("about=0\n");
    open();
    for (const char* name : {"mnLastMove", "mnHints", "mnCoords", "mnStatus", "mnFlip"})
        EXPECT_FALSE(action(name)->isChecked()) << name;
    EXPECT_TRUE(action("mnConfirm")->isChecked());
    window->close();
    window.reset();
    const std::string untouched = readSettingsFile();
    for (const char* key : {"lastmove", "hints", "coords", "status", "color", "flip", "confirm"})
        EXPECT_EQ(untouched.find(key), std::string::npos) << key;

    open();
    trigger("mnHints");
    trigger("mnConfirm");
    window->close();
    window.reset();
    const std::string changed = readSettingsFile();
    EXPECT_NE(changed.find("hints=1"), std::string::npos);
    EXPECT_NE(changed.find("confirm=0"), std::string::npos);
    EXPECT_EQ(changed.find("lastmove"), std::string::npos);
    open();
    EXPECT_TRUE(action("mnHints")->isChecked());
    EXPECT_FALSE(action("mnConfirm")->isChecked());
    EXPECT_TRUE(window->game().showHints);
    EXPECT_FALSE(window->game().confirmAbandon);
}

TEST_F(WindowTest, CoordinatesGrowTheFrameAndKeepTheBoard) {
    writeSettings("about=0\nlevel=1\nanim=0\ncoords=1\n");
    TfrmMain& w = open();
    const int margin = w.boardView().pos().x();
    EXPECT_GT(margin, 0);
    EXPECT_EQ(w.boardView().pos(), QPoint(margin, margin));
    EXPECT_EQ(w.boardView().size(), QSize(512, 512));
    EXPECT_EQ(w.centralWidget()->size(), QSize(512 + 2 * margin, 512 + 2 * margin));
    play("C3:D4");  // clicks on the board still land on their squares
    EXPECT_EQ(protocolLines().mid(0, 2), QStringList({"1", "C3:D4"}));
    // A click on the frame is a click beside the board.
    effects.played.clear();
    QTest::mouseClick(w.centralWidget(), Qt::LeftButton, {}, QPoint(margin / 2, 300));
    EXPECT_EQ(effects.names(), std::vector<std::string>{"error.wav"});
    trigger("mnProtocol");
    EXPECT_EQ(w.centralWidget()->width(), kProtocolClientWidth + 2 * margin);
    trigger("mnCoords");
    EXPECT_EQ(w.boardView().pos(), QPoint(0, 0));
    EXPECT_EQ(w.centralWidget()->size(), QSize(kProtocolClientWidth, 512));
}

TEST_F(WindowTest, StatusLineTellsTurnLevelVariantAndMove) {
    writeSettings("about=0\nlevel=1\nanim=0\nstatus=1\n");
    TfrmMain& w = open();
    EXPECT_EQ(w.statusText().toStdString(),
              "Ваш ход · Уровень: Ну я не знаю · Шашки · Домашние правила · Ход 0 из 0");
    play("C3:D4");
    EXPECT_EQ(w.statusText().toStdString(),
              "Ваш ход · Уровень: Ну я не знаю · Шашки · Домашние правила · Ход 2 из 2");
    trigger("mnStatus");
    EXPECT_EQ(w.statusText().toStdString(), "");
    EXPECT_FALSE(w.statusBar()->isVisible());
}

TEST_F(WindowTest, AskedBeforeAGameInProgressIsDropped) {
    writeSettings("about=0\nlevel=1\nanim=0\n");
    TfrmMain& w = open();
    trigger("mnFirst");  // nothing played yet: no question
    EXPECT_TRUE(questions.empty());
    play("C3:D4");
    const QStringList moves = protocolLines();
    answerYes = false;
    for (const char* item :
         {"mnFirst", "mnSecond", "mnPlayRed", "mnTwoPlayers", "mnLoad", "mnPoddavky", "mnExit"}) {
        questions.clear();
        trigger(item);
        ASSERT_EQ(questions.size(), 1u) << item;
        // A change of variant keeps the game, and says so.
        EXPECT_EQ(questions[0],
                  std::string(item) == "mnPoddavky"
                      ? "Сменить тип игры? Текущая партия продолжится по правилам поддавков."
                      : "Прервать текущую партию?")
            << item;
        EXPECT_EQ(protocolLines(), moves) << item;
        EXPECT_TRUE(action("mnDamvar")->isChecked()) << item;
        EXPECT_TRUE(action("mnPlayIvory")->isChecked()) << item;
        EXPECT_EQ(w.windowTitle(), "Шашки") << item;
    }
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(chooserFolders.empty());
    answerYes = true;
    trigger("mnExit");
    EXPECT_EQ(terminations, 1);
}

TEST_F(WindowTest, TwoPlayersFlipTurnsTheBoardForTheSideToMove) {
    writeSettings("about=0\nanim=0\nflip=1\n");
    TfrmMain& w = open();
    trigger("mnTwoPlayers");
    EXPECT_TRUE(action("mnTwoPlayers")->isChecked());
    play("C3:D4");
    // Red to move, seen from red's side: F6 is where C3 was.
    w.process();
    EXPECT_TRUE(
        differingSquares(w.boardView().frame(), plainFrame(turned(w.game().board()))).empty());
    play("C3:D4");
    EXPECT_EQ(protocolLines(), QStringList({"1", "C3:D4", "F6:E5"}));
    w.process();
    EXPECT_TRUE(differingSquares(w.boardView().frame(), plainFrame(w.game().board())).empty());
}

}  // namespace
}  // namespace shashki::ui::testing
