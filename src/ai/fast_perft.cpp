#include "ai/fast_perft.h"

#include "ai/fast_moves.h"

namespace shashki {

namespace {

struct Walk {
    std::vector<uint64_t>& counts;
    std::vector<std::vector<fast::FastMove>> buffers;
    std::vector<fast::FastMove> scratch;
    int depth;
    const Rules& rules;
    Paths paths;

    void visit(const fast::Pos& pos, int side, int ply) {
        if (ply + 1 == depth) {
            counts[ply] += fast::countMoves(pos, side, rules, paths, scratch);
            return;
        }
        std::vector<fast::FastMove>& moves = buffers[ply];
        moves.clear();
        fast::generateMoves(pos, side, rules, moves, paths);
        counts[ply] += moves.size();
        for (const fast::FastMove& move : moves)
            visit(fast::applyMove(pos, side, move), otherSide(side), ply + 1);
    }
};

}  // namespace

std::vector<uint64_t> fastPerft(const Board& board, int side, int depth, const Rules& rules,
                                Paths paths) {
    std::vector<uint64_t> counts(depth > 0 ? depth : 0, 0);
    if (depth <= 0) return counts;
    Walk walk{counts, std::vector<std::vector<fast::FastMove>>(depth), {}, depth, rules, paths};
    walk.visit(fast::toPos(board), side, 0);
    return counts;
}

}  // namespace shashki
