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
    uint8_t hops = 0;  // landing squares in `path`
    bool endsAsKing = false;
    uint8_t path[12] = {};  // landing square of every hop

    bool isCapture() const { return captured != 0; }
    // Moves with the same start, end and taken pieces are one move, whichever
    // way round the piece went.
    bool sameAs(const Move& o) const {
        return from == o.from && to == o.to && captured == o.captured;
    }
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
void generateMoves(const Pos& pos, const Rules& rules, MoveList& list, bool mergeSamePaths = true);

// generateMoves for a position already known to have a capture (it skips
// finding that out again).
void generateCaptureMoves(const Pos& pos, const Rules& rules, MoveList& list,
                          bool mergeSamePaths = true);

// The men among `men` that can take one of `prey` by a hop onto `empty`.
inline uint64_t menThatCanTake(uint64_t men, uint64_t prey, uint64_t empty) {
    uint64_t found = 0;
    for (int d = 0; d < 4; ++d)
        found |=
            men & kTables.canJump[d] & shiftBy(prey, -kDelta[d]) & shiftBy(empty, -2 * kDelta[d]);
    return found;
}

// Whether one of the side to move's kings has a capture.
bool kingHasCapture(const Pos& pos);

// Whether the side to move has a capture (and so only captures). Both rule
// sets agree on whether a first hop exists. Inline: the search asks it of
// nearly every position, and the men's part is a few mask operations.
inline bool hasCapture(const Pos& pos, const Rules& /*rules*/) {
    uint64_t own = pos.own(), opp = pos.opp();
    uint64_t empty = kTables.dark & ~(own | opp);
    if (menThatCanTake(own & ~pos.kings, opp, empty)) return true;
    return (own & pos.kings) && kingHasCapture(pos);
}

// Whether the side to move has a move that is not a capture.
inline bool hasPlainMove(const Pos& pos) {
    uint64_t own = pos.own(), empty = kTables.dark & ~pos.occupied();
    uint64_t men = own & ~pos.kings, kings = own & pos.kings;
    int first = pos.stm == 1 ? 0 : 2;
    for (int d = 0; d < 4; ++d) {
        uint64_t movers = (d == first || d == first + 1) ? (men | kings) : kings;
        if (movers & kTables.canStep[d] & shiftBy(empty, -kDelta[d])) return true;
    }
    return false;
}

inline Pos makeMove(const Pos& pos, const Move& move) {
    Pos next = pos;
    uint64_t from = bit(move.from), to = bit(move.to);
    next.pieces[pos.stm] = (pos.pieces[pos.stm] & ~from) | to;
    next.pieces[pos.stm ^ 1] &= ~move.captured;
    next.kings = (pos.kings & ~from & ~move.captured) | (move.endsAsKing ? to : 0);
    next.stm = pos.stm ^ 1;
    return next;
}

// Counts of moves at each ply 1..depth (every path counted, or merged).
std::vector<uint64_t> perft(const Pos& pos, const Rules& rules, int depth,
                            bool mergeSamePaths = false);

}  // namespace shashki::master
