#pragma once
// What the board's input looks like to the game: the selection marker, the
// result of a click, and the caption of a square under the pointer.

#include <optional>
#include <string>

#include "record/notation.h"

namespace shashki {

// Selection marker and input state of the board.
struct Select {
    bool canStartMove = false;  // a new move may be started
    bool hasSelection = false;  // (col, row) is selected and the marker shows
    bool inputEnabled = false;  // clicks on the board are handled
    int col = 0;
    int row = 0;
};

// The caption of the square under the pointer: "A:1" .. "H:8" for a dark
// square of the board, "-" for a light one or none.
std::string squareCaption(std::optional<Square> square);

// What a click on the board did.
enum class ClickResult { Ignored, Refused, Selected, Hopped };

}  // namespace shashki
