#pragma once
// Fixed positions for timing the search and for the engine's bench: the
// figures they give are comparable from one build to the next.

#include <string>
#include <vector>

#include "rules/board.h"

namespace shashki {

struct BenchPosition {
    std::string name;
    Board board;
    int side;      // side to move
    int gameType;  // GAME_STANDARD or GAME_GIVEAWAY
};

const std::vector<BenchPosition>& benchPositions();

// A board holding only the given pieces, e.g. {{"c3", MAN_LOWER}}; squares
// are named as in the game's notation, and a light or unknown square throws
// std::invalid_argument.
struct Placement {
    const char* square;
    int code;
};
Board boardWith(std::initializer_list<Placement> pieces);

}  // namespace shashki
