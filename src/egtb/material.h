#pragma once
// Endgame positions by material class. A class is the number of men and
// kings of the side to move and of its opponent; every position is stored
// with the lower side to move, and one with the upper side to move is first
// turned half round (the board rotated 180 degrees, the colours swapped),
// which the rules cannot tell apart: the rotated men still move towards the
// far side.
//
// Within a class a position is numbered by four independent ranks, one per
// group of pieces (the mover's men, its kings, the opponent's men, its
// kings), each the rank of the group's squares among the squares the group
// may stand on. Groups that overlap give numbers of no position; they are
// few and cost a byte each, while the plain product keeps numbering and
// unnumbering a few table look-ups.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "master/bitboard.h"

namespace shashki::egtb {

using master::Pos;

// The most pieces a class may hold: four of one kind against one.
constexpr int kMaxGroup = 4;

struct Material {
    int ownMen = 0;
    int ownKings = 0;
    int oppMen = 0;
    int oppKings = 0;

    int pieces() const { return ownMen + ownKings + oppMen + oppKings; }
    int men() const { return ownMen + oppMen; }
    // The class seen from the other side: where a plain move leads.
    Material swapped() const { return {oppMen, oppKings, ownMen, ownKings}; }
    // Four digits, the mover's men and kings then the opponent's: "2101".
    std::string name() const;
    // A small number unique to the class, for lookups.
    int key() const { return ((ownMen * 5 + ownKings) * 5 + oppMen) * 5 + oppKings; }
    bool operator==(const Material&) const = default;
};

constexpr int kMaterialKeys = 5 * 5 * 5 * 5;

// Every class of `pieces` pieces or fewer with a piece on each side, in an
// order in which every class comes after every class its captures and
// crownings lead to (fewer pieces first, then fewer men). A class and its
// swapped class are neighbours.
std::vector<Material> materialsUpTo(int pieces);

// The position with the lower side to move that stands for `pos` (itself
// when the lower side is to move).
Pos normalized(const Pos& pos);
// The class of a position with the lower side (index 0) to move.
Material materialOf(const Pos& pos);

class Indexer {
  public:
    explicit Indexer(const Material& material);
    const Material& material() const { return material_; }
    // Numbers 0 .. size()-1, valid or not.
    uint64_t size() const { return size_; }
    // The number of a position of this class with the lower side to move.
    uint64_t index(const Pos& pos) const;
    // The position numbered `index`; false when the groups overlap.
    bool position(uint64_t index, Pos& pos) const;

  private:
    Material material_;
    std::array<int, 4> counts_{};  // pieces per group
    std::array<uint64_t, 4> sizes_{};
    uint64_t size_ = 1;
};

}  // namespace shashki::egtb
