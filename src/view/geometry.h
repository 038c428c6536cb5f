#pragma once
// Squares to pixels and back, for a board of any cell size, possibly drawn
// turned round (the far side nearest the player). Everything the scene puts
// on the board finds its place here, so a click, the pointer and the
// pictures always agree. At the classic 64-pixel cell every length given
// for the 512-pixel board is used as it is; at other sizes it is scaled.

#include <optional>

#include "record/notation.h"
#include "rules/board.h"

namespace shashki::view {

struct Point;

class BoardGeometry {
  public:
    static constexpr int kClassicCell = 64;

    explicit BoardGeometry(int cell = kClassicCell, bool turned = false)
        : cell_(cell), turned_(turned) {}

    int cell() const { return cell_; }
    bool turned() const { return turned_; }
    // Side of the whole board in pixels.
    int size() const { return 8 * cell_; }
    // A length given for the 64-pixel cell, at this cell size (rounded
    // down; exact at 64).
    int scaled(int classic) const;

    // Top-left pixel of the square (col, row) of the Board.
    int left(int col, int row) const;
    int top(int col, int row) const;
    // The board's own square under a pixel, when the pixel is on the board.
    std::optional<Square> squareAt(int x, int y) const;
    // The same geometry, drawn turned or not.
    BoardGeometry turnedTo(bool turned) const { return BoardGeometry(cell_, turned); }

    bool operator==(const BoardGeometry&) const = default;

  private:
    int cell_;
    bool turned_;
};

}  // namespace shashki::view
