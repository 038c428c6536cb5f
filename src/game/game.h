#pragma once
// The game: position, turn, selection and history, the human's clicks, the
// computer's turn, new games, history navigation, saved games and the
// option commands. It knows nothing of windows; see GameHost.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ai/search.h"
#include "game/board_input.h"
#include "game/game_files.h"
#include "game/game_options.h"
#include "game/host.h"
#include "game/overlay.h"
#include "pdn/pdn.h"
#include "players/player.h"
#include "players/thinker.h"
#include "record/move_list.h"
#include "record/notation.h"
#include "record/saved_players.h"
#include "rules/board.h"
#include "rules/draws.h"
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

// The options the front ends set directly are GameOptions' fields.
class Game : public GameOptions {
  public:
    explicit Game(GameHost& host);

    // How often the same board may come back with the human unable to move
    // before the game is called off without a winner. Low values would end
    // games that the computer goes on to win.
    static constexpr int MAX_BLOCKED_REPEATS = 20;

    // --- state, read by the window and the scene
    const Board& board() const { return board_; }
    const Select& selection() const { return selection_; }
    const CMoveList& moveList() const { return moveList_; }
    int sideToMove() const { return sideToMove_; }
    int gameType() const { return rules_.variant; }
    RuleSet rules() const { return rules_.set; }
    // The whole rules value the game lists, scores and checks moves by:
    // rule set, variant and scoring coefficients.
    const Rules& rulesInForce() const { return rules_; }
    // Where the game stands; see Phase.
    Phase phase() const { return phase_; }
    // The game is over (a win or a draw under the official rules, or nobody
    // able to move) until a new game starts or one is loaded.
    bool isOver() const { return phase_ == Phase::Over; }
    const SearchState& search() const { return search_; }
    // Starts the tie-break generator the computer's choices draw from at
    // `state` (a new Game starts at RANDOM_START_STATE): for replaying games
    // from a known state.
    void setRandomState(uint32_t state) { search_.random.set(state); }
    // The main window's caption, also the caption of every message box.
    std::string caption() const;

    // --- the board
    // A click on one of the board's own squares (column 0 left, row 0 top
    // as the ivory player sees it: the front end maps its pixels and the
    // board's turn), or beside the board when there is no square.
    ClickResult clickSquare(std::optional<Square> square);

    // --- turns
    void computerTurn(int side);
    bool sideHasNoMoves(int side) const;
    void announceComputerWin();
    void announceHumanWin();

    // --- menu "Игра"
    void newGameHumanFirst();
    void newGameComputerFirst();

    // --- saved games and PDN (files and the clipboard)
    GameFiles& files() { return files_; }
    const GameFiles& files() const { return files_; }
    // The position before the first entry and the side that moves first.
    Board startBoard() const;
    int startSide() const;
    // The human is in the middle of a multiple capture.
    bool captureInProgress() const {
        return phase_ != Phase::Setup && !selection_.canStartMove && selection_.inputEnabled;
    }
    // Puts a history read from outside in place of the game's and plays on
    // from its end (`end`, the position after its last entry): under
    // `rules`' variant (a change is reported to the host) and rule set, with
    // `players` (kept when none), showing `result`.
    void replaceHistory(const Board& end, CMoveList moves, const Rules& rules,
                        std::optional<SavedPlayers> players, const std::string& result);

    // --- menu "Тип игры" and "Опции"
    // Russian draughts or giveaway; asks first when a game is in progress.
    void setVariant(GameType variant);
    void setLevel(int tag);
    // "Мастер" with 1, 3 or 10 seconds per move; other values are ignored.
    void setMasterSeconds(int seconds);
    // "Тип игры → Правила": the game goes on under the other rule set;
    // refused (with the error sound) while the human's capture is under way.
    void setRules(RuleSet rules);
    void setAnimation(int tag);
    // The hidden debugging command: the score of taking a man, any whole
    // number (the variant commands fix its sign later); false (with a
    // message) when the text is not a whole number.
    bool setCaptureScore(const std::string& text);

    // --- menu "Ходы"
    void stepBack();
    void stepForward();
    void goToStart();
    void goToEnd();
    // "Ходи!": the thinking Master plays its best move so far.
    void moveNow();
    // "Подсказка": the Master looks for the human's best move for a second;
    // its squares are marked until the next move (see hint()).
    void askHint();

    // --- computer players think on a thread of their own; their answer
    // reaches the game through GameHost::post.
    // The computer is looking for its move (any level, or the Master).
    bool computerThinking() const { return phase_ == Phase::ComputerThinking; }
    // The Master is looking for the computer's move.
    bool masterMovePending() const { return computerThinking() && thinkingMaster_; }
    // A hint is being looked for.
    bool hintThinking() const { return hintThinking_; }
    // Positions searched so far by the running search.
    uint64_t thinkingNodes() const { return thinker_.nodes(); }
    // The squares of the hinted move (cell indices: its start, then every
    // landing square); empty when no hint is shown.
    const std::vector<int>& hint() const { return hint_; }

    void refreshProtocol();
    // A click on line `line` of the protocol: the position after the entry
    // that line stands for, reached as the navigation commands reach it.
    void goToLine(int line);

    // --- the position editor ("Игра → Расстановка"). While it is open a
    // click on a dark square cycles its piece: empty, white man, white king,
    // black man, black king, empty. White (ivory) is the lower side; the
    // human plays whichever side was chosen to start the game.
    bool setupMode() const { return phase_ == Phase::Setup; }
    void toggleSetup();  // opens the editor, or closes it to play from the position
    void setupClear();
    void setupStartPosition();
    void setupSideToMove(int side);
    int setupSide() const { return setupSide_; }
    // Why the position cannot be played, in the player's words; nothing
    // when it can.
    static std::optional<std::string> setupProblem(const Board& board);
    // Closes the editor and starts the game from its position (the
    // computer moves first when Black is to move); false, with the reason
    // shown, when the position is impossible.
    bool finishSetup();

    // The result to write: "1-0" when White (ivory) won, "0-1" when Black
    // (red) did, "1/2-1/2" without a winner, "*" while it goes on.
    const std::string& result() const { return result_; }
    static std::string resultFor(int winner) { return winner == SIDE_LOWER ? "1-0" : "0-1"; }

    // --- board aids, colours and players (see board_aids.cpp, players.cpp)
    BoardOverlay overlay() const;
    // The board is drawn turned half a circle, red at the bottom.
    bool boardTurned() const;
    int humanSide() const { return humanSide_; }
    bool twoPlayers() const { return twoPlayers_; }
    // At least one move played and the game not yet decided.
    bool gameInProgress() const;
    // False when the player, asked, keeps the game in progress.
    bool mayAbandonGame();
    // New game against the computer with the human on `side`; ivory opens.
    void newGameAs(int side);
    // New game of two people at one board; ivory opens.
    void newTwoPlayerGame();
    // Whose turn, level, variant and move number; while the computer
    // thinks, that and for how long.
    std::string statusText(double thinkingSeconds = 0) const;

    // Used by the front ends' start-up and by tests.
    void setBoard(const Board& board) { board_ = board; }
    void setSideToMove(int side) { sideToMove_ = side; }

  private:
    void tryHop(int col, int row);
    void finishHumanMove(int landCol, int landRow);
    // One move of the computer and what follows it; true when the human
    // cannot move (and has been told so) and the computer moves again.
    bool computerMoveOnce(int side);
    // The rest of computerMoveOnce once the move is chosen (null: none).
    bool completeComputerMove(CMoves& list, CMove* move, bool portrait);
    // While the human cannot move, the computer moves again (bounded).
    void keepComputerMoving(bool humanBlocked);
    // Input state once the computer's turn is over and the human moves.
    void settleAfterComputerTurn();
    // A history just put in place (loaded or imported) is played on from
    // its end.
    void continueFromHistory();
    // The position the side to move thinks about.
    TurnPosition turnPosition() const;
    // The player of the computer's side for the level chosen now.
    Player& computerPlayer();
    // The Master that looks for hints.
    Player& hintPlayer();
    // The computer's player has answered its turn.
    void computerAnswered(const Thinker::Answer& answer);
    // Ends any thinking and forgets it; a computer's turn given up this way
    // hands the move back to the human.
    void abandonThinking();
    // The computer always opens a Russian game with F6:E5, or playing ivory
    // with C3:D4 (null otherwise).
    CMove* openingMove(const CMoves& list, int side) const;
    void playComputerMove(MovePtr move);
    void reportComputerBlocked();
    void announce(ResultPicture picture, const std::string& message, bool takeBack);
    void navigate(bool backward, bool toEnd);
    // Makes `target` (-1 .. count - 1) the current entry, hop by hop; a
    // step backwards is refused during a multiple capture.
    void navigateTo(int target, bool backward);
    // The protocol's lines in the chosen notation, with the entry each
    // stands for.
    ProtocolView protocolLines() const;
    void endWithNoWinner(const std::string& message);
    void showMessage(const std::string& text);
    void startNewGame();
    void startHumanFirst();
    void startComputerFirst();
    void finishTwoPlayerMove();
    void noteMustCapture();
    int sideToMoveInHistory() const;
    // The end-of-game message between two people: "Победили белые." or
    // "Победили красные."
    static std::string winnerMessage(int winner);
    // The hops the side to move may make next (a move in progress goes on
    // from where it stands), each with whether its move captures.
    struct NextHop {
        MarkedSquare from, to;
        bool capture;
    };
    std::vector<NextHop> nextHops() const;
    void recordHumanHop(const CMove& hop);
    ClickResult tryOfficialHop(int col, int row);
    void makeOfficialMove(const CMove& move);
    // After a complete move of `mover` under the official rules: a side
    // left without a move loses (wins, in giveaway), or a draw rule ends the
    // game. True when the game is over.
    bool officialMoveEnds(int mover, const CMove& move);
    void startWatching();
    void useRules(const Rules& rules);

    GameHost& host_;
    Board board_{};
    Select selection_;
    CMoveList moveList_;
    SearchState search_;
    int sideToMove_ = SIDE_LOWER;
    // Consecutive "cannot move" messages; two in a row (one for each side)
    // means neither side can ever move again.
    int blockedStreak_ = 0;
    // The human's move in progress could not be recorded (full history), so
    // there is no entry to take back if it ends the game.
    bool humanMoveUnrecorded_ = false;
    int humanSide_ = SIDE_LOWER;
    bool twoPlayers_ = false;
    Phase phase_ = Phase::HumanToMove;
    bool resultShowing_ = false;  // the result picture is being shown: no marks
    bool mustCaptureShown_ = false;
    // The result of a game still going on.
    static inline const std::string kOpenResult = "*";
    std::string result_ = kOpenResult;
    int setupSide_ = SIDE_LOWER;
    ClickResult setupClick(std::optional<Square> square);

    // A hint is looked for on the thinking thread (during the human's turn).
    bool hintThinking_ = false;
    bool thinkingMaster_ = false;    // the computer's move comes from the Master
    bool thinkingPortrait_ = false;  // the portrait slid in for this search
    // The players outlive the thinker, which may be using one of them.
    std::unique_ptr<Player> computer_;
    std::tuple<int, int, int>
        computerLevel_{};  // level, Master's seconds and depth it was made for
    std::unique_ptr<Player> hinter_;
    int hinterDepth_ = 0;
    Thinker thinker_;
    // Boards on which the human could not move during this computer's turn,
    // with how often each came back.
    std::map<Board, int> blockedBoards_;
    // The human's landing square, selected again when the turn comes back
    // and the same side's piece stands there.
    std::optional<Square> reselect_;
    std::vector<int> hint_;
    GameFiles files_{*this, host_};
    // Changed only through useRules, which keeps the search's copy in step.
    Rules rules_;
    DrawWatch draws_;
    // The human's official move in progress: the position it started from
    // and the hops made so far (taken pieces still stand on the board).
    Board moveStart_{};
    MovePtr pendingMove_;
};

}  // namespace shashki
