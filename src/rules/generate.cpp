/*
 * Turns a board into a list of moves for one side, by one of two routes chosen in listMoves. On
 * the house route generateForSide scans the squares, generateForPiece picks the generator by cell
 * code, and the generators test geometry and occupancy before createMove fills in a hop's details.
 * Captures found this way are single hops until extendCaptures lengthens them. The list is shared
 * by all pieces of the side, which lets one capture displace quiet moves already listed.
 */
#include "rules/generate.h"

#include <cstdlib>

namespace shashki {

namespace {

bool isEmpty(const Board& board, int col, int row) {
    return board[cellIndex(col, row)] == CELL_EMPTY;
}

bool isOpponent(int code, int ownSide) {
    return ownSide == SIDE_UPPER ? isLowerPiece(code) : isUpperPiece(code);
}

// The four capture directions in the order every generator lists them.
constexpr int kDirections[4][2] = {{+1, +1}, {-1, +1}, {+1, -1}, {-1, -1}};

void addStep(const Board& board, CMoves& list, int col, int row, int dc, int dr, int code,
             const Rules& rules) {
    int tc = col + dc, tr = row + dr;
    if (onBoard(tc, tr) && isEmpty(board, tc, tr))
        list.add(createMove(board, col, row, tc, tr, code, rules));
}

void generateMan(const Board& board, CMoves& list, int col, int row, int code, int forward,
                 const Rules& rules) {
    addStep(board, list, col, row, +1, forward, code, rules);
    addStep(board, list, col, row, -1, forward, code, rules);
    int side = sideOf(code);
    // Captures are tried in all four directions, so a man may take backwards although it steps
    // only along `forward`.
    for (const auto& d : kDirections) {
        int mc = col + d[0], mr = row + d[1];
        int tc = col + 2 * d[0], tr = row + 2 * d[1];
        // Checking the landing square is enough: when it is on the board, the square jumped over
        // is too.
        if (!onBoard(tc, tr)) continue;
        if (isOpponent(board[cellIndex(mc, mr)], side) && isEmpty(board, tc, tr))
            list.add(createMove(board, col, row, tc, tr, code, rules));
    }
}

void generateKing(const Board& board, CMoves& list, int col, int row, int code,
                  const Rules& rules) {
    int side = sideOf(code);
    for (const auto& d : kDirections) {
        for (int dist = 1; dist <= 7; ++dist) {
            int c = col + dist * d[0], r = row + dist * d[1];
            if (!onBoard(c, r) || !isEmpty(board, c, r)) break;
            list.add(createMove(board, col, row, c, r, code, rules));
        }
    }
    // The king flies to the first piece on the diagonal and captures it only
    // when it is an opponent with an empty square right behind it, landing
    // on exactly that square.
    for (const auto& d : kDirections) {
        for (int dist = 1; dist <= 7; ++dist) {
            int c = col + dist * d[0], r = row + dist * d[1];
            int bc = c + d[0], br = r + d[1];
            // A capture needs a square behind the piece, so the scan ends once that square is off
            // the board; this also keeps both lookups below in range.
            if (!onBoard(bc, br)) break;
            int here = board[cellIndex(c, r)];
            bool beyondEmpty = isEmpty(board, bc, br);
            if (isOpponent(here, side) && beyondEmpty) {
                list.add(createMove(board, col, row, bc, br, code, rules));
                break;
            }
            // An empty square lets the scan go on even when the next one is occupied, since that
            // piece is examined on the next step. From (0,7) towards (3,4), distance 2 sees a
            // blocked square beyond and continues; distance 3 finds the opponent and, if (4,3) is
            // empty, lands there.
            if ((here != CELL_EMPTY && !beyondEmpty) || sideOf(here) == side) break;
        }
    }
}

}  // namespace

void generateUpperMan(const Board& board, CMoves& list, int col, int row, const Rules& rules) {
    generateMan(board, list, col, row, MAN_UPPER, +1, rules);
}
void generateLowerMan(const Board& board, CMoves& list, int col, int row, const Rules& rules) {
    generateMan(board, list, col, row, MAN_LOWER, -1, rules);
}
void generateUpperKing(const Board& board, CMoves& list, int col, int row, const Rules& rules) {
    generateKing(board, list, col, row, KING_UPPER, rules);
}
void generateLowerKing(const Board& board, CMoves& list, int col, int row, const Rules& rules) {
    generateKing(board, list, col, row, KING_LOWER, rules);
}

void generateForPiece(const Board& board, CMoves& list, int col, int row, const Rules& rules) {
    switch (board[cellIndex(col, row)]) {
        case MAN_LOWER:
            generateLowerMan(board, list, col, row, rules);
            break;
        case MAN_UPPER:
            generateUpperMan(board, list, col, row, rules);
            break;
        case KING_LOWER:
            generateLowerKing(board, list, col, row, rules);
            break;
        case KING_UPPER:
            generateUpperKing(board, list, col, row, rules);
            break;
        default:
            break;
    }
    // The filter covers the entries of earlier pieces as well. Once one capture is listed, quiet
    // hops already present go, and those of later pieces are removed as they are appended.
    if (list.hasCapture()) list.keepCapturesOnly();
}

void generateForSide(const Board& board, CMoves& list, int side, const Rules& rules) {
    // Emptying happens before the side is checked, so an invalid side yields an empty list rather
    // than stale moves.
    list.destroyAll();
    if (side != SIDE_LOWER && side != SIDE_UPPER) return;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row)
            if (sideOf(board[cellIndex(col, row)]) == side)
                generateForPiece(board, list, col, row, rules);
}

void listMoves(const Board& board, CMoves& list, int side, const Rules& rules, Paths paths) {
    if (rules.capturedLeaveAfterMove) {
        generateOfficial(board, list, side, rules, paths);
        return;
    }
    generateForSide(board, list, side, rules);
    // Chains grow from the finished list of single hops; without a capture in it this returns at
    // once.
    list.extendCaptures(board, rules);
}

// Does not check legality: the caller must already have established that the path and the landing
// square suit the piece. The capture is inferred from the distance and, for a king, from the
// square just before the landing.
MovePtr createMove(const Board& board, int fromCol, int fromRow, int toCol, int toRow, int code,
                   const Rules& rules) {
    auto hop = std::make_unique<CMove>();
    int span = std::abs(toCol - fromCol);
    if (code == MAN_UPPER || code == MAN_LOWER) {
        // A man's hop of any other length comes back as constructed, with no coordinates filled
        // in.
        if (span != 1 && span != 2) return hop;
        int promotionRow = code == MAN_UPPER ? 7 : 0;
        hop->fromCol = fromCol;
        hop->fromRow = fromRow;
        hop->toCol = toCol;
        hop->toRow = toRow;
        if (toRow == promotionRow) {
            hop->isPromotion = true;
            hop->score = rules.becomeKing;
        }
        if (span == 2) {
            // The midpoint is the captured square: (2,3) to (4,5) gives (3,4).
            int mc = (fromCol + toCol) / 2, mr = (fromRow + toRow) / 2;
            int enemyMan = code == MAN_UPPER ? MAN_LOWER : MAN_UPPER;
            bool eatsMan = board[cellIndex(mc, mr)] == enemyMan;
            hop->capturedCol = mc;
            hop->capturedRow = mr;
            // Whatever is not an enemy man is recorded as an enemy king, so an opponent must stand
            // there. undoHop later restores this code.
            hop->capturedCode = eatsMan ? enemyMan : enemyMan + 2;
            // Added rather than assigned, so a capture that ends on the last row scores both
            // becomeKing and eatMan or eatKing.
            hop->score = wrapAdd(hop->score, eatsMan ? rules.eatMan : rules.eatKing);
            hop->isCapture = true;
        }
        return hop;
    }
    if (code == KING_UPPER || code == KING_LOWER) {
        hop->fromCol = fromCol;
        hop->fromRow = fromRow;
        hop->toCol = toCol;
        hop->toRow = toRow;
        int sc = toCol > fromCol ? 1 : -1;
        int sr = toRow > fromRow ? 1 : -1;
        int bc = toCol - sc, br = toRow - sr;
        // On a one-square move (bc, br) is the king's own starting square, which is not empty;
        // without the span test such a step would be taken for a capture.
        if (span == 1 || isEmpty(board, bc, br)) return hop;
        int enemyMan = code == KING_UPPER ? MAN_LOWER : MAN_UPPER;
        bool eatsMan = board[cellIndex(bc, br)] == enemyMan;
        hop->capturedCol = bc;
        hop->capturedRow = br;
        hop->capturedCode = eatsMan ? enemyMan : enemyMan + 2;
        hop->score = eatsMan ? rules.eatMan : rules.eatKing;
        hop->isCapture = true;
        return hop;
    }
    return hop;
}

}  // namespace shashki
