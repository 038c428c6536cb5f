#pragma once
// What the board aids mark on the board, as plain data: the game works it
// out, the scene draws it (view/overlay.h) at whatever cell size the board
// has. Squares are the board's own (column 0 left, row 0 top as the ivory
// player sees it); the scene's geometry places them on a turned board.

#include <vector>

namespace shashki {

struct MarkedSquare {
    int col = 0;
    int row = 0;
    bool operator==(const MarkedSquare&) const = default;
};

struct BoardOverlay {
    // The last move: the square it started on, then every landing square in
    // order, so consecutive squares are the legs of its path.
    std::vector<MarkedSquare> lastMove;
    // The squares of the pieces the last move captured.
    std::vector<MarkedSquare> captured;
    // Pieces that must capture, shown after a piece that cannot was picked.
    std::vector<MarkedSquare> mustCapture;
    // Where the selected piece may land next.
    std::vector<MarkedSquare> targets;
    // A suggested move's squares (from, then landings).
    std::vector<MarkedSquare> hint;
    // The analysis's best move (from, then landings), drawn as an arrow.
    std::vector<MarkedSquare> arrow;

    bool operator==(const BoardOverlay&) const = default;

    bool empty() const {
        return lastMove.empty() && captured.empty() && mustCapture.empty() && targets.empty() &&
               hint.empty() && arrow.empty();
    }
};

}  // namespace shashki
