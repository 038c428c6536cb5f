#pragma once
// Squares and positions of PDN. White is the game's lower side, Black its
// upper side. Squares are written algebraically ("a1" is the bottom-left
// square, column 0 and row 7 of the board) or as numbers 1..32 in the
// Russian numbering: 1 = a1, 2 = c1, 3 = e1, 4 = g1, 5 = b2, ... 32 = h8,
// row by row from White's side, left to right.
//
// A FEN is "TURN:WPIECES:BPIECES", TURN "W" or "B", each piece list a colour
// letter followed by squares separated by commas, a king with a 'K' before
// its square, numbers also as ranges ("W21-32"): "W:Wa1,c3,Kd4:Bb8,f6".

#include <optional>
#include <string>
#include <string_view>

#include "rules/board.h"

namespace shashki::pdn {

struct SquareRef {
    int col;
    int row;
};

// "c3", "C3" or "10"; nothing for anything else or a light square.
std::optional<SquareRef> parseSquare(std::string_view text);
std::string algebraicName(int col, int row);  // "c3"
int squareNumber(int col, int row);           // 1..32 on a dark square
SquareRef squareOfNumber(int number);         // number 1..32

struct Position {
    Board board{};
    int sideToMove = SIDE_LOWER;
    int moveNumber = 1;  // the number of the first move, from an "F" field
};

Position startPosition();

// Why play cannot start from a position (rules/possible.h), in English;
// nothing when it can.
std::optional<std::string> positionProblem(const Board& board);

// The position, or the reason why the text is not a FEN of a possible one.
struct FenResult {
    std::optional<Position> position;
    std::string error;
};
FenResult parseFen(std::string_view text);

std::string writeFen(const Board& board, int sideToMove, bool numeric = false);

}  // namespace shashki::pdn
