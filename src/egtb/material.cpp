#include "egtb/material.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace shashki::egtb {

namespace {

using master::bit;
using master::kTables;

// The squares a group may stand on: the lower side's men (not on row 0,
// where they would be kings), the upper side's men (not on row 7), kings
// (every dark square).
enum SquareSet { kLowerMen = 0, kUpperMen = 1, kKings = 2 };
constexpr SquareSet kGroupSet[4] = {kLowerMen, kKings, kUpperMen, kKings};

uint64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    uint64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    return r;
}

// Ranks of combinations in colexicographic order: the squares of a group,
// as ordinals o0 < o1 < ... in their set, have the rank sum C(o_i, i+1).
struct Combinations {
    std::array<std::array<int, 64>, 3> ordinal{};  // cell -> ordinal, -1 if not in the set
    std::array<std::array<int, 32>, 3> cellOf{};   // ordinal -> cell
    std::array<int, 3> squares{};                  // size of each set
    std::array<std::array<std::vector<uint64_t>, kMaxGroup + 1>, 3> masks;  // rank -> mask
    std::array<std::array<uint64_t, kMaxGroup + 1>, 33> choose{};

    Combinations() {
        for (int n = 0; n <= 32; ++n)
            for (int k = 0; k <= kMaxGroup; ++k) choose[n][k] = binomial(n, k);
        for (int set = 0; set < 3; ++set) {
            ordinal[set].fill(-1);
            int n = 0;
            for (int sq = 0; sq < 64; ++sq) {
                if (!(kTables.dark & bit(sq))) continue;
                if (set == kLowerMen && (kTables.promotion[0] & bit(sq))) continue;
                if (set == kUpperMen && (kTables.promotion[1] & bit(sq))) continue;
                ordinal[set][sq] = n;
                cellOf[set][n++] = sq;
            }
            squares[set] = n;
            for (int k = 0; k <= kMaxGroup; ++k) {
                masks[set][k].resize(choose[n][k]);
                fill(set, k, 0, 0, 0);
            }
        }
    }

    void fill(int set, int k, int from, uint64_t mask, uint64_t rank) {
        int have = std::popcount(mask);
        if (have == k) {
            masks[set][k][rank] = mask;
            return;
        }
        for (int o = from; o < squares[set]; ++o)
            fill(set, k, o + 1, mask | bit(cellOf[set][o]), rank + choose[o][have + 1]);
    }

    uint64_t rank(int set, uint64_t mask) const {
        uint64_t r = 0;
        int i = 0;
        for (; mask; mask &= mask - 1) r += choose[ordinal[set][std::countr_zero(mask)]][++i];
        return r;
    }
};

const Combinations& combinations() {
    static const Combinations table;
    return table;
}

// Cell i of the turned board is cell 63 - i: the bits in reverse order.
uint64_t rotated(uint64_t x) {
    x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
    x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
    x = ((x >> 4) & 0x0f0f0f0f0f0f0f0fULL) | ((x & 0x0f0f0f0f0f0f0f0fULL) << 4);
    return __builtin_bswap64(x);
}

}  // namespace

std::string Material::name() const {
    std::string text;
    for (int n : {ownMen, ownKings, oppMen, oppKings}) text += static_cast<char>('0' + n);
    return text;
}

std::vector<Material> materialsUpTo(int pieces) {
    std::vector<Material> list;
    for (int total = 2; total <= pieces; ++total)
        for (int men = 0; men <= total; ++men)
            for (int ownMen = 0; ownMen <= men; ++ownMen)
                for (int ownKings = 0; ownKings <= total - men; ++ownKings) {
                    Material m{ownMen, ownKings, men - ownMen, total - men - ownKings};
                    if (m.ownMen + m.ownKings == 0 || m.oppMen + m.oppKings == 0) continue;
                    if (std::max({m.ownMen, m.ownKings, m.oppMen, m.oppKings}) > kMaxGroup)
                        continue;
                    list.push_back(m);
                }
    // A class and its swapped one next to each other: the first of a pair
    // is the one whose own group numbers come first.
    std::vector<Material> ordered;
    for (const Material& m : list) {
        if (std::find(ordered.begin(), ordered.end(), m) != ordered.end()) continue;
        ordered.push_back(m);
        if (!(m.swapped() == m)) ordered.push_back(m.swapped());
    }
    return ordered;
}

Pos normalized(const Pos& pos) {
    if (pos.stm == 0) return pos;
    Pos turned;
    turned.pieces[0] = rotated(pos.pieces[1]);
    turned.pieces[1] = rotated(pos.pieces[0]);
    turned.kings = rotated(pos.kings);
    turned.stm = 0;
    return turned;
}

Material materialOf(const Pos& pos) {
    auto count = [](uint64_t m) { return std::popcount(m); };
    return {count(pos.pieces[0] & ~pos.kings), count(pos.pieces[0] & pos.kings),
            count(pos.pieces[1] & ~pos.kings), count(pos.pieces[1] & pos.kings)};
}

Indexer::Indexer(const Material& material) : material_(material) {
    counts_ = {material.ownMen, material.ownKings, material.oppMen, material.oppKings};
    const Combinations& c = combinations();
    for (int g = 0; g < 4; ++g) {
        if (counts_[g] > kMaxGroup) throw std::invalid_argument("too many pieces in one group");
        sizes_[g] = c.choose[c.squares[kGroupSet[g]]][counts_[g]];
        size_ *= sizes_[g];
    }
}

uint64_t Indexer::index(const Pos& pos) const {
    const Combinations& c = combinations();
    uint64_t groups[4] = {pos.pieces[0] & ~pos.kings, pos.pieces[0] & pos.kings,
                          pos.pieces[1] & ~pos.kings, pos.pieces[1] & pos.kings};
    uint64_t index = 0;
    for (int g = 0; g < 4; ++g) index = index * sizes_[g] + c.rank(kGroupSet[g], groups[g]);
    return index;
}

bool Indexer::position(uint64_t index, Pos& pos) const {
    const Combinations& c = combinations();
    uint64_t groups[4];
    for (int g = 3; g >= 0; --g) {
        groups[g] = c.masks[kGroupSet[g]][counts_[g]][index % sizes_[g]];
        index /= sizes_[g];
    }
    uint64_t all = 0;
    for (uint64_t m : groups) {
        if (all & m) return false;
        all |= m;
    }
    pos.pieces[0] = groups[0] | groups[1];
    pos.pieces[1] = groups[2] | groups[3];
    pos.kings = groups[1] | groups[3];
    pos.stm = 0;
    return true;
}

}  // namespace shashki::egtb
