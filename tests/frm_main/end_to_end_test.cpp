// A short game played through the real window with synthesized clicks:
// selecting, a plain move, a capture, the computer's answers, a menu
// command, saving and loading, and the settings written at the close.

#include <QAction>
#include <QFile>

#include "frm_main/window_fixture.h"
#include "record/board_text.h"
#include "view/scene.h"

namespace shashki::ui::testing {
namespace {

TEST_F(WindowTest, PlaysSavesLoadsAndStoresTheOptionsOnClose) {
    writeSettings("about=0\nlevel=1\nanim=0\n");
    TfrmMain& w = open();
    ASSERT_EQ(w.windowTitle(), "Шашки");

    // Level 1 answers at once; the tie-break generator makes its moves the
    // same in every run.
    play("C3:D4");
    play("D4:C5");
    EXPECT_EQ(protocolLines(), QStringList({"1", "C3:D4", "B6:A5", "3", "D4:C5", "D6+B4"}));
    play("A3+C5");
    const QStringList afterCapture{"1",     "C3:D4", "B6:A5", "3",    "D4:C5",
                                   "D6+B4", "5",     "A3+C5", "F6:E5"};
    EXPECT_EQ(protocolLines(), afterCapture);
    EXPECT_EQ(labelText("lblMoveCurr"), "6");
    EXPECT_EQ(labelText("lblMoveMax"), "6");
    EXPECT_EQ(effects.names().front(), "select.wav");

    // The idle redraw shows the position the game holds.
    const Board position = w.game().board();
    w.process();
    auto reference = view::loadScene(dataDirectory());
    view::drawBoard(*reference, position);
    QImage expected(512, 512, QImage::Format_BGR888);
    copySurface(reference->backBuffer, expected, 0, 0);
    // The selected square carries the pulsing marker; every other square
    // is the board's own picture.
    const Select& selection = w.game().selection();
    const QImage& frame = w.boardView().frame();
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            if (selection.hasSelection && col == selection.col && row == selection.row) continue;
            const QRect square(col * 64, row * 64, 64, 64);
            EXPECT_TRUE(frame.copy(square) == expected.copy(square))
                << "square " << col << "," << row;
        }
    }

    // Save into the games folder, which the first save creates.
    chosenFile = folder.filePath("games/first.dv");
    trigger("mnSave");
    ASSERT_EQ(chooserFolders.size(), 1u);
    EXPECT_EQ(chooserFolders[0], folder.filePath("games"));
    ASSERT_TRUE(QFile::exists(*chosenFile));

    trigger("mnFirst");
    EXPECT_TRUE(protocolLines().isEmpty());
    EXPECT_EQ(labelText("lblMoveMax"), "0");
    EXPECT_FALSE(action("mnMoveBack")->isEnabled());

    trigger("mnLoad");
    EXPECT_EQ(boardToDigits(w.game().board()), boardToDigits(position));
    EXPECT_EQ(protocolLines(), afterCapture);
    EXPECT_TRUE(action("mnMoveBack")->isEnabled());
    EXPECT_FALSE(action("mnMoveNext")->isEnabled());

    trigger("mnLevel5");
    trigger("mnAnime2");
    trigger("mnPoddavky");
    // The game goes on under the other variant, still the loaded one.
    EXPECT_EQ(w.windowTitle(), "Поддавки — first.dv");
    EXPECT_TRUE(messages.empty());

    w.close();
    EXPECT_FALSE(w.isVisible());
    // The games folder was remembered at the first save, where the file
    // ended then.
    EXPECT_EQ(readSettingsFile(), "[start]\nabout=0\nlevel=5\nanim=2\nlastdir=" +
                                      folder.filePath("games").toStdString() +
                                      "\nmidi=1\nwav=1\ntype=0\n");
}

}  // namespace
}  // namespace shashki::ui::testing
