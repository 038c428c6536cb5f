#include "master/movegen.h"

namespace shashki::master {

Pos toPos(const Board& board, int sideToMove) {
    Pos pos;
    for (int sq = 0; sq < 64; ++sq) {
        int code = board[sq];
        if (isLowerPiece(code)) pos.pieces[0] |= bit(sq);
        if (isUpperPiece(code)) pos.pieces[1] |= bit(sq);
        if (code == KING_LOWER || code == KING_UPPER) pos.kings |= bit(sq);
    }
    pos.stm = sideIndex(sideToMove);
    return pos;
}

Board toBoard(const Pos& pos) {
    Board board;
    clearBoard(board);
    for (int sq = 0; sq < 64; ++sq) {
        bool king = (pos.kings & bit(sq)) != 0;
        if (pos.pieces[0] & bit(sq)) board[sq] = king ? KING_LOWER : MAN_LOWER;
        if (pos.pieces[1] & bit(sq)) board[sq] = king ? KING_UPPER : MAN_UPPER;
    }
    return board;
}

namespace {

// The capture chains of one piece, depth first. `captured` holds the pieces
// taken so far; under the house rules they are already off the board.
template <bool Official>
struct Captures {
    uint64_t opp;      // opposing pieces at the start of the move
    uint64_t ownRest;  // the side's other pieces (the mover's square is free)
    uint64_t promotion;
    MoveList& list;
    uint8_t from;
    uint8_t path[12];

    uint64_t blockers(uint64_t captured) const {
        return Official ? (opp | ownRest) : ((opp & ~captured) | ownRest);
    }

    // The first piece along d from sq, or -1 at the edge.
    static int firstOnRay(int sq, int d, uint64_t occupied) {
        while (kTables.canStep[d] & bit(sq)) {
            sq += kDelta[d];
            if (occupied & bit(sq)) return sq;
        }
        return -1;
    }

    bool kingCanTake(int sq, uint64_t captured) const {
        uint64_t block = blockers(captured), prey = opp & ~captured;
        for (int d = 0; d < 4; ++d) {
            int target = firstOnRay(sq, d, block);
            if (target >= 0 && (prey & bit(target)) && (kTables.canStep[d] & bit(target)) &&
                !(block & bit(target + kDelta[d])))
                return true;
        }
        return false;
    }

    void emit(int sq, uint64_t captured, bool king, int hops) {
        if (list.count >= kMaxMoves) return;
        Move& m = list.moves[list.count++];
        m.captured = captured;
        m.from = from;
        m.to = static_cast<uint8_t>(sq);
        m.hops = static_cast<uint8_t>(hops);
        m.endsAsKing = king;
        for (int i = 0; i < hops; ++i) m.path[i] = path[i];
    }

    void hop(int land, uint64_t captured, bool king, int hops) {
        path[hops] = static_cast<uint8_t>(land);
        bool promotes = !king && (promotion & bit(land));
        follow(land, captured, king || promotes, hops + 1);
    }

    void follow(int sq, uint64_t captured, bool king, int hops) {
        uint64_t block = blockers(captured), prey = opp & ~captured;
        bool found = false;
        for (int d = 0; d < 4; ++d) {
            if (!king) {
                if (!(kTables.canJump[d] & bit(sq))) continue;
                int mid = sq + kDelta[d], land = mid + kDelta[d];
                if (!(prey & bit(mid)) || (block & bit(land))) continue;
                found = true;
                hop(land, captured | bit(mid), false, hops);
                continue;
            }
            int target = firstOnRay(sq, d, block);
            if (target < 0 || !(prey & bit(target)) || !(kTables.canStep[d] & bit(target)))
                continue;
            int land = target + kDelta[d];
            if (block & bit(land)) continue;
            found = true;
            uint64_t taken = captured | bit(target);
            if (!Official) {
                hop(land, taken, true, hops);
                continue;
            }
            // Every free square beyond; only those that go on capturing when
            // there are any.
            int squares[7], n = 0;
            bool anyContinues = false;
            bool continues[7];
            for (int t = land;;) {
                squares[n] = t;
                continues[n] = kingCanTake(t, taken);
                anyContinues = anyContinues || continues[n];
                ++n;
                if (!(kTables.canStep[d] & bit(t)) || (block & bit(t + kDelta[d]))) break;
                t += kDelta[d];
            }
            for (int i = 0; i < n; ++i)
                if (continues[i] || !anyContinues) hop(squares[i], taken, true, hops);
        }
        if (!found && hops > 0) emit(sq, captured, king, hops);
    }
};

template <bool Official>
void generateCaptures(const Pos& pos, MoveList& list) {
    uint64_t own = pos.own(), opp = pos.opp();
    uint64_t empty = kTables.dark & ~(own | opp);
    uint64_t promotion = kTables.promotion[pos.stm];
    // Only men with a first hop can start a capture; finding them by mask,
    // one mask per direction, spares following every other man in four
    // directions.
    uint64_t men = own & ~pos.kings, jumps[4], starters = own & pos.kings;
    for (int d = 0; d < 4; ++d) {
        jumps[d] =
            men & kTables.canJump[d] & shiftBy(opp, -kDelta[d]) & shiftBy(empty, -2 * kDelta[d]);
        starters |= jumps[d];
    }
    for (uint64_t p = starters; p; p &= p - 1) {
        int sq = std::countr_zero(p);
        if (pos.kings & bit(sq)) {
            Captures<Official> c{opp,  own & ~bit(sq),           promotion,
                                 list, static_cast<uint8_t>(sq), {}};
            c.follow(sq, 0, true, 0);
            continue;
        }
        // A man's single hop that cannot go on is by far the most common
        // capture: it is listed straight away, and only a hop that promotes
        // or may go on is followed hop by hop. The order is the one the
        // recursive walk gives (directions in turn).
        uint64_t start = empty | bit(sq);
        unsigned dirs =
            static_cast<unsigned>(((jumps[0] >> sq) & 1) | (((jumps[1] >> sq) & 1) << 1) |
                                  (((jumps[2] >> sq) & 1) << 2) | (((jumps[3] >> sq) & 1) << 3));
        for (; dirs; dirs &= dirs - 1) {
            int d = std::countr_zero(dirs);
            int land = sq + 2 * kDelta[d];
            uint64_t taken = bit(sq + kDelta[d]), at = bit(land);
            bool promotes = (promotion & at) != 0;
            if (!promotes) {
                uint64_t prey = opp & ~taken, free = Official ? start : (start | taken);
                // Masks only, no branches: a piece to take next to the
                // landing square, and a free square behind it.
                uint64_t more = 0;
                for (int e = 0; e < 4; ++e) {
                    uint64_t from = at & kTables.canJump[e];
                    more |= shiftBy(shiftBy(from, kDelta[e]) & prey, kDelta[e]) & free;
                }
                if (!more) {
                    if (list.count >= kMaxMoves) return;
                    Move& m = list.moves[list.count++];
                    m.captured = taken;
                    m.from = static_cast<uint8_t>(sq);
                    m.to = static_cast<uint8_t>(land);
                    m.hops = 1;
                    m.endsAsKing = false;
                    m.path[0] = static_cast<uint8_t>(land);
                    continue;
                }
            }
            Captures<Official> c{opp,  own & ~bit(sq),           promotion,
                                 list, static_cast<uint8_t>(sq), {}};
            c.path[0] = static_cast<uint8_t>(land);
            c.follow(land, taken, promotes, 1);
        }
    }
}

void addPlain(MoveList& list, int from, int to, bool king) {
    if (list.count >= kMaxMoves) return;
    Move& m = list.moves[list.count++];
    m.captured = 0;
    m.from = static_cast<uint8_t>(from);
    m.to = static_cast<uint8_t>(to);
    m.hops = 1;
    m.path[0] = static_cast<uint8_t>(to);
    m.endsAsKing = king;
}

void mergeDuplicates(MoveList& list) {
    // Only moves that take two pieces or more can be reached along two
    // paths; most lists have none and are left as they are.
    int first = 0;
    while (first < list.count && !(list.moves[first].captured & (list.moves[first].captured - 1)))
        ++first;
    if (first == list.count) return;
    int kept = first;
    for (int i = first; i < list.count; ++i) {
        const Move& m = list.moves[i];
        bool seen = false;
        if (m.captured & (m.captured - 1))  // two pieces or more
            for (int j = 0; j < kept && !seen; ++j) seen = list.moves[j].sameAs(m);
        if (!seen) list.moves[kept++] = m;
    }
    list.count = kept;
}

}  // namespace

bool kingHasCapture(const Pos& pos) {
    uint64_t own = pos.own(), opp = pos.opp();
    uint64_t empty = kTables.dark & ~(own | opp);
    // Both rule sets agree on whether a king's first hop exists.
    for (uint64_t k = own & pos.kings; k; k &= k - 1) {
        int sq = std::countr_zero(k);
        for (int d = 0; d < 4; ++d) {
            int t = sq;
            while ((kTables.canStep[d] & bit(t)) && (empty & bit(t + kDelta[d]))) t += kDelta[d];
            if (!(kTables.canStep[d] & bit(t))) continue;
            int target = t + kDelta[d];
            if ((opp & bit(target)) && (kTables.canStep[d] & bit(target)) &&
                (empty & bit(target + kDelta[d])))
                return true;
        }
    }
    return false;
}

void generateCaptureMoves(const Pos& pos, const Rules& rules, MoveList& list, bool mergeSamePaths) {
    list.count = 0;
    if (rules.capturedLeaveAfterMove)
        generateCaptures<true>(pos, list);
    else
        generateCaptures<false>(pos, list);
    if (mergeSamePaths) mergeDuplicates(list);
}

void generateMoves(const Pos& pos, const Rules& rules, MoveList& list, bool mergeSamePaths) {
    if (hasCapture(pos, rules)) return generateCaptureMoves(pos, rules, list, mergeSamePaths);
    list.count = 0;
    uint64_t own = pos.own(), occupied = own | pos.opp();
    uint64_t empty = kTables.dark & ~occupied;
    uint64_t promotion = kTables.promotion[pos.stm];
    uint64_t men = own & ~pos.kings;
    // Men: every step in one forward direction at a time, by mask.
    int first = pos.stm == 1 ? 0 : 2;
    for (int d = first; d < first + 2; ++d) {
        for (uint64_t t = shiftBy(men & kTables.canStep[d], kDelta[d]) & empty; t; t &= t - 1) {
            int to = std::countr_zero(t);
            addPlain(list, to - kDelta[d], to, (promotion & bit(to)) != 0);
        }
    }
    for (uint64_t k = own & pos.kings; k; k &= k - 1) {
        int sq = std::countr_zero(k);
        for (int d = 0; d < 4; ++d)
            for (int t = sq; (kTables.canStep[d] & bit(t)) && (empty & bit(t + kDelta[d]));)
                t += kDelta[d], addPlain(list, sq, t, true);
    }
}

namespace {
void perftWalk(const Pos& pos, const Rules& rules, int ply, int depth, bool merge,
               std::vector<uint64_t>& counts) {
    MoveList list;
    generateMoves(pos, rules, list, merge);
    counts[ply] += static_cast<uint64_t>(list.count);
    if (ply + 1 == depth) return;
    for (const Move& m : list) perftWalk(makeMove(pos, m), rules, ply + 1, depth, merge, counts);
}
}  // namespace

std::vector<uint64_t> perft(const Pos& pos, const Rules& rules, int depth, bool mergeSamePaths) {
    std::vector<uint64_t> counts(depth > 0 ? static_cast<size_t>(depth) : 0, 0);
    if (depth > 0) perftWalk(pos, rules, 0, depth, mergeSamePaths, counts);
    return counts;
}

}  // namespace shashki::master
