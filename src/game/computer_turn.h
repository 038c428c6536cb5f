#pragma once
// The computer's side of a game: its turn (list, think on the players'
// thread, pick, show and play its move, then notice a side that cannot
// move or the end of the game), the hint the Master looks for, and giving a
// search up. Part of Game: it changes the game's data directly.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/computer_players.h"
#include "game/host.h"
#include "rules/board.h"

namespace shashki {

class Game;

class ComputerTurn {
  public:
    ComputerTurn(Game& game, GameHost& host);

    // How often the same board may come back with the human unable to move
    // before the game is called off without a winner. Low values would end
    // games that the computer goes on to win.
    static constexpr int MAX_BLOCKED_REPEATS = 20;

    // The computer moves for `side`, again while the human cannot move.
    void play(int side);
    // Ends any thinking and forgets it; a computer's turn given up this way
    // hands the move back to the human.
    void abandon();
    // "Ходи!": the thinking player plays its best move so far.
    void moveNow();
    // "Подсказка": the Master looks for the human's best move for a second;
    // its squares are marked until the next move (see hint()).
    void askHint();
    bool hintThinking() const { return hintThinking_; }
    // The human offers a draw: a quick Master search of the position (on
    // the thinking thread, the human's turn going on meanwhile) gives
    // `done` its value from the computer's side, in hundredths of a man.
    void weighDraw(std::function<void(int computerScore)> done);
    bool drawThinking() const { return drawThinking_; }
    // The game has ended off the board: any thinking stops, and nobody's
    // turn is handed back.
    void stopThinking();
    // The computer's move being looked for comes from the Master.
    bool masterThinking() const { return thinkingMaster_; }
    // Positions searched so far by the running search.
    uint64_t nodes() const { return players_.thinker().nodes(); }
    // The hinted move's squares (cell indices: its start, then every
    // landing square); empty when no hint is shown.
    const std::vector<int>& hint() const { return hint_; }
    // With a hint shown in a position the endgame tables know, their
    // verdict for the human («выигрыш за 5 ходов»); empty otherwise.
    const std::string& hintVerdict() const { return hintVerdict_; }
    // The endgame tables of the rules in force (read at the first ask), or
    // null; and reading them again after new ones were built.
    std::shared_ptr<const egtb::TableSet> endgameTables();
    void rereadEndgameTables() { players_.rereadTables(); }
    // The human has moved: the count of turns nobody could move restarts.
    void resetBlockedStreak() { blockedStreak_ = 0; }

  private:
    bool moveOnce(int side);
    bool completeMove(CMoves& list, CMove* move, bool portrait);
    void keepMoving(bool humanBlocked);
    void answered(const Thinker::Answer& answer);
    CMove* openingMove(const CMoves& list, int side) const;
    void playMove(MovePtr move);
    // Under the official rules taken pieces stay until the move is over.
    void playOfficialMove(const CMove& move);
    void reportBlocked();
    TurnPosition turnPosition() const;
    void clearHint();

    Game& game_;
    GameHost& host_;
    // Consecutive "cannot move" messages; two in a row (one for each side)
    // means neither side can ever move again.
    int blockedStreak_ = 0;
    // Boards on which the human could not move during this computer's turn,
    // with how often each came back.
    std::map<Board, int> blockedBoards_;
    bool hintThinking_ = false;      // a hint is looked for (the human's turn goes on)
    bool drawThinking_ = false;      // a draw offer is weighed (the human's turn goes on)
    bool thinkingMaster_ = false;    // the computer's move comes from the Master
    bool thinkingPortrait_ = false;  // the portrait slid in for this search
    std::vector<int> hint_;
    std::string hintVerdict_;
    ComputerPlayers players_;
};

}  // namespace shashki
