#pragma once
// The game's own move notation: "C3:D4" for a plain hop, "C3+E5" for a
// capture, and a chain written as its squares joined by the separators.

#include <optional>
#include <string>
#include <vector>

#include "rules/move.h"

namespace shashki {

std::string moveNotation(const CMove& firstHop);
// "A1" for (0, 7), "H8" for (7, 0).
std::string squareName(int col, int row);

// One of the board's own squares: column 0 left, row 0 top as the ivory
// player sees it.
struct Square {
    int col = 0;
    int row = 0;
    bool operator==(const Square&) const = default;
};
constexpr bool onBoard(Square s) { return s.col >= 0 && s.col < 8 && s.row >= 0 && s.row < 8; }
// Parses a text such as "C3:D4" or "C3+E5+G3" into its squares (at least
// two); nothing when the text is not in that form. The separators are not
// checked against the move: the squares alone name it.
std::optional<std::vector<Square>> parseNotation(const std::string& text);

}  // namespace shashki
