#pragma once
// The Master's move generator, for both rule sets. Capturing is compulsory
// in both, and a capture goes on while the piece can capture again.
//
// House rules: a king takes the first piece on its diagonal only by landing
// on the square right behind it; every taken piece leaves the board at once,
// so later hops may cross its square.
//
// Official rules: a king lands on any free square beyond the piece it takes,
// but on one from which it can take again when there is such a square; taken
// pieces stay on the board until the move is over, may not be jumped twice
// and block the way. A man that reaches its last row while capturing goes on
// capturing as a king in both rule sets.

#include <cstdint>
#include <vector>

#include "master/bitboard.h"
#include "rules/rules.h"

namespace shashki::master {

struct Move {
    uint64_t captured = 0;  // every piece the move takes
    uint8_t from = 0;
    uint8_t to = 0;
    uint8_t hops = 0;        // landing squares in `path`
    bool endsAsKing = false;
    uint8_t path[12] = {};   // landing square of every hop

    bool isCapture() const { return captured != 0; }
    // Moves with the same start, end and taken pieces are one move, whichever
    // way round the piece went.
    bool sameAs(const Move& o) const { return from == o.from && to == o.to && captured == o.captured; }
};

constexpr int kMaxMoves = 256;

struct MoveList {
    Move moves[kMaxMoves];
    int count = 0;
    const Move* begin() const { return moves; }
    const Move* end() const { return moves + count; }
};

// Every legal move of the side to move. With `mergeSamePaths` a move reached
// along several paths is listed once (what a player chooses between);
// without, once per path (what perft counts).
void generateMoves(const Pos& pos, RuleSet rules, MoveList& list, bool mergeSamePaths = true);

// Whether the side to move has a capture (and so only captures).
bool hasCapture(const Pos& pos, RuleSet rules);

// Whether the side to move has a move that is not a capture.
bool hasPlainMove(const Pos& pos);

Pos makeMove(const Pos& pos, const Move& move);

// Counts of moves at each ply 1..depth (every path counted, or merged).
std::vector<uint64_t> perft(const Pos& pos, RuleSet rules, int depth, bool mergeSamePaths = false);

}  // namespace shashki::master
