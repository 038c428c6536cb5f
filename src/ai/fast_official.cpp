#include "ai/fast_official.h"

#include <bit>

namespace shashki::fast {

namespace {

class OfficialWalk {
  public:
    OfficialWalk(const Pos& pos, int side, const Rules& rules, Paths paths,
                 std::vector<FastMove>& out)
        : kings_(pos.kings),
          opp_(pos.side(otherSide(side))),
          promotion_(promotionRow(side)),
          eatMan_(unsignedKoef(rules.eatMan)),
          eatKing_(unsignedKoef(rules.eatKing)),
          promote_(unsignedKoef(rules.becomeKing)),
          paths_(paths),
          out_(out) {
        own_ = pos.side(side);
    }

    void fromPiece(int sq) {
        origin_ = static_cast<uint8_t>(sq);
        // The piece has left its square: it is free for the rest of the path.
        free_ = kTables.dark & ~((own_ & ~bit(sq)) | opp_);
        taken_ = 0;
        follow(sq, (kings_ & bit(sq)) != 0, 0);
    }

  private:
    // The piece taken capturing from `sq` along d, or -1; `landings` gets
    // the free squares beyond it (only the first one for a man).
    int target(int sq, int d, bool king, uint64_t& landings) const {
        int t = sq;
        if (!(kTables.canStep[d] & bit(t))) return -1;
        t += kDelta[d];
        if (king)
            while ((free_ & bit(t)) && (kTables.canStep[d] & bit(t))) t += kDelta[d];
        if (!(opp_ & ~taken_ & bit(t)) || !(kTables.canStep[d] & bit(t))) return -1;
        landings = 0;
        for (int l = t; kTables.canStep[d] & bit(l);) {
            l += kDelta[d];
            if (!(free_ & bit(l))) break;
            landings |= bit(l);
            if (!king) break;
        }
        return landings ? t : -1;
    }

    bool canCapture(int sq, bool king) const {
        uint64_t landings;
        for (int d = 0; d < 4; ++d)
            if (target(sq, d, king, landings) >= 0) return true;
        return false;
    }

    void follow(int sq, bool king, uint32_t score) {
        bool any = false;
        for (int d = 0; d < 4; ++d) {
            uint64_t landings;
            int victim = target(sq, d, king, landings);
            if (victim < 0) continue;
            any = true;
            taken_ |= bit(victim);
            uint32_t hop = (kings_ & bit(victim)) ? eatKing_ : eatMan_;
            uint64_t continuing = 0;
            if (king)
                for (uint64_t l = landings; l; l &= l - 1)
                    if (canCapture(std::countr_zero(l), true)) continuing |= l & -l;
            uint64_t chosen = continuing ? continuing : landings;
            // Nearest first: along a direction of growing index that is the
            // lowest bit, otherwise the highest.
            while (chosen) {
                int l = kDelta[d] > 0 ? std::countr_zero(chosen) : 63 - std::countl_zero(chosen);
                chosen &= ~bit(l);
                bool crowned = !king && (promotion_ & bit(l));
                follow(l, king || crowned, score + hop + (crowned ? promote_ : 0));
            }
            taken_ &= ~bit(victim);
        }
        if (!any && taken_) emit(sq, king, score);
    }

    void emit(int to, bool king, uint32_t score) {
        if (paths_ == Paths::Distinct) {
            for (size_t i = first_; i < out_.size(); ++i)
                if (out_[i].from == origin_ && out_[i].to == to && out_[i].captured == taken_)
                    return;
        }
        out_.push_back({taken_, score, origin_, static_cast<uint8_t>(to), king});
    }

    uint64_t kings_, opp_, own_ = 0, promotion_;
    uint32_t eatMan_, eatKing_, promote_;
    Paths paths_;
    std::vector<FastMove>& out_;
    size_t first_ = out_.size();
    uint64_t free_ = 0, taken_ = 0;
    uint8_t origin_ = 0;
};

}  // namespace

bool officialCaptures(const Pos& pos, int side, const Rules& rules, Paths paths,
                      std::vector<FastMove>& out) {
    size_t before = out.size();
    OfficialWalk walk(pos, side, rules, paths, out);
    for (uint64_t p = pos.side(side); p; p &= p - 1) walk.fromPiece(std::countr_zero(p));
    return out.size() != before;
}

}  // namespace shashki::fast
