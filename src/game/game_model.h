#pragma once
// The game as data: the position and whose turn it is, the history, the
// selection on the board, the rules in force, where the game stands, its
// result and who plays. Game (the controller) changes it; the scene, the
// board aids and the files only read it.

#include <string>

#include "game/board_input.h"
#include "record/move_list.h"
#include "rules/board.h"
#include "rules/rules.h"

namespace shashki {

// Where a game stands. Thinking for a hint is not a phase: the human's turn
// goes on meanwhile.
enum class Phase {
    HumanToMove,       // a person at the board (either, between two) is to move
    ComputerThinking,  // a computer player looks for its move on the thinking thread
    Setup,             // the position editor is open
    // A win has been announced under the house rules, which take the
    // winner's last move back (the human's win) or let play go on after it.
    Decided,
    Over,  // no move can follow until a new game, a load or the editor
};

class GameModel {
  public:
    const Board& board() const { return board_; }
    int sideToMove() const { return sideToMove_; }
    const CMoveList& moveList() const { return moveList_; }
    const Select& selection() const { return selection_; }
    // The whole rules value the game lists, scores and checks moves by:
    // rule set, variant and scoring coefficients.
    const Rules& rulesInForce() const { return rules_; }
    int gameType() const { return rules_.variant; }
    RuleSet rules() const { return rules_.set; }

    Phase phase() const { return phase_; }
    // The game is over (a win or a draw under the official rules, or nobody
    // able to move) until a new game starts or one is loaded.
    bool isOver() const { return phase_ == Phase::Over; }
    bool setupMode() const { return phase_ == Phase::Setup; }
    // The computer is looking for its move (any level, or the Master).
    bool computerThinking() const { return phase_ == Phase::ComputerThinking; }
    // At least one move played and the game not yet decided.
    bool gameInProgress() const;
    // The human is in the middle of a multiple capture.
    bool captureInProgress() const {
        return !setupMode() && !selection_.canStartMove && selection_.inputEnabled;
    }

    int humanSide() const { return humanSide_; }
    bool twoPlayers() const { return twoPlayers_; }
    // The side to move in the position the editor shows.
    int setupSide() const { return setupSide_; }
    // The result to write: "1-0" when White (ivory) won, "0-1" when Black
    // (red) did, "1/2-1/2" without a winner, "*" while it goes on.
    const std::string& result() const { return result_; }
    static std::string resultFor(int winner) { return winner == SIDE_LOWER ? "1-0" : "0-1"; }
    // The main window's caption, also the caption of every message box.
    std::string caption() const;

    // The position before the first entry and the side that moves first.
    Board startBoard() const;
    int startSide() const;
    bool sideHasNoMoves(int side) const;
    // Whose turn the history's current entry leaves (a side that cannot
    // move passes it back).
    int sideToMoveInHistory() const;
    // The side after the one that made the current entry, before any pass;
    // with no entry at all, the side the position was given with.
    int sideAfterHistory() const;
    // The current entry is the start of a capture that goes on (a game
    // saved in the middle of the human's capture): its side starts a new
    // move from here.
    bool currentEntryUnfinished() const;

    // Used by the front ends' start-up and by tests.
    void setBoard(const Board& board) { board_ = board; }
    void setSideToMove(int side) { sideToMove_ = side; }

  protected:
    // The result of a game still going on.
    static inline const std::string kOpenResult = "*";

    Board board_{};
    int sideToMove_ = SIDE_LOWER;
    CMoveList moveList_;
    Select selection_;
    // Changed only through Game::useRules, which keeps the search's copy in
    // step.
    Rules rules_;
    Phase phase_ = Phase::HumanToMove;
    int humanSide_ = SIDE_LOWER;
    bool twoPlayers_ = false;
    int setupSide_ = SIDE_LOWER;
    // Who is to move in a position taken from PDN before any move is made
    // in it (a position with Black to move and no moves).
    int emptyHistorySide_ = SIDE_LOWER;
    std::string result_ = kOpenResult;
};

}  // namespace shashki
