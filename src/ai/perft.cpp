#include "ai/perft.h"

#include "ai/search.h"
#include "rules/make.h"

namespace shashki {

namespace {

void walk(const Board& board, int side, int ply, std::vector<uint64_t>& counts) {
    CMoves moves;
    listMoves(board, moves, side);
    counts[ply] += static_cast<uint64_t>(moves.count());
    if (ply + 1 >= static_cast<int>(counts.size())) return;
    Board next;
    for (int i = 0; i < moves.count(); ++i) {
        copyBoard(next, board);
        doMove(next, *moves.at(i));
        walk(next, otherSide(side), ply + 1, counts);
    }
}

}  // namespace

std::vector<uint64_t> perft(const Board& board, int side, int depth) {
    std::vector<uint64_t> counts(depth > 0 ? depth : 0, 0);
    if (depth > 0) walk(board, side, 0, counts);
    return counts;
}

}  // namespace shashki
