#include "frm_main/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "rules/move.h"

namespace shashki::ui::testing {

std::vector<std::string> RecordingEffects::names() const {
    std::vector<std::string> result;
    for (const std::string& path : played)
        result.push_back(path.substr(path.find_last_of('/') + 1));
    return result;
}

void WindowTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkdir("data"));
    // The user's folders are the test's own.
    previousHome = qgetenv("HOME");
    previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(userHome.isValid());
    qputenv("HOME", userHome.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", userHome.filePath(".config").toUtf8());
}

void WindowTest::TearDown() {
    window.reset();
    QDir::setCurrent(previousDir);
    qputenv("HOME", previousHome);
    if (previousConfigHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfigHome);
}

QString WindowTest::configFolder() const { return userHome.filePath(".config/shashki"); }

QString WindowTest::settingsFile() const {
    return portableAtOpen ? folder.filePath("damvar.ini") : configFolder() + "/damvar.ini";
}

void WindowTest::writeSettings(const std::string& lines) {
    QFile file(folder.filePath("damvar.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("[start]\n" + lines).c_str());
}

std::string WindowTest::readSettingsFile() const {
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

bool WindowTest::settingsFileExists() const { return QFile::exists(settingsFile()); }

TfrmMain& WindowTest::open(bool closeAboutBox) {
    portableAtOpen =
        QFile::exists(folder.filePath("damvar.ini")) && QDir(folder.filePath("data")).exists();
    window = std::make_unique<TfrmMain>(loadStartupData(dataDirectory()),
                                        SoundDevices{&effects, &music});
    if (!startFile.isEmpty()) window->setStartFile(startFile);
    platform = window->dialogs();
    Dialogs& d = window->dialogs();
    d.message = [this](const QString& text, const QString& caption) {
        messages.push_back({text, caption});
    };
    d.chooseGameFile = [this](bool, const QString& dir) {
        chooserFolders.push_back(dir);
        return chosenFile;
    };
    // A chooser for saving offers a name; the answer is the plain
    // chooser's, whichever the test has put in place.
    d.chooseFileToSave = [this](bool pdn, const QString& dir, const QString& name) {
        suggestedNames.push_back(name);
        const Dialogs& now = window->dialogs();
        return pdn ? now.choosePdnFile(true, dir) : now.chooseGameFile(true, dir);
    };
    d.inputBox = [this](const QString&, const QString&, const QString&) { return inputAnswer; };
    d.chooseFolder = [this](const QString&, const QString&) { return chosenFolder; };
    d.terminate = [this] { ++terminations; };
    d.ask = [this](const QString& text, const QString&) {
        questions.push_back(text);
        return answerYes;
    };
    d.askOrCancel = [this](const QString& text, const QString&) {
        questions.push_back(text);
        return answerOrCancel;
    };
    window->show();
    // The drawn pointer stays off the board unless a test puts it there.
    QCursor::setPos(window->mapToGlobal(QPoint(-200, -200)));
    QTimer closer;
    if (closeAboutBox) {
        // The box opens inside the activation; close it, as a player would,
        // with a key that types a character, once its own loop runs.
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [this, &closer] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Space);
                ++aboutBoxesClosed;
                closer.stop();
            }
        });
        closer.start();
    }
    window->formActivate();
    closer.stop();
    settle();
    return *window;
}

QAction* WindowTest::action(const char* name) const {
    auto* found = window->findChild<QAction*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString WindowTest::labelText(const char* name) const {
    auto* label = window->findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

QStringList WindowTest::protocolLines() const {
    auto* memo = window->findChild<QPlainTextEdit*>("memoList");
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

void WindowTest::clickSquare(const char* square) {
    clickSquareNow(square);
    while (window->showingMoves()) QTest::qWait(2);
}

void WindowTest::clickSquareNow(const char* square) {
    const int col = square[0] - 'A';
    const int row = 8 - (square[1] - '0');
    // Where the board is shown, whatever the window's size and scale.
    const QRectF shown = window->boardView().frameRect();
    const double cell = shown.width() / 8;
    const QPointF middle(shown.left() + (col + 0.5) * cell, shown.top() + (row + 0.5) * cell);
    QTest::mouseClick(&window->boardView(), Qt::LeftButton, {}, middle.toPoint());
}

void WindowTest::play(const char* move) {
    playWithoutWaiting(move);
    settle();
}

void WindowTest::playWithoutWaiting(const char* move) {
    const std::string text(move);
    for (size_t at = 0; at + 1 < text.size(); at += 3) clickSquare(text.c_str() + at);
}

void WindowTest::settle() {
    Game& game = window->game();
    while (game.computerThinking() || game.computer().hintThinking() || window->showingMoves())
        QTest::qWait(2);
}

void WindowTest::trigger(const char* actionName) {
    QAction* item = action(actionName);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled()) << actionName;
    item->trigger();
}

}  // namespace shashki::ui::testing
