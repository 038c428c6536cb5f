/*
 * Checks a set-up in two stages and returns at the first fault: each square by itself, then the
 * piece totals gathered on the way. A fault on a square therefore hides a wrong total, and the
 * totals are compared only once every cell holds a code its square may have.
 */
#include "rules/possible.h"

namespace shashki {

std::optional<PositionFault> positionFault(const Board& board) {
    using Kind = PositionFault::Kind;
    int pieces[2] = {0, 0};  // lower, upper
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            const int code = board[cellIndex(col, row)];
            auto at = [&](Kind kind, int side = SIDE_NONE) {
                return PositionFault{kind, col, row, side, 0};
            };
            if (code < CELL_LIGHT || code > KING_UPPER) return at(Kind::UnknownCode);
            if (!isDarkSquare(col, row)) {
                if (code != CELL_LIGHT) return at(Kind::PieceOnLightSquare);
                continue;
            }
            if (code == CELL_LIGHT) return at(Kind::DarkMarkedLight);
            // Lower men promote on row 0, upper men on row 7.
            if ((code == MAN_LOWER && row == 0) || (code == MAN_UPPER && row == 7))
                return at(Kind::ManOnPromotionRow, sideOf(code));
            if (isLowerPiece(code)) ++pieces[0];
            if (isUpperPiece(code)) ++pieces[1];
        }
    // Both sides are tested for too many pieces before either is tested for none: 13 upper pieces
    // against no lower ones give TooManyPieces for the upper side.
    const int sides[2] = {SIDE_LOWER, SIDE_UPPER};
    for (int s = 0; s < 2; ++s)
        if (pieces[s] > MAX_PIECES_PER_SIDE)
            return PositionFault{Kind::TooManyPieces, -1, -1, sides[s], pieces[s]};
    for (int s = 0; s < 2; ++s)
        if (pieces[s] == 0) return PositionFault{Kind::NoPieces, -1, -1, sides[s], 0};
    return std::nullopt;
}

}  // namespace shashki
