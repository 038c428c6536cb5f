/*
 * Generates, scores, counts and plays moves on the three masks of Pos. Each generator looks for
 * captures first and turns to plain moves only when there are none. With capturedLeaveAfterMove
 * set the captures come from officialCaptures; otherwise capturers picks the pieces and
 * continuations grows their chains hop by hop. For those chains generateMoves stores full moves in
 * list order, while summarizeMoves and countMoves only walk them. The three must agree on what
 * counts as a move, so a change to one belongs in the others.
 */
#include "ai/fast_moves.h"

#include <bit>

#include "ai/fast_official.h"
#include "rules/move.h"

namespace shashki::fast {

// Bit numbers equal board indices. A king sets a bit in its side's mask and another in kings, so a
// side's men are its mask with kings removed.
Pos toPos(const Board& board) {
    Pos pos;
    for (int sq = 0; sq < 64; ++sq) {
        int code = board[sq];
        if (isLowerPiece(code)) pos.lower |= bit(sq);
        if (isUpperPiece(code)) pos.upper |= bit(sq);
        if (code == KING_LOWER || code == KING_UPPER) pos.kings |= bit(sq);
    }
    return pos;
}

Pos applyMove(const Pos& pos, int side, const FastMove& move) {
    uint64_t from = bit(move.from), to = bit(move.to);
    Pos next = pos;
    uint64_t& own = side == SIDE_LOWER ? next.lower : next.upper;
    uint64_t& opp = side == SIDE_LOWER ? next.upper : next.lower;
    // Clearing from before setting to matters when a capture chain ends where it began: the piece
    // is taken off and put back, and so stays on the board.
    own = (own & ~from) | to;
    opp &= ~move.captured;
    // A captured king has to leave this mask too, or a man later standing on its square would be
    // read as a king.
    next.kings = (pos.kings & ~move.captured & ~from) | (move.endsAsKing ? to : 0);
    return next;
}

namespace {

// First occupied square from `sq` along direction d, or -1 when the ray
// leaves the board first.
inline int firstBlocker(int sq, int d, uint64_t occupied) {
    // The edge test runs before each step, so sq stays on the board. The starting square itself is
    // not tested and may be occupied.
    while (kTables.canStep[d] & bit(sq)) {
        sq += kDelta[d];
        if (occupied & bit(sq)) return sq;
    }
    return -1;
}

// Where a king on `sq` lands capturing along d: directly behind the first
// piece on the ray, if that piece is an opponent and the square is free.
inline int kingLanding(int sq, int d, uint64_t opp, uint64_t occupied) {
    int target = firstBlocker(sq, d, occupied);
    // A target on the edge has no square behind it, which the last test catches before land is
    // computed. Only the square directly behind is offered, so a king has at most one landing per
    // direction even when more free squares follow.
    if (target < 0 || !(opp & bit(target)) || !(kTables.canStep[d] & bit(target))) return -1;
    int land = target + kDelta[d];
    return occupied & bit(land) ? -1 : land;
}

inline int manLanding(int sq, int d, uint64_t opp, uint64_t occupied) {
    // canJump admits only squares with room for two steps, so mid and land need no edge test.
    // Callers try all four directions, so men capture backwards as well.
    if (!(kTables.canJump[d] & bit(sq))) return -1;
    int mid = sq + kDelta[d], land = mid + kDelta[d];
    if (!(opp & bit(mid)) || (occupied & bit(land))) return -1;
    return land;
}

// The pieces that can capture: men by mask arithmetic, kings one by one.
uint64_t capturers(uint64_t men, uint64_t kingSet, uint64_t opp, uint64_t occupied) {
    uint64_t empty = kTables.dark & ~occupied, found = 0;
    for (int d = 0; d < 4; ++d) {
        // Works back from the landing squares. With a man on c3, an opponent on d4 and e5 empty,
        // e5 shifts back to d4, which opp keeps, and then to c3. canJump drops squares whose two
        // steps would cross the edge.
        uint64_t overOpp = shiftBy(shiftBy(empty, -kDelta[d]) & opp, -kDelta[d]);
        found |= men & kTables.canJump[d] & overOpp;
    }
    for (uint64_t k = kingSet; k; k &= k - 1) {
        int sq = std::countr_zero(k);
        for (int d = 0; d < 4; ++d) {
            if (kingLanding(sq, d, opp, occupied) >= 0) {
                found |= bit(sq);
                break;
            }
        }
    }
    return found;
}

// A capture chain in progress: where the piece stands after its last hop.
struct Chain {
    uint64_t opp;       // opposing pieces still on the board
    uint64_t captured;  // pieces jumped so far
    // The moving piece is in neither mask, so its starting square counts as empty for the whole
    // chain and may be crossed or landed on.
    uint64_t ownRest;   // the side's other pieces
    uint32_t score;
    uint8_t origin;
    uint8_t square;
    // Turns true at the hop that reaches the promotion row, so the next hop of the same chain
    // already moves as a king.
    bool king;
};

// The scoring coefficients as the chains add them up: taken from the rules
// once per generation, so that the walks below read them as plain values.
struct Koefs {
    uint32_t eatMan, eatKing, promote;
    explicit Koefs(const Rules& rules)
        : eatMan(unsignedKoef(rules.eatMan)),
          eatKing(unsignedKoef(rules.eatKing)),
          promote(unsignedKoef(rules.becomeKing)) {}
};

// The hops that continue a chain (or start one, from a piece's square), in
// the generators' direction order.
int continuations(const Chain& c, uint64_t kings, uint64_t promotion, const Koefs& koefs,
                  Chain* out) {
    int n = 0;
    uint64_t occupied = c.ownRest | c.opp;
    for (int d = 0; d < 4; ++d) {
        int land = c.king ? kingLanding(c.square, d, c.opp, occupied)
                          : manLanding(c.square, d, c.opp, occupied);
        if (land < 0) continue;
        // Holds for kings as well as men, since both land directly behind the piece they jump.
        int mid = land - kDelta[d];
        bool promotes = !c.king && (promotion & bit(land));
        uint32_t hop = (kings & bit(mid)) ? koefs.eatKing : koefs.eatMan;
        if (promotes) hop += koefs.promote;
        // The jumped piece leaves opp at once, so it cannot be jumped again and its square is open
        // to the next hop. The king flag keeps a promoted man from earning the bonus twice.
        out[n++] = {c.opp & ~bit(mid), c.captured | bit(mid),      c.ownRest,         c.score + hop,
                    c.origin,          static_cast<uint8_t>(land), c.king || promotes};
    }
    return n;
}

// Lists complete chains in the order extendCaptures leaves them: every hop
// of a level keeps its place with its first complete chain, and the other
// chains of each hop follow after all of them, hop by hop.
struct OrderedChains {
    // Four directions for each of the side's pieces.
    static constexpr int kMaxHops = 4 * 32;

    uint64_t kings;
    uint64_t promotion;
    const Koefs& koefs;
    std::vector<FastMove>& out;
    std::vector<FastMove> scratch;

    void level(const Chain* hops, int count) {
        size_t base = out.size();
        size_t firstOf[kMaxHops];
        for (int i = 0; i < count; ++i) {
            // follow appends at least one chain, the hop itself if nothing continues it, so
            // firstOf[i] ends up naming a real entry.
            firstOf[i] = out.size();
            follow(hops[i]);
        }
        if (count < 2 || out.size() - base == static_cast<size_t>(count)) return;
        // Suppose hop A gave a1 a2 a3 and hop B gave b1 b2. The firsts lie 0 and 3 from base, the
        // first loop writes a1 b1, and the second adds a2 a3 b2. Deeper levels ran inside follow
        // and are done with scratch, so one buffer serves every depth.
        scratch.assign(out.begin() + static_cast<std::ptrdiff_t>(base), out.end());
        size_t write = base;
        for (int i = 0; i < count; ++i) out[write++] = scratch[firstOf[i] - base];
        for (int i = 0; i < count; ++i) {
            size_t end = i + 1 < count ? firstOf[i + 1] : base + scratch.size();
            for (size_t j = firstOf[i] + 1; j < end; ++j) out[write++] = scratch[j - base];
        }
    }

    void follow(const Chain& c) {
        Chain next[4];
        // A chain is stored only when nothing can continue it, so a capture is never offered half
        // finished. Each hop takes a piece from opp, which bounds the recursion.
        int n = continuations(c, kings, promotion, koefs, next);
        if (n == 0) {
            out.push_back({c.captured, c.score, c.origin, c.square, c.king});
            return;
        }
        level(next, n);
    }
};

inline int forwardDir(int side, int which) {
    return side == SIDE_UPPER ? which : 2 + which;  // (+1,+1),(-1,+1) or (+1,-1),(-1,-1)
}

// Every complete chain of the side, depth first; the first one found is the
// list's slot 0, the rest come in another order.
template <class Sink>
void eachChain(const Chain& c, uint64_t kings, uint64_t promotion, const Koefs& koefs, Sink& sink) {
    Chain next[4];
    int n = continuations(c, kings, promotion, koefs, next);
    // A start chain has captured nothing, so a piece without a capture reports no move.
    if (n == 0 && c.captured) sink(c.score);
    for (int i = 0; i < n; ++i) eachChain(next[i], kings, promotion, koefs, sink);
}

}  // namespace

void generateMoves(const Pos& pos, int side, const Rules& rules, std::vector<FastMove>& out,
                   Paths paths) {
    uint64_t own = pos.side(side), opp = pos.side(otherSide(side));
    uint64_t occupied = own | opp;
    auto add = [&](int from, int to, uint64_t captured, bool king, uint32_t score) {
        out.push_back(
            {captured, score, static_cast<uint8_t>(from), static_cast<uint8_t>(to), king});
    };
    uint64_t promotion = promotionRow(side);
    const Koefs koefs(rules);
    if (rules.capturedLeaveAfterMove) {
        // A true return ends generation, so plain moves never follow captures. Only this branch
        // reads paths; the other lists every chain.
        if (officialCaptures(pos, side, rules, paths, out)) return;
    } else if (uint64_t pieces = capturers(own & ~pos.kings, own & pos.kings, opp, occupied)) {
        Chain first[OrderedChains::kMaxHops];
        int count = 0;
        for (uint64_t p = pieces; p; p &= p - 1) {
            int sq = std::countr_zero(p);
            Chain start{opp,
                        0,
                        own & ~bit(sq),
                        0,
                        static_cast<uint8_t>(sq),
                        static_cast<uint8_t>(sq),
                        (pos.kings & bit(sq)) != 0};
            // The first hops of all pieces are gathered into one level, so its ordering spans
            // pieces: each first hop's first chain comes before any hop's second one.
            count += continuations(start, pos.kings, promotion, koefs, first + count);
        }
        OrderedChains{pos.kings, promotion, koefs, out, {}}.level(first, count);
        return;
    }
    for (uint64_t p = own; p; p &= p - 1) {
        int sq = std::countr_zero(p);
        if (pos.kings & bit(sq)) {
            for (int d = 0; d < 4; ++d) {
                for (int t = sq; kTables.canStep[d] & bit(t);) {
                    t += kDelta[d];
                    if (occupied & bit(t)) break;
                    add(sq, t, 0, true, 0);
                }
            }
            continue;
        }
        for (int which = 0; which < 2; ++which) {
            int d = forwardDir(side, which);
            if (!(kTables.canStep[d] & bit(sq))) continue;
            int t = sq + kDelta[d];
            if (occupied & bit(t)) continue;
            bool promotes = (promotion & bit(t)) != 0;
            add(sq, t, 0, promotes, promotes ? koefs.promote : 0);
        }
    }
}

MoveSummary summarizeMoves(const Pos& pos, int side, const Rules& rules,
                           std::vector<FastMove>& scratch) {
    uint64_t own = pos.side(side), opp = pos.side(otherSide(side));
    uint64_t occupied = own | opp;
    uint64_t men = own & ~pos.kings, kingSet = own & pos.kings;
    MoveSummary summary;
    BestValue best;
    const Koefs koefs(rules);
    if (rules.capturedLeaveAfterMove) {
        // The count below is scratch.size(), so entries left by an earlier call have to go first.
        scratch.clear();
        if (officialCaptures(pos, side, rules, Paths::Distinct, scratch)) {
            for (const FastMove& move : scratch) best.add(static_cast<int32_t>(move.score));
            summary.count = static_cast<uint32_t>(scratch.size());
            summary.value = best.value();
            return summary;
        }
    } else if (uint64_t pieces = capturers(men, kingSet, opp, occupied)) {
        auto add = [&](uint32_t score) {
            ++summary.count;
            best.add(static_cast<int32_t>(score));
        };
        // Pieces are visited in the same ascending order as in generateMoves, so the first score
        // to reach best is that of slot 0.
        for (uint64_t p = pieces; p; p &= p - 1) {
            int sq = std::countr_zero(p);
            Chain start{opp,
                        0,
                        own & ~bit(sq),
                        0,
                        static_cast<uint8_t>(sq),
                        static_cast<uint8_t>(sq),
                        (pos.kings & bit(sq)) != 0};
            eachChain(start, pos.kings, promotionRow(side), koefs, add);
        }
        summary.value = best.value();
        return summary;
    }
    // Plain moves score 0, or the promotion bonus for a man reaching its last
    // row; best() picks the larger of the two kinds present.
    uint64_t empty = kTables.dark & ~occupied, promotion = promotionRow(side);
    uint64_t plainTargets = 0;
    bool promotes = false;
    for (int which = 0; which < 2; ++which) {
        int d = forwardDir(side, which);
        // In one direction different men reach different squares, so each target bit is one move.
        // The directions must be counted apart: men on c3 and e3 both reach d4, which is two moves
        // but would be one bit in a merged mask.
        uint64_t targets = shiftBy(men & kTables.canStep[d], kDelta[d]) & empty;
        summary.count += std::popcount(targets);
        promotes |= (targets & promotion) != 0;
        plainTargets |= targets & ~promotion;
    }
    bool plain = plainTargets != 0;
    for (uint64_t k = kingSet; k; k &= k - 1) {
        int sq = std::countr_zero(k);
        for (int d = 0; d < 4; ++d) {
            for (int t = sq; kTables.canStep[d] & bit(t);) {
                t += kDelta[d];
                if (occupied & bit(t)) break;
                ++summary.count;
                plain = true;
            }
        }
    }
    // One entry per kind gives the same value as one per move: moves of a kind score alike, and 0
    // is above the floor of -100000, so order has no effect. With no moves at all, count and value
    // are both 0.
    if (plain) best.add(0);
    if (promotes) best.add(static_cast<int32_t>(koefs.promote));
    summary.value = best.value();
    return summary;
}

uint32_t countMoves(const Pos& pos, int side, const Rules& rules, Paths paths,
                    std::vector<FastMove>& scratch) {
    uint64_t own = pos.side(side), opp = pos.side(otherSide(side));
    uint64_t occupied = own | opp;
    uint64_t men = own & ~pos.kings, kingSet = own & pos.kings;
    uint32_t count = 0;
    if (rules.capturedLeaveAfterMove) {
        scratch.clear();
        if (officialCaptures(pos, side, rules, paths, scratch))
            return static_cast<uint32_t>(scratch.size());
    } else if (uint64_t pieces = capturers(men, kingSet, opp, occupied)) {
        auto add = [&](uint32_t) { ++count; };
        for (uint64_t p = pieces; p; p &= p - 1) {
            int sq = std::countr_zero(p);
            Chain start{opp,
                        0,
                        own & ~bit(sq),
                        0,
                        static_cast<uint8_t>(sq),
                        static_cast<uint8_t>(sq),
                        (pos.kings & bit(sq)) != 0};
            eachChain(start, pos.kings, promotionRow(side), Koefs(rules), add);
        }
        return count;
    }
    uint64_t empty = kTables.dark & ~occupied;
    for (int which = 0; which < 2; ++which) {
        int d = forwardDir(side, which);
        count += std::popcount(shiftBy(men & kTables.canStep[d], kDelta[d]) & empty);
    }
    for (uint64_t k = kingSet; k; k &= k - 1) {
        int sq = std::countr_zero(k);
        // canStep is tested before the next square is looked up, so bit() is given only squares on
        // the board.
        for (int d = 0; d < 4; ++d)
            for (int t = sq; (kTables.canStep[d] & bit(t)) && !(occupied & bit(t + kDelta[d]));)
                t += kDelta[d], ++count;
    }
    return count;
}

}  // namespace shashki::fast
