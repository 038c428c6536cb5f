// The about box on its own: its shape, and what closes it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "frm_about/frm_about.h"
#include "frm_main/start_up.h"
#include "view/data_files.h"

namespace shashki::ui {
namespace {

QImage titlePicture() {
    // A file that cannot be loaded gives a null image of size 0 by 0, so the size check reports it
    // here.
    QImage picture(QString::fromStdString(dataDirectory() + "/" + view::files::kAbout));
    EXPECT_EQ(picture.size(), QSize(300, 240));
    return picture;
}

struct KeyCase {
    Qt::Key key;
    bool closes;
};

class AboutKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AboutKeys, OnlyKeysThatTypeACharacterClose) {
    TfrmAbout about(titlePicture(), nullptr);
    // A form never shown is not visible either, so without this the closing cases would pass
    // whatever the key did.
    about.show();
    QTest::keyClick(&about, GetParam().key);
    EXPECT_EQ(about.isVisible(), !GetParam().closes);
}

// Return and Escape count as typing because their key events carry a control character as text;
// arrows, Shift and F1 carry none.
INSTANTIATE_TEST_SUITE_P(
    Keys, AboutKeys,
    ::testing::Values(KeyCase{Qt::Key_A, true}, KeyCase{Qt::Key_7, true},
                      KeyCase{Qt::Key_Space, true}, KeyCase{Qt::Key_Return, true},
                      KeyCase{Qt::Key_Escape, true}, KeyCase{Qt::Key_Left, false},
                      KeyCase{Qt::Key_Down, false}, KeyCase{Qt::Key_Shift, false},
                      KeyCase{Qt::Key_F1, false}));

TEST(About, OkButtonClosesAndAClickOnThePictureDoesNot) {
    TfrmAbout about(titlePicture(), nullptr);
    about.show();
    auto* picture = about.findChild<QLabel*>("imgBack");
    ASSERT_NE(picture, nullptr);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(about.isVisible());
    auto* ok = about.findChild<QToolButton*>("SpeedButton1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "ОК");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST(About, BorderlessAndCentredOverItsOwner) {
    QWidget owner;
    owner.setGeometry(100, 80, 512, 512);
    owner.show();
    TfrmAbout about(titlePicture(), &owner);
    about.show();
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    // Smaller than the 300 by 240 picture: with 8 rows cut off above, 240 - 8 - 228 = 4 are left
    // over below, and 3 columns at the side.
    EXPECT_EQ(about.size(), QSize(297, 228));
    // The allowance covers rounding when the centre of an odd width such as 297 is taken.
    EXPECT_LE((about.geometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
    // The picture starts eight rows above the box, so row 8 is at the top.
    EXPECT_EQ(about.findChild<QLabel*>("imgBack")->geometry().topLeft(), QPoint(0, -8));
}

// «Показывать при запуске» appears only when the window asks for it, shows
// the setting, and Space still closes the box rather than ticking it.
TEST(About, ShowAtStartBoxFollowsTheSettingAndLeavesTheKeysAlone) {
    TfrmAbout plain(titlePicture(), nullptr);
    EXPECT_EQ(plain.findChild<QCheckBox*>("showAtStart"), nullptr);
    // No value, as opposed to false, means there was no box to read a choice from.
    EXPECT_FALSE(plain.showAtStart().has_value());

    for (bool shown : {true, false}) {
        TfrmAbout about(titlePicture(), nullptr, shown);
        about.show();
        auto* box = about.findChild<QCheckBox*>("showAtStart");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf8("Показывать при запуске"));
        // An empty optional equals neither true nor false, so this also proves that a value is
        // present.
        EXPECT_EQ(about.showAtStart(), shown);
        // Inside the box, clear of «ОК».
        EXPECT_TRUE(QRect(0, 0, 297, 228).contains(box->geometry()));
        EXPECT_FALSE(
            box->geometry().intersects(about.findChild<QToolButton*>("SpeedButton1")->geometry()));
        // Aims at the tick mark by the left edge, as the centre of a wide box may lie beyond its
        // text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        EXPECT_EQ(about.showAtStart(), !shown);
        QTest::keyClick(&about, Qt::Key_Space);
        EXPECT_FALSE(about.isVisible());
        // The choice can still be read after closing. Starting from true, the click gives false,
        // and a Space that also ticked the box would have turned it back to true.
        EXPECT_EQ(about.showAtStart(), !shown);
    }
}

}  // namespace
}  // namespace shashki::ui
