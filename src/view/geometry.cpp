#include "view/geometry.h"

namespace shashki::view {

namespace {

// Floor division, so pixels left of or above the board stay off it.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int BoardGeometry::scaled(int classic) const { return floorDiv(classic * cell_, kClassicCell); }

int BoardGeometry::left(int col, int /*row*/) const { return cell_ * (turned_ ? 7 - col : col); }

int BoardGeometry::top(int /*col*/, int row) const { return cell_ * (turned_ ? 7 - row : row); }

std::optional<Square> BoardGeometry::squareAt(int x, int y) const {
    const int across = floorDiv(x, cell_), down = floorDiv(y, cell_);
    if (across < 0 || across > 7 || down < 0 || down > 7) return std::nullopt;
    return turned_ ? Square{7 - across, 7 - down} : Square{across, down};
}

}  // namespace shashki::view
