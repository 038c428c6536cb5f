#pragma once
// The game's controller: the human's clicks, the computer's turn, new
// games, history navigation and the option commands, over the data in
// GameModel. It knows nothing of windows; see GameHost. Saved games and PDN
// are GameFiles', the editing of a position PositionEditor's.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ai/search.h"
#include "game/analysis_board.h"
#include "game/board_input.h"
#include "game/computer_players.h"
#include "game/current_review.h"
#include "game/game_files.h"
#include "game/game_model.h"
#include "game/game_options.h"
#include "game/host.h"
#include "game/overlay.h"
#include "game/position_editor.h"
#include "record/saved_players.h"
#include "rules/draws.h"

namespace shashki {

// The options the front ends set directly are GameOptions' fields.
class Game : public GameModel, public GameOptions {
  public:
    explicit Game(GameHost& host);

    // How often the same board may come back with the human unable to move
    // before the game is called off without a winner. Low values would end
    // games that the computer goes on to win.
    static constexpr int MAX_BLOCKED_REPEATS = 20;

    const SearchState& search() const { return search_; }
    // Starts the tie-break generator the computer's choices draw from at
    // `state` (a new Game starts at RANDOM_START_STATE): for replaying games.
    void setRandomState(uint32_t state) { search_.random.set(state); }

    // A click on one of the board's own squares (column 0 left, row 0 top
    // as the ivory player sees it: the front end maps its pixels and the
    // board's turn), or beside the board when there is no square.
    ClickResult clickSquare(std::optional<Square> square);

    void computerTurn(int side);
    void announceComputerWin();
    void announceHumanWin();

    // --- new games; each asks first when a game is in progress
    void newGameHumanFirst();
    void newGameComputerFirst();
    // Against the computer with the human on `side`; ivory opens.
    void newGameAs(int side);
    // Two people at one board; ivory opens.
    void newTwoPlayerGame();
    // False when the player, asked, keeps the game in progress.
    bool mayAbandonGame();

    // --- saved games and PDN, and the position editor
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
    // lets whoever is to move play), showing `result`.
    void replaceHistory(const Board& end, CMoveList moves, const Rules& rules,
                        std::optional<SavedPlayers> players, const std::string& result);
    // Opens the editor on the position shown, or closes it as finishSetup.
    void toggleSetup();
    // Closes the editor and starts the game from its position (the
    // computer moves first when its side is to move); false, with the
    // reason shown, when the position is impossible.
    bool finishSetup();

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

    // --- the history and the computer's thinking
    void stepBack();
    void stepForward();
    void goToStart();
    void goToEnd();
    // A click on line `line` of the protocol: the position after the entry
    // that line stands for, reached as the navigation commands reach it.
    void goToLine(int line);
    void refreshProtocol();
    // "Ходи!": the thinking player plays its best move so far.
    void moveNow();
    // "Подсказка": the Master looks for the human's best move for a second;
    // its squares are marked until the next move (see hint()).
    void askHint();
    bool masterMovePending() const { return computerThinking() && thinkingMaster_; }
    bool hintThinking() const { return hintThinking_; }
    // Positions searched so far by the running search.
    uint64_t thinkingNodes() const { return players_.thinker().nodes(); }
    // The hinted move's squares (cell indices: its start, then every
    // landing square); empty when no hint is shown.
    const std::vector<int>& hint() const { return hint_; }

    // --- what the board and the status line show (board_aids.cpp)
    BoardOverlay overlay() const;
    // The board is drawn turned half a circle, red at the bottom.
    bool boardTurned() const;
    // Whose turn, level, variant and move number; while the computer
    // thinks, that and for how long.
    std::string statusText(double thinkingSeconds = 0) const;

  private:
    // Each turn's steps are commented where they are defined.
    void finishHumanMove(int landCol, int landRow);
    void recordHumanHop(const CMove& hop);
    ClickResult tryOfficialHop(int col, int row);
    void makeOfficialMove(const CMove& move);
    bool officialMoveEnds(int mover, const CMove& move);
    void finishTwoPlayerMove();
    bool computerMoveOnce(int side);
    bool completeComputerMove(CMoves& list, CMove* move, bool portrait);
    void keepComputerMoving(bool humanBlocked);
    void settleAfterComputerTurn();
    void computerAnswered(const Thinker::Answer& answer);
    void abandonThinking();
    CMove* openingMove(const CMoves& list, int side) const;
    void playComputerMove(MovePtr move);
    void reportComputerBlocked();
    TurnPosition turnPosition() const;
    void announce(ResultPicture picture, const std::string& message, bool takeBack);
    void endWithNoWinner(const std::string& message);
    static std::string winnerMessage(int winner);
    void showMessage(const std::string& text);
    void startNewGame();
    void startHumanFirst();
    void startComputerFirst();
    void startWatching();
    // A history just put in place is played on from its end; `savedGame`
    // for a saved game (".dv"), which keeps the human to move.
    void continueFromHistory(bool savedGame);
    // The game goes on from the position shown: the computer moves at once
    // when its side is to move.
    void playOn();
    void useRules(const Rules& rules);
    void navigate(bool backward, bool toEnd);
    void navigateTo(int target, bool backward);
    ProtocolView protocolLines() const;
    void noteMustCapture();
    // The hops the side to move may make next (a move in progress goes on
    // from where it stands), each with whether its move captures.
    struct NextHop {
        MarkedSquare from, to;
        bool capture;
    };
    std::vector<NextHop> nextHops() const;

    GameHost& host_;
    SearchState search_;
    // Consecutive "cannot move" messages; two in a row (one for each side)
    // means neither side can ever move again.
    int blockedStreak_ = 0;
    // Boards on which the human could not move during this computer's turn,
    // with how often each came back.
    std::map<Board, int> blockedBoards_;
    // The human's move in progress could not be recorded (full history), so
    // there is no entry to take back if it ends the game.
    bool humanMoveUnrecorded_ = false;
    bool resultShowing_ = false;  // the result picture is being shown: no marks
    bool mustCaptureShown_ = false;
    // The human's landing square, selected again when the turn comes back
    // and the same side's piece stands there.
    std::optional<Square> reselect_;
    // The human's official move in progress: the position it started from
    // and the hops made so far (taken pieces still stand on the board).
    Board moveStart_{};
    MovePtr pendingMove_;
    DrawWatch draws_;

    bool hintThinking_ = false;      // a hint is looked for (the human's turn goes on)
    bool thinkingMaster_ = false;    // the computer's move comes from the Master
    bool thinkingPortrait_ = false;  // the portrait slid in for this search
    std::vector<int> hint_;
    ComputerPlayers players_;
    GameFiles files_{*this, host_};
    PositionEditor editor_{*this, board_, setupSide_, host_};
    AnalysisBoard analysis_{*this, host_};
    CurrentReview review_{*this, host_, [this] { refreshProtocol(); }};
};

}  // namespace shashki
