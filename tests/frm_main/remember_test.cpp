// What the window remembers of the player's files: the folder the choosers
// open in at the next start, and the saved game named in the title.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

class Remembering : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeSettings("about=0\nanim=0\n");
        ASSERT_TRUE(QDir(folder.path()).mkpath("mine"));
        mine = folder.filePath("mine");
    }
    // The last folder chosen, as the settings file names it ("" for none).
    std::string lastFolderKey() const {
        const std::string text = readSettingsFile();
        const std::string::size_type at = text.find("lastdir=");
        if (at == std::string::npos) return {};
        return text.substr(at + 8, text.find('\n', at) - at - 8);
    }

    QString mine;
};

TEST_F(Remembering, SaveOffersADatedNameAndTheTitleShowsTheFile) {
    open();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(window->windowTitle(), "Шашки");
    chosenFile = mine + "/" + today + " Уровень 4.dv";
    trigger("mnSave");
    ASSERT_EQ(suggestedNames, (std::vector<QString>{today + " Уровень 4.dv"}));
    EXPECT_EQ(window->windowTitle(), "Шашки — " + today + " Уровень 4.dv");
    trigger("mnFirst");
    EXPECT_EQ(window->windowTitle(), "Шашки");
    trigger("mnLoad");
    EXPECT_EQ(window->windowTitle(), "Шашки — " + today + " Уровень 4.dv");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Remembering, LastFolderOpensTheChoosersAtTheNextStart) {
    open();
    chosenFile = mine + "/game.dv";
    trigger("mnSave");
    EXPECT_EQ(lastFolderKey(), mine.toStdString());
    window->close();
    window.reset();
    chooserFolders.clear();
    chosenFile.reset();
    open();
    trigger("mnLoad");
    EXPECT_EQ(chooserFolders, (std::vector<QString>{mine}));
}

TEST_F(Remembering, FolderGoneSinceTheLastRunIsPassedOver) {
    writeSettings("about=0\nanim=0\nlastdir=" + folder.filePath("gone").toStdString() + "\n");
    ASSERT_TRUE(QDir(folder.path()).mkpath("games"));
    open();
    trigger("mnLoad");
    ASSERT_EQ(chooserFolders.size(), 1u);
    EXPECT_EQ(chooserFolders[0], folder.filePath("games"));
}

TEST_F(Remembering, NoFileChosenWritesNoFolder) {
    open();
    trigger("mnLoad");  // cancelled
    window->close();
    EXPECT_EQ(readSettingsFile().find("lastdir"), std::string::npos);
}

TEST_F(Remembering, ResizedWindowOpensAtItsSizeAndPlaceNextTime) {
    open();
    const QSize resized = window->size() + QSize(60, 30);
    window->resize(resized);
    settle();
    const QPoint place = window->geometry().topLeft();
    window->close();
    window.reset();
    EXPECT_NE(readSettingsFile().find("winw="), std::string::npos);
    open();
    EXPECT_EQ(window->size(), resized);
    EXPECT_EQ(window->geometry().topLeft(), place);
    EXPECT_GT(window->boardView().width(), 512);
}

TEST_F(Remembering, WindowNeverResizedWritesNoGeometry) {
    open();
    trigger("mnProtocol");  // the window grows round the record by itself
    settle();
    window->close();
    EXPECT_EQ(readSettingsFile().find("win"), std::string::npos);
}

TEST_F(Remembering, StoredGeometryIsKeptOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QRect stored;
        bool used;
    };
    const Case cases[] = {
        {"partly left of the screen", QRect(area.left() - 100, area.top(), 560, 540), true},
        {"larger than the screen", QRect(area.left(), area.top(), area.width() + 400, 560), true},
        {"off every screen", QRect(area.right() + 5000, area.bottom() + 5000, 560, 540), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect& r = c.stored;
        writeSettings("about=0\nanim=0\nwinx=" + std::to_string(r.x()) +
                      "\nwiny=" + std::to_string(r.y()) + "\nwinw=" + std::to_string(r.width()) +
                      "\nwinh=" + std::to_string(r.height()) + "\n");
        open();
        EXPECT_TRUE(area.contains(window->geometry()));
        if (c.used) {
            EXPECT_EQ(window->width(), std::min(r.width(), area.width()));
        } else {
            EXPECT_EQ(window->boardView().width(), 512);
        }
        window.reset();
    }
}

}  // namespace
}  // namespace shashki::ui::testing

namespace shashki::ui::testing {
namespace {

class OfferSave : public WindowTest {
  protected:
    void openPlaying(const std::string& offerSave) {
        writeSettings("about=0\nanim=0\n" + offerSave);
        open();
        play("C3:D4");
        questions.clear();
    }
};

TEST_F(OfferSave, ClosingAGameInProgressAsksAndEachAnswerDoesItsPart) {
    openPlaying("offersave=1\n");
    answerOrCancel = std::nullopt;  // «Отмена»: the window stays
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(questions, (std::vector<QString>{"Сохранить партию перед выходом?"}));
    answerOrCancel = true;  // «Да», but the chooser cancelled: it stays too
    window->close();
    EXPECT_TRUE(window->isVisible());
    chosenFile = folder.filePath("leaving");  // «Да» and a file: saved, closed
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QFile::exists(folder.filePath("leaving.dv")));
    EXPECT_NE(readSettingsFile().find("offersave=1"), std::string::npos);
}

TEST_F(OfferSave, NoLeavesWithoutSaving) {
    openPlaying("offersave=1\n");
    answerOrCancel = false;
    trigger("mnExit");
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(chooserFolders.empty());
}

TEST_F(OfferSave, CancelKeepsTheMenuExitFromLeaving) {
    openPlaying("offersave=1\n");
    answerOrCancel = std::nullopt;
    trigger("mnExit");
    EXPECT_EQ(terminations, 0);
}

TEST_F(OfferSave, OffByDefaultClosingAsksNothing) {
    openPlaying("");
    EXPECT_FALSE(action("mnOfferSave")->isChecked());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(readSettingsFile().find("offersave"), std::string::npos);
}

}  // namespace
}  // namespace shashki::ui::testing

namespace shashki::ui::testing {
namespace {

// «Продолжать прерванную партию»: a game left unfinished is kept at
// closing and offered once at the next start; without the option nothing
// is kept.
class Resume : public WindowTest {
  protected:
    QString kept() const { return folder.filePath("resume.dv"); }
    void playAndClose(const std::string& resume) {
        writeSettings("about=0\nanim=0\n" + resume);
        open();
        play("C3:D4");
        ASSERT_EQ(window->game().moveList().count(), 2);
        window->close();
        window.reset();
        questions.clear();
    }
};

TEST_F(Resume, YesGoesOnWithTheGameLeftUnfinished) {
    playAndClose("resume=1\n");
    ASSERT_TRUE(QFile::exists(kept()));
    answerYes = true;
    open();
    EXPECT_EQ(questions, (std::vector<QString>{"Продолжить прерванную партию?"}));
    EXPECT_EQ(window->game().moveList().count(), 2);
    EXPECT_EQ(window->windowTitle(), "Шашки");  // no file named: it goes on as a game of its own
    EXPECT_FALSE(QFile::exists(kept()));        // offered once
}

// Closed while the computer thought its answer: the game kept ends with
// the player's move, and on resuming the computer answers it, so that the
// player does not move twice in a row.
TEST_F(Resume, AGameClosedWhileTheComputerThinksIsAnsweredOnResuming) {
    writeSettings("about=0\nanim=0\nresume=1\n");
    open();
    playWithoutWaiting("C3:D4");
    window->close();
    window.reset();
    ASSERT_TRUE(QFile::exists(kept()));
    answerYes = true;
    open();
    settle();
    ASSERT_EQ(questions, (std::vector<QString>{"Продолжить прерванную партию?"}));
    const Game& game = window->game();
    EXPECT_EQ(game.moveList().count(), 2);
    EXPECT_EQ(game.sideAfterHistory(), game.humanSide());
    EXPECT_EQ(game.sideToMove(), game.humanSide());
    EXPECT_TRUE(game.selection().inputEnabled);
}

TEST_F(Resume, NoStartsAfreshAndTheGameIsNotOfferedAgain) {
    playAndClose("resume=1\n");
    answerYes = false;
    open();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(window->game().moveList().count(), 0);
    EXPECT_FALSE(QFile::exists(kept()));
    // Closed with nothing played: nothing kept, nothing asked next time.
    window->close();
    window.reset();
    questions.clear();
    open();
    EXPECT_TRUE(questions.empty());
}

TEST_F(Resume, WithoutTheOptionNothingIsKeptOrAsked) {
    playAndClose("");
    EXPECT_FALSE(QFile::exists(kept()));
    open();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(window->game().moveList().count(), 0);
}

}  // namespace
}  // namespace shashki::ui::testing

namespace shashki::ui::testing {
namespace {

// The record beside the board (F4) opens as the player left it; a player
// who never showed it writes no key.
TEST_F(WindowTest, RecordPanelIsShownAgainAsItWasLeft) {
    writeSettings("about=0\n");
    open();
    const QSize without = window->size();
    window->close();
    window.reset();
    EXPECT_EQ(readSettingsFile().find("protocol="), std::string::npos);
    open();
    trigger("mnProtocol");
    ASSERT_TRUE(action("mnProtocol")->isChecked());
    const QSize with = window->size();
    EXPECT_GT(with.width(), without.width());
    window->close();
    window.reset();
    EXPECT_NE(readSettingsFile().find("protocol=1"), std::string::npos);
    open();
    EXPECT_TRUE(action("mnProtocol")->isChecked());
    EXPECT_EQ(window->size(), with);
}

}  // namespace
}  // namespace shashki::ui::testing
