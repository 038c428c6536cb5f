#pragma once
// The window's settings binder: the settings file read into the menus, the
// game's options and the board aids when the window first activates, and
// the state of those items written back when it closes. The view options
// ("Вид", the colour played, the analysis lines) go to the same file.
// Part of TfrmMain: it works on the window's items and game directly.

#include <string>

#include "settings/view_options.h"

namespace shashki::ui {

class TfrmMain;

class WindowSettings {
  public:
    explicit WindowSettings(TfrmMain& window) : window_(window) {}

    // Reads the settings and view options and puts them in force, then
    // starts the first game with the colour they name.
    void load();
    // Writes the settings and view options as the items stand now; a
    // failure to write is told to the player.
    void save();

    // The board aids as the "Вид" and "Начать" items stand now.
    ViewOptions viewOptions() const;
    void applyViewOptions(const ViewOptions& options);

    // The folder of the player's own endgame tables: the one named in
    // «Базы окончаний…», or the data folder's default.
    std::string endgameFolder() const;
    // Names another folder (empty: back to the default), keeps it in the
    // settings file at once, and has the game read the tables again.
    void setEndgameFolder(const std::string& folder);

    // Asks the player's name for PDN and keeps it at once (an empty answer
    // goes back to «Игрок»).
    void askPlayerName();

    // «Продолжать прерванную партию»: a game left unfinished is kept at
    // closing (resume.dv beside the settings) and offered once at the next
    // start.
    void keepUnfinishedGame();
    void offerUnfinishedGame();

    // Whether the about box opens at start («Показывать при запуске»); a
    // change is written to the settings file at once.
    bool aboutAtStart() const { return aboutAtStart_; }
    void setAboutAtStart(bool show);

    // The folder of the file last chosen, kept in the settings file at
    // once for the choosers of the next start.
    void rememberLastFolder(const std::string& folder);

  private:
    void applyEndgameFolders();
    std::string unfinishedGamePath() const;
    // The place and size the player gave the window in an earlier run,
    // kept within the screen's available area; none off every screen.
    void restoreGeometry();
    // Written at closing once the player has resized or maximised the
    // window (or the file already has the keys).
    void saveGeometry();
    bool playerResized() const;

    TfrmMain& window_;
    int threads_ = 0;  // the Master's threads as the settings name them (0: every core)
    bool aboutAtStart_ = true;
    std::string chosenEndgameFolder_;  // empty: the default folder
    int fittedBoardSide_ = 0;          // the board's side as the window fitted it at start
};

}  // namespace shashki::ui
