#include "ai/perft.h"

#include "rules/generate.h"
#include "rules/make.h"

namespace shashki {

namespace {

struct Walk {
    const Rules& rules;
    Paths paths;
    std::vector<uint64_t>& counts;
};

void walk(const Board& board, int side, int ply, Walk& w) {
    std::vector<uint64_t>& counts = w.counts;
    CMoves moves;
    listMoves(board, moves, side, w.rules, w.paths);
    counts[ply] += static_cast<uint64_t>(moves.count());
    if (ply + 1 >= static_cast<int>(counts.size())) return;
    Board next;
    for (int i = 0; i < moves.count(); ++i) {
        copyBoard(next, board);
        doMove(next, *moves.at(i));
        walk(next, otherSide(side), ply + 1, w);
    }
}

}  // namespace

std::vector<uint64_t> perft(const Board& board, int side, int depth, const Rules& rules,
                            Paths paths) {
    std::vector<uint64_t> counts(depth > 0 ? depth : 0, 0);
    Walk w{rules, paths, counts};
    if (depth > 0) walk(board, side, 0, w);
    return counts;
}

}  // namespace shashki
