#pragma once
// The options a front end sets on the game directly (from the menus, the
// settings file or the command line). The game reads them when it needs
// them; changing one never starts anything by itself.

#include <string>
#include <vector>

namespace shashki {

// Pixels per animation frame for the four animation menu items.
constexpr int animSteps[4] = {0, 2, 6, 10};

struct GameOptions {
    int searchDepth = 4;  // level of play 1..8
    // "Мастер": seconds per move (1, 3 or 10) while it plays instead of the
    // eight levels, else 0. searchDepth keeps the last of the eight.
    int masterSeconds = 0;
    // When above 0, the Master searches to this depth instead of for its
    // time: a fixed, reproducible opponent for tests and transcripts.
    int masterDepth = 0;
    // Threads of the Master's timed searches (its moves and the hint); a
    // fixed depth always searches on one, so that it stays reproducible.
    int masterThreads = 1;
    // The folders of endgame tables the Master, the hint and the analysis
    // consult, first to last: the tables installed with the game, then the
    // player's own. None when empty.
    std::vector<std::string> endgameFolders;
    int animStep = 1;     // pixels per animation frame, 0 = none
    int showFinal = 1;    // fade in the result picture
    int showBrain = 0;    // slide in the thinking portrait above level 6
    std::string workDir;  // where the settings file lives
    // Where the save and load choosers open; workDir + "/games" when empty.
    std::string gamesDir;

    int notation = NOTATION_GAME;                // how the protocol writes moves
    static constexpr int NOTATION_GAME = 0;      // "C3:D4", "C3+E5", a number line per pair
    static constexpr int NOTATION_STANDARD = 1;  // "1. c3-d4 f6-e5", ':' for captures

    bool showLastMove = false;   // mark the last move's squares
    bool showHints = false;      // mark must-capture pieces and landing squares
    bool confirmAbandon = true;  // ask before a command drops a game in progress
    bool flipBoard = false;      // turn the board (two players: for the side to move)
    // A click on the last square of a multiple capture plays the whole
    // capture when only one path of the selected piece ends there (hop by
    // hop still works).
    bool captureByLastSquare = false;
    // The human's name in the games written as PDN.
    std::string playerName = "Игрок";
    // Jumps through the history (to its start or end, or to a move picked
    // in the record) show the position at once; single steps still slide.
    bool instantJumps = false;
};

}  // namespace shashki
