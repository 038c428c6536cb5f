/*
 * Builds a fixed set of named draughts positions, each with its side to move and game type. All
 * boards but the first are spelled out as square and piece pairs that boardWith turns into a
 * Board, while the opening is reached by playing one move from the start position. The list is
 * made on the first call to benchPositions and shared by later ones, so a misspelt square surfaces
 * as an exception from that call.
 */
#include "ai/bench_positions.h"

#include <stdexcept>
#include <string>

#include "rules/make.h"
#include "rules/move.h"

namespace shashki {

Board boardWith(std::initializer_list<Placement> pieces) {
    Board board;
    clearBoard(board);
    for (const Placement& p : pieces) {
        int col = p.square[0] - 'a';
        // Rows count down from the eighth rank, so "c3" gives column 2 and row 5. A string of one
        // letter gives row 56, which onBoard rejects before the third character is read.
        int row = 8 - (p.square[1] - '0');
        // A typo that names a light square would build a board the rules are
        // never given; say so at once rather than let a test pass on it.
        if (!onBoard(col, row) || !isDarkSquare(col, row) || p.square[2] != '\0')
            throw std::invalid_argument(std::string("not a dark square: ") + p.square);
        // The piece code is stored unchecked, and a square named twice keeps the later piece.
        board[cellIndex(col, row)] = p.code;
    }
    return board;
}

namespace {

Board startAfterOneMove() {
    Board board;
    setStartPosition(board);
    // This is c3 to d4: column 2, row 5 to column 3, row 4. Lower has then used its turn, so the
    // list pairs this board with SIDE_UPPER.
    CMove c3d4(2, 5, 3, 4, 0, 0, 0, false, nullptr, CELL_EMPTY, false);
    doMove(board, c3d4);
    return board;
}

constexpr int M = MAN_LOWER, U = MAN_UPPER, K = KING_LOWER, Q = KING_UPPER;

}  // namespace

const std::vector<BenchPosition>& benchPositions() {
    // A static local is initialised once, even with several threads calling, and the returned
    // reference stays good until the program shuts down. If boardWith throws here, the next call
    // builds the list again.
    static const std::vector<BenchPosition> positions = {
        {"opening", startAfterOneMove(), SIDE_UPPER, GAME_STANDARD},
        {"middle-1",
         boardWith({{"a1", M},
                    {"c1", M},
                    {"e1", M},
                    {"b2", M},
                    {"f2", M},
                    {"c3", M},
                    {"e3", M},
                    {"g3", M},
                    {"d4", M},
                    {"b6", U},
                    {"d6", U},
                    {"f6", U},
                    {"h6", U},
                    {"a7", U},
                    {"c7", U},
                    {"e7", U},
                    {"g7", U},
                    {"d8", U},
                    {"f8", U}}),
         SIDE_UPPER, GAME_STANDARD},
        {"middle-2",
         boardWith({{"a1", M}, {"e1", M}, {"g1", M}, {"d2", M}, {"h2", M}, {"a3", M}, {"e3", M},
                    {"b4", M}, {"f4", M}, {"h4", M}, {"c5", U}, {"g5", U}, {"b6", U}, {"d6", U},
                    {"h6", U}, {"a7", U}, {"e7", U}, {"g7", U}, {"b8", U}, {"h8", U}}),
         SIDE_UPPER, GAME_STANDARD},
        {"kings",
         boardWith({{"a1", K},
                    {"h2", K},
                    {"c3", M},
                    {"e3", M},
                    {"g3", M},
                    {"b6", U},
                    {"d6", U},
                    {"f6", U},
                    {"b8", Q},
                    {"g7", Q}}),
         SIDE_UPPER, GAME_STANDARD},
        {"giveaway",
         boardWith({{"a1", M},
                    {"c1", M},
                    {"g1", M},
                    {"b2", M},
                    {"d2", M},
                    {"h2", M},
                    {"c3", M},
                    {"e3", M},
                    {"f4", M},
                    {"c5", U},
                    {"b6", U},
                    {"f6", U},
                    {"h6", U},
                    {"a7", U},
                    {"e7", U},
                    {"g7", U},
                    {"b8", U},
                    {"d8", U},
                    {"h8", U}}),
         SIDE_UPPER, GAME_GIVEAWAY},
        // Lower opens with a five-piece capture that branches two ways (C1+E3+G5+E7+C5+E3
        // and C1+E3+C5+E7+G5+E3) beside two single ones.
        {"long-captures",
         boardWith({{"a1", M}, {"c1", M}, {"e1", M}, {"g1", M}, {"b2", M}, {"h2", M}, {"a3", M},
                    {"g3", M}, {"d2", U}, {"d4", U}, {"f4", U}, {"b6", U}, {"d6", U}, {"f6", U},
                    {"h6", U}, {"a7", U}, {"c7", U}, {"g7", U}, {"b8", U}, {"h8", U}}),
         SIDE_LOWER, GAME_STANDARD},
    };
    return positions;
}

}  // namespace shashki
