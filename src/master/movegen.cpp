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

Pos makeMove(const Pos& pos, const Move& move) {
    Pos next = pos;
    uint64_t from = bit(move.from), to = bit(move.to);
    next.pieces[pos.stm] = (pos.pieces[pos.stm] & ~from) | to;
    next.pieces[pos.stm ^ 1] &= ~move.captured;
    next.kings = (pos.kings & ~from & ~move.captured) | (move.endsAsKing ? to : 0);
    next.stm = pos.stm ^ 1;
    return next;
}

namespace {

// The capture chains of one piece, depth first. `captured` holds the pieces
// taken so far; under the house rules they are already off the board.
template <bool Official>
struct Captures {
    uint64_t opp;       // opposing pieces at the start of the move
    uint64_t ownRest;   // the side's other pieces (the mover's square is free)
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
            if (target < 0 || !(prey & bit(target)) || !(kTables.canStep[d] & bit(target))) continue;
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

uint64_t menThatCanTake(uint64_t men, uint64_t prey, uint64_t empty) {
    uint64_t found = 0;
    for (int d = 0; d < 4; ++d)
        found |= men & kTables.canJump[d] & shiftBy(prey, -kDelta[d]) & shiftBy(empty, -2 * kDelta[d]);
    return found;
}

template <bool Official>
void generateCaptures(const Pos& pos, MoveList& list) {
    uint64_t own = pos.own(), opp = pos.opp();
    for (uint64_t p = own; p; p &= p - 1) {
        int sq = std::countr_zero(p);
        Captures<Official> c{opp, own & ~bit(sq), kTables.promotion[pos.stm], list,
                             static_cast<uint8_t>(sq), {}};
        c.follow(sq, 0, (pos.kings & bit(sq)) != 0, 0);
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
    int kept = 0;
    for (int i = 0; i < list.count; ++i) {
        const Move& m = list.moves[i];
        bool seen = false;
        if (countBits(m.captured) >= 2)
            for (int j = 0; j < kept && !seen; ++j) seen = list.moves[j].sameAs(m);
        if (!seen) list.moves[kept++] = m;
    }
    list.count = kept;
}

}  // namespace

bool hasCapture(const Pos& pos, RuleSet rules) {
    uint64_t own = pos.own(), opp = pos.opp(), occupied = own | opp;
    uint64_t empty = kTables.dark & ~occupied;
    if (menThatCanTake(own & ~pos.kings, opp, empty)) return true;
    // Both rule sets agree on whether a king's first hop exists.
    (void)rules;
    for (uint64_t k = own & pos.kings; k; k &= k - 1) {
        int sq = std::countr_zero(k);
        for (int d = 0; d < 4; ++d) {
            int t = sq;
            while ((kTables.canStep[d] & bit(t)) && (empty & bit(t + kDelta[d]))) t += kDelta[d];
            if (!(kTables.canStep[d] & bit(t))) continue;
            int target = t + kDelta[d];
            if ((opp & bit(target)) && (kTables.canStep[d] & bit(target)) && (empty & bit(target + kDelta[d])))
                return true;
        }
    }
    return false;
}

bool hasPlainMove(const Pos& pos) {
    uint64_t own = pos.own(), empty = kTables.dark & ~pos.occupied();
    uint64_t men = own & ~pos.kings, kings = own & pos.kings;
    int first = pos.stm == 1 ? 0 : 2;
    for (int d = 0; d < 4; ++d) {
        uint64_t movers = (d == first || d == first + 1) ? (men | kings) : kings;
        if (movers & kTables.canStep[d] & shiftBy(empty, -kDelta[d])) return true;
    }
    return false;
}

void generateMoves(const Pos& pos, RuleSet rules, MoveList& list, bool mergeSamePaths) {
    list.count = 0;
    if (hasCapture(pos, rules)) {
        if (rules == RuleSet::Official)
            generateCaptures<true>(pos, list);
        else
            generateCaptures<false>(pos, list);
        if (mergeSamePaths) mergeDuplicates(list);
        return;
    }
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
void perftWalk(const Pos& pos, RuleSet rules, int ply, int depth, bool merge, std::vector<uint64_t>& counts) {
    MoveList list;
    generateMoves(pos, rules, list, merge);
    counts[ply] += static_cast<uint64_t>(list.count);
    if (ply + 1 == depth) return;
    for (const Move& m : list) perftWalk(makeMove(pos, m), rules, ply + 1, depth, merge, counts);
}
}  // namespace

std::vector<uint64_t> perft(const Pos& pos, RuleSet rules, int depth, bool mergeSamePaths) {
    std::vector<uint64_t> counts(depth > 0 ? static_cast<size_t>(depth) : 0, 0);
    if (depth > 0) perftWalk(pos, rules, 0, depth, mergeSamePaths, counts);
    return counts;
}

}  // namespace shashki::master
