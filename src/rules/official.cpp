#include "rules/official.h"

#include <array>
#include <cstdint>
#include <vector>

#include "rules/generate.h"

namespace shashki {

namespace {

constexpr int kDirections[4][2] = {{+1, +1}, {-1, +1}, {+1, -1}, {-1, -1}};

struct Hop {
    int from, to, captured;
    bool promotes;
};

// One walk over the capture paths of one side. Captured pieces stay on the
// board while a path is followed; `taken` marks them so that they are never
// jumped again and still block the way.
class CaptureWalk {
  public:
    CaptureWalk(const Board& board, CMoves& list, int side, const Rules& rules, Paths paths)
        : board_(board), list_(list), side_(side), rules_(rules), paths_(paths) {}

    // Lists the captures of the piece on `square`; true if it has any.
    bool fromPiece(int square) {
        origin_ = square;
        taken_ = 0;
        depth_ = 0;
        int before = list_.count();
        follow(square, board_[square] == KING_LOWER || board_[square] == KING_UPPER);
        return list_.count() != before;
    }

  private:
    static int col(int sq) { return sq / 8; }
    static int row(int sq) { return sq % 8; }

    // Free for the moving piece: an empty square, or the one it started from.
    bool isFree(int c, int r) const {
        int sq = cellIndex(c, r);
        return sq == origin_ || board_[sq] == CELL_EMPTY;
    }
    bool canTake(int c, int r) const {
        int sq = cellIndex(c, r);
        return sideOf(board_[sq]) == otherSide(side_) && !(taken_ & (uint64_t{1} << sq));
    }

    // The piece jumped capturing from `sq` along direction d, or -1; `first`
    // and `last` bound the landing squares (one for a man).
    int target(int sq, int d, bool king, int& first, int& last) const {
        int dc = kDirections[d][0], dr = kDirections[d][1];
        int c = col(sq) + dc, r = row(sq) + dr;
        if (king)
            while (onBoard(c, r) && isFree(c, r)) c += dc, r += dr;
        if (!onBoard(c, r) || !canTake(c, r)) return -1;
        int victim = cellIndex(c, r);
        int count = 0;
        for (int lc = c + dc, lr = r + dr; onBoard(lc, lr) && isFree(lc, lr); lc += dc, lr += dr) {
            if (count == 0) first = cellIndex(lc, lr);
            last = cellIndex(lc, lr);
            ++count;
            if (!king) break;
        }
        return count ? victim : -1;
    }

    bool canCapture(int sq, bool king) const {
        int first = 0, last = 0;
        for (int d = 0; d < 4; ++d)
            if (target(sq, d, king, first, last) >= 0) return true;
        return false;
    }

    bool promotes(int sq, bool king) const {
        return !king && row(sq) == (side_ == SIDE_UPPER ? 7 : 0);
    }

    void follow(int sq, bool king) {
        bool any = false;
        for (int d = 0; d < 4; ++d) {
            int first = 0, last = 0;
            int victim = target(sq, d, king, first, last);
            if (victim < 0) continue;
            any = true;
            int step = kDirections[d][0] * 8 + kDirections[d][1];
            taken_ |= uint64_t{1} << victim;
            // A king must stop where the capture can go on, if any such
            // square exists among its landing squares.
            bool mustContinue = false;
            if (king) {
                for (int l = first;; l += step) {
                    if (canCapture(l, true)) mustContinue = true;
                    if (l == last) break;
                }
            }
            for (int l = first;; l += step) {
                bool crowned = promotes(l, king);
                if (!mustContinue || canCapture(l, true)) {
                    path_[depth_++] = {sq, l, victim, crowned};
                    follow(l, king || crowned);
                    --depth_;
                }
                if (l == last) break;
            }
            taken_ &= ~(uint64_t{1} << victim);
        }
        if (!any && depth_ > 0) emit();
    }

    void emit() {
        int to = path_[depth_ - 1].to;
        if (paths_ == Paths::Distinct) {
            for (const Seen& s : seen_)
                if (s.from == origin_ && s.to == to && s.taken == taken_) return;
            seen_.push_back({origin_, to, taken_});
        }
        MovePtr chain;
        for (int i = depth_ - 1; i >= 0; --i) chain = makeHop(path_[i], std::move(chain));
        list_.add(std::move(chain));
    }

    MovePtr makeHop(const Hop& h, MovePtr next) const {
        int code = board_[h.captured];
        bool eatsMan = code == MAN_LOWER || code == MAN_UPPER;
        int32_t score = eatsMan ? rules_.eatMan : rules_.eatKing;
        if (h.promotes) score = wrapAdd(rules_.becomeKing, score);
        return std::make_unique<CMove>(col(h.from), row(h.from), col(h.to), row(h.to),
                                       col(h.captured), row(h.captured), score, true,
                                       std::move(next), code, h.promotes);
    }

    struct Seen {
        int from, to;
        uint64_t taken;
    };

    const Board& board_;
    CMoves& list_;
    int side_;
    const Rules& rules_;
    Paths paths_;
    int origin_ = 0;
    uint64_t taken_ = 0;
    int depth_ = 0;
    // A path takes at most one piece per hop, and the board has 32 dark squares.
    std::array<Hop, 32> path_{};
    std::vector<Seen> seen_;
};

}  // namespace

void generateOfficial(const Board& board, CMoves& list, int side, const Rules& rules, Paths paths) {
    list.destroyAll();
    if (side != SIDE_LOWER && side != SIDE_UPPER) return;
    CaptureWalk walk(board, list, side, rules, paths);
    bool captures = false;
    for (int sq = 0; sq < 64; ++sq)
        if (sideOf(board[sq]) == side && walk.fromPiece(sq)) captures = true;
    if (captures) return;
    // No capture anywhere: the plain moves are the same as under the house
    // rules (men one step forward, kings any distance).
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row)
            if (sideOf(board[cellIndex(col, row)]) == side)
                generateForPiece(board, list, col, row, rules);
}

}  // namespace shashki
