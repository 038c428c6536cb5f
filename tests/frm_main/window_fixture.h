#pragma once
// A real main window on the offscreen platform, in a fresh working folder,
// with recorders in place of the sound devices and the dialogs.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frm_main/frm_main.h"

class QAction;

namespace shashki::ui::testing {

// Remembers the file names of the effects played.
class RecordingEffects : public EffectPlayer {
  public:
    void play(const std::string& path) override {
        played.push_back(path);
        if (onPlay) onPlay(path);
    }
    // File names only ("0_3.wav"), in the order played.
    std::vector<std::string> names() const;
    std::vector<std::string> played;
    std::function<void(const std::string& path)> onPlay;
};

// A melody that never ends by itself; `playing` tells whether it sounds.
class FakeMusic : public MusicBackend {
  public:
    bool load(const std::string&) override {
        ++loads;
        return loadable;
    }
    void unload() override { started = false; }
    void start() override { started = true, held = false, ++starts; }
    void hold() override { held = true; }
    void release() override { held = false; }
    bool sounding() override { return started; }
    bool playing() const { return started && !held; }
    bool loadable = true;
    bool started = false;
    bool held = false;
    int starts = 0;
    int loads = 0;
};

struct Message {
    QString text;
    QString caption;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes damvar.ini into the working folder ("[start]\n" + lines),
    // which with the "data" folder the fixture makes there is the portable
    // layout: settings and games stay in the working folder.
    void writeSettings(const std::string& lines);
    // The settings file where the game should keep it: the working folder
    // in the portable layout, else the configuration folder (decided by what
    // the working folder held when the window was opened).
    QString settingsFile() const;
    QString configFolder() const;
    std::string readSettingsFile() const;
    bool settingsFileExists() const;
    // Makes the window, shows it and runs its activation. Without
    // `closeAboutBox` the settings must say about=0; with it, the about box
    // that the activation opens is closed with a key press.
    TfrmMain& open(bool closeAboutBox = false);

    QAction* action(const char* name) const;
    QString labelText(const char* name) const;
    QStringList protocolLines() const;
    // A click in the middle of the square named like "C3", wherever the
    // board is shown; then waits until what it did has been shown.
    void clickSquare(const char* square);
    // The click alone.
    void clickSquareNow(const char* square);
    // Selects and moves along "C3:D4" or "A3+C5", then waits for the
    // computer's answer and for everything to be shown.
    void play(const char* move);
    // The same, returning while the computer still thinks.
    void playWithoutWaiting(const char* move);
    // Runs the event loop until no player thinks and nothing waits to be
    // shown.
    void settle();
    void trigger(const char* actionName);

    QTemporaryDir folder;    // the working folder
    QTemporaryDir userHome;  // HOME, with XDG_CONFIG_HOME at its .config
    QString previousDir;
    QByteArray previousHome, previousConfigHome;
    bool portableAtOpen = false;
    QString startFile;  // the saved game the window opens with
    Dialogs platform;   // the window's own dialogs, before the recorders replace them
    RecordingEffects effects;
    FakeMusic music;
    std::vector<Message> messages;
    std::optional<QString> chosenFile;    // what the file chooser answers
    std::vector<QString> chooserFolders;  // where it was opened
    std::vector<QString> suggestedNames;  // the names the choosers for saving offered
    std::optional<QString> chosenFolder;  // what the folder chooser answers
    QString inputAnswer = "1";            // what the input box answers
    int terminations = 0;
    std::vector<QString> questions;              // every yes/no question asked
    bool answerYes = true;                       // and the answer given
    std::optional<bool> answerOrCancel = false;  // to a question with «Отмена» (nothing: that)

    int aboutBoxesClosed = 0;
    std::unique_ptr<TfrmMain> window;
};

}  // namespace shashki::ui::testing
