#pragma once
// The game's controller over the data in GameModel: new games, history
// navigation and the option commands, with its parts: the human's turn
// (HumanTurn), the computer's (ComputerTurn), how a game ends (GameEnd),
// saved games and PDN (GameFiles), the position editor, the analysis board
// and the review. It knows nothing of windows; see GameHost.

#include <cstdint>
#include <optional>
#include <string>

#include "ai/search.h"
#include "game/analysis_board.h"
#include "game/clock_turns.h"
#include "game/computer_turn.h"
#include "game/current_review.h"
#include "game/game_end.h"
#include "game/game_files.h"
#include "game/game_model.h"
#include "game/game_options.h"
#include "game/human_turn.h"
#include "game/position_editor.h"
#include "record/saved_players.h"
#include "rules/draws.h"

namespace shashki {

// The options the front ends set directly are GameOptions' fields.
class Game : public GameModel, public GameOptions {
  public:
    explicit Game(GameHost& host);

    const SearchState& search() const { return search_; }
    // Starts the tie-break generator the computer's choices draw from at
    // `state` (a new Game starts at RANDOM_START_STATE): for replaying games.
    void setRandomState(uint32_t state) { search_.random.set(state); }

    // A click on a square (column 0 left, row 0 top as ivory sees the board;
    // the front end maps pixels and the turn), or beside the board: none.
    ClickResult clickSquare(std::optional<Square> square);
    // A click with the right button: in set-up it empties the square;
    // elsewhere it is a click like any other.
    ClickResult rightClickSquare(std::optional<Square> square);

    // The computer's side: its turn, the hint, "Ходи!" and its thinking.
    ComputerTurn& computer() { return computer_; }
    const ComputerTurn& computer() const { return computer_; }

    // --- new games; each asks first when a game is in progress
    void newGameHumanFirst();
    void newGameComputerFirst();
    // Against the computer with the human on `side`; ivory opens.
    void newGameAs(int side);
    // Two people at one board; ivory opens.
    void newTwoPlayerGame();
    // False when the player, asked, keeps the game in progress.
    bool mayAbandonGame();

    // --- saved games and PDN, the position editor, analysis and the review
    GameFiles& files() { return files_; }
    const GameFiles& files() const { return files_; }
    PositionEditor& editor() { return editor_; }
    // The analysis board; while it is open, clicks and the navigation
    // commands go to it, and the board shows its position.
    AnalysisBoard& analysis() { return analysis_; }
    const AnalysisBoard& analysis() const { return analysis_; }
    // The review of the game's moves, and the mistake it points at.
    CurrentReview& review() { return review_; }
    const CurrentReview& review() const { return review_; }
    // The position after history entry `entry` (-1: the start): the game
    // steps there, or analysis moves there when it is open.
    void goToEntry(int entry);
    const Board& shownBoard() const { return analysis_.active() ? analysis_.board() : board_; }
    const Select& shownSelection() const {
        return analysis_.active() ? analysis_.selection() : selection_;
    }
    // Puts a history read from outside in place of the game's and plays on
    // from its end (`end`, the position after its last entry): under
    // `rules`' variant (a change is reported to the host) and rule set, with
    // `players` (a saved game's; none from PDN, which keeps the players and
    // lets whoever is to move play), showing `result`. `startSide` moves
    // first from the position before the history.
    void replaceHistory(const Board& end, CMoveList moves, const Rules& rules,
                        std::optional<SavedPlayers> players, const std::string& result,
                        int startSide = SIDE_LOWER);

    // --- the variant, the rules, the level and the options
    // Russian draughts or giveaway; asks first when a game is in progress.
    void setVariant(GameType variant);
    // The game goes on under the other rule set; refused (with the error
    // sound) while the human's capture is under way.
    void setRules(RuleSet rules);
    void setLevel(int tag);
    // "Мастер" with 1, 3 or 10 seconds per move; other values are ignored.
    void setMasterSeconds(int seconds);
    void setAnimation(int tag);
    // The hidden debugging command: the score of taking a man, any whole
    // number; false (with a message) when the text is not one.
    bool setCaptureScore(const std::string& text);

    // --- the clock, resigning and offering a draw
    ClockTurns& clockTurns() { return clock_; }
    const ClockTurns& clockTurns() const { return clock_; }

    // --- the history
    void stepBack();
    void stepForward();
    void goToStart();
    void goToEnd();
    // One entry back or forward: a single move of one side.
    void stepHalfBack() { stepHalf(true); }
    void stepHalfForward() { stepHalf(false); }
    // After a half-move the computer's side may be to move: it waits,
    // without thinking, until this (or a step elsewhere). True when it
    // was waiting and now takes its turn.
    bool letComputerMove();
    bool computerWaits() const { return computerWaits_; }
    // A click on line `line` of the protocol: the position after the entry
    // that line stands for, reached as the navigation commands reach it.
    void goToLine(int line);
    void refreshProtocol();
    // The opening the whole game reached (the record from its start to its
    // last entry), when it is one of the named ones.
    std::optional<std::string> openingName() const;
    bool masterMovePending() const { return computerThinking() && computer_.masterThinking(); }

    // --- what the board and the status line show (board_aids.cpp)
    BoardOverlay overlay() const;
    // The board is drawn turned half a circle, red at the bottom.
    bool boardTurned() const;
    // Whose turn, level, variant and move number; while the computer
    // thinks, that and for how long.
    std::string statusText(double thinkingSeconds = 0) const;

  private:
    friend class HumanTurn;
    friend class ComputerTurn;
    friend class PositionEditor;
    friend class GameEnd;
    friend class ClockTurns;

    void finishTwoPlayerMove();
    void showMessage(const std::string& text);
    void startNewGame();
    void startHumanFirst();
    void startComputerFirst();
    void startWatching();
    // A history just put in place is played on from its end by the side to
    // move there; `savedGame` for a saved game (".dv"), which after the
    // computer's move is played on by the human as it always was, not
    // judged for its end.
    void continueFromHistory(bool savedGame);
    // The game goes on from the position shown: the computer moves at once
    // when its side is to move.
    void playOn();
    void useRules(const Rules& rules);
    // How a navigation command moves: Slide two entries, a Half-move,
    // Jump to either end of the history, or JumpAnywhere to a move picked
    // in the record.
    enum class Steps { Slide, Half, Jump, JumpAnywhere };
    void navigate(bool backward, bool toEnd);
    void stepHalf(bool backward);
    void navigateTo(int target, bool backward, Steps steps);
    void followTurnOfPosition();
    ProtocolView protocolLines() const;
    void frameRecord(ProtocolView& view) const;

    GameHost& host_;
    SearchState search_;
    DrawWatch draws_;
    GameEnd end_{*this, host_};
    HumanTurn human_{*this};
    ComputerTurn computer_{*this, host_};
    ClockTurns clock_{*this, host_};
    GameFiles files_{*this, host_};
    PositionEditor editor_{*this, host_};
    AnalysisBoard analysis_{*this, host_};
    CurrentReview review_{*this, host_, [this] { refreshProtocol(); }};
    // The computer's side is to move in the position a half-move showed,
    // and waits for letComputerMove().
    bool computerWaits_ = false;
};

}  // namespace shashki
