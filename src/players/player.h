#pragma once
// A computer player: given a position and its complete legal moves, it
// picks one. The same players serve the window's game, the engine matches
// and the command line; whoever calls choose() decides on which thread it
// runs (the game runs it on a Thinker's worker thread, a match on its own
// worker threads). Anything that answers a position with a move plugs in
// here: the eight levels, the Master, later an opponent across the network.
//
// The human at the board is not a Player: the game takes the human's moves
// hop by hop from clicks on its squares.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rules/board.h"
#include "rules/move.h"
#include "rules/rules.h"
#include "rules/tie_break.h"

namespace shashki::master {
class EndgameOracle;
struct EvalWeights;
}  // namespace shashki::master

namespace shashki {

// The position a player thinks about.
struct TurnPosition {
    Board board{};
    int side = SIDE_LOWER;
    Rules rules;  // with the variant
};

// What the game carries from one computer turn to the next, handed to the
// player and back, so that a player on another thread draws exactly what
// the game's own thread would have drawn.
struct TurnContext {
    uint32_t random = RANDOM_START_STATE;  // the tie-break generator's state
    int32_t tickCount = 0;                 // the levels' progress ticker
    uint64_t nodes = 0;                    // out: positions searched this turn
    // Above 0: a player that thinks for a time takes no longer than this
    // over the move (the share of a clock); fixed-depth players ignore it.
    double seconds = 0;
    // out: the player's value of the position for the side to move, in
    // hundredths of a man, when it has one (the Master does).
    std::optional<int> score;
    // Called on the thinking thread now and then with the positions searched
    // so far.
    std::function<void(uint64_t nodes)> onProgress;
};

class Player {
  public:
    virtual ~Player() = default;
    // Called before every game; forgets what the last game taught.
    virtual void newGame() {}
    // Picks one of `moves`, the complete legal moves of the side to move,
    // and returns its index, or -1 when it found none of them (the caller
    // then picks) or there is none. It may score the entries of `moves`.
    virtual int choose(const TurnPosition& position, CMoves& moves, TurnContext& turn) = 0;
    // Thread-safe: the running choose() returns soon with its best move so
    // far. A request made before choose() begins still counts.
    virtual void moveNow() {}
    // Thread-safe: the running choose() returns as soon as it can; what it
    // returns will not be used.
    virtual void abandon() { moveNow(); }
    // Thread-safe, for players that stop: clears moveNow() and abandon()
    // before the next turn.
    virtual void ready() {}
};

// The game's own levels 1..8: the exact search of that depth, then the
// random tie-break among the best moves.
std::unique_ptr<Player> makeLevelPlayer(int level);

// How long the Master thinks: to a fixed depth (deterministic with one
// thread) or for a time, and on how many threads.
struct MasterBudget {
    int depth = 0;
    double seconds = 1;
    int threads = 1;
    // Endgame tables to consult (not owned; they outlive the player).
    const master::EndgameOracle* endgame = nullptr;
    // The evaluation's weights (not owned); none: the tuned ones.
    const master::EvalWeights* weights = nullptr;
};
// The Master engine. Its transposition table (64 MiB, taken as used) lives
// as long as the player and is cleared between games.
std::unique_ptr<Player> makeMasterPlayer(const MasterBudget& budget);

// Another build of the engine as a player: for every move it runs
// `program analyse --board ... --time SECONDS` (with the position's side,
// variant and rules) and plays the move it names. Each move is a search
// from an empty table in a new process; meant for matches between builds,
// both sides played this way. Throws std::invalid_argument when a program
// given by its path cannot be run, std::runtime_error when a move's run
// fails or names no legal move.
std::unique_ptr<Player> makeProgramPlayer(const std::string& program, double seconds);

// The players named on the command line.
struct PlayerChoice {
    enum class Kind { Level, MasterTime, MasterDepth, Program };
    Kind kind = Kind::Level;
    int level = 4;       // Kind::Level: 1..8
    double seconds = 1;  // Kind::MasterTime and Kind::Program: per move, > 0
    int depth = 1;       // Kind::MasterDepth: 1..64
    // The Master's threads, 1..64; 0 when the text names none (then one,
    // or what the match gives every Master).
    int threads = 0;
    // ":hand": the Master with the evaluation's hand-set weights, the
    // tuning's starting point, for matches against the tuned ones.
    bool handSetWeights = false;
    std::string program;  // Kind::Program: the engine to run
    std::string text;     // as written
};

// "level1".."level8", "master:SECONDS" (e.g. "master:1", "master:0.25") or
// "master:dDEPTH" (e.g. "master:d12"), either optionally followed by
// ":tTHREADS" ("master:0.1:t2") and ":hand" ("master:0.1:hand"), or "engine:PROGRAM:SECONDS"
// (another build, e.g. "engine:old/shashki-engine:0.2"); nothing for anything else.
std::optional<PlayerChoice> parsePlayer(const std::string& text);

std::unique_ptr<Player> makePlayer(const PlayerChoice& choice);

}  // namespace shashki
