#pragma once
// A board as 64 digits, the cell codes in index order (column*8 + row), the
// order in which a saved game stores it.

#include <optional>
#include <string>

#include "rules/board.h"

namespace shashki {

std::string boardToDigits(const Board& board);
// Nothing unless the text is exactly 64 digits 0..5 forming a valid board.
std::optional<Board> boardFromDigits(const std::string& text);

}  // namespace shashki
