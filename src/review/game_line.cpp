#include "review/game_line.h"

#include "master/movegen.h"
#include "master/notation.h"
#include "pdn/replay.h"
#include "rules/make.h"

namespace shashki::review {

Path pathOf(const CMove& move) {
    Path path;
    for (pdn::SquareRef square : pdn::chainSquares(move))
        path.push_back(cellIndex(square.col, square.row));
    return path;
}

int sideAfterMove(const Board& board, int mover, const Rules& rules) {
    int next = mover == SIDE_LOWER ? SIDE_UPPER : SIDE_LOWER;
    // Only the house rules let a blocked side pass; a side without pieces
    // has lost either way.
    if (rules.blockedSideLoses) return next;
    bool nextHasPieces = false;
    for (int cell : board) nextHasPieces |= sideOf(cell) == next;
    if (!nextHasPieces) return next;
    auto hasMoves = [&](int side) {
        CMoves list;
        pdn::listLegalMoves(board, side, rules, list);
        return !list.empty();
    };
    if (!hasMoves(next) && hasMoves(mover)) return mover;
    return next;
}

GameLine lineOfHistory(const Board& start, int startSide, const std::vector<const CMove*>& moves,
                       const Rules& rules) {
    Board board = start;
    int side = startSide;
    for (const CMove* move : moves) {
        int mover = sideOf(board[cellIndex(move->fromCol, move->fromRow)]);
        doMove(board, *move);
        side = sideAfterMove(board, mover, rules);
    }
    return lineOf(pdn::Position{start, startSide, 1}, moves, rules, side);
}

GameLine lineOf(const pdn::Position& start, const std::vector<const CMove*>& moves,
                const Rules& rules, int sideAfter) {
    GameLine line;
    Board board = start.board;
    for (const CMove* move : moves) {
        // A side that could not move passed: the mover is read off the board.
        int side = sideOf(board[cellIndex(move->fromCol, move->fromRow)]);
        line.positions.push_back(master::Position{board, side, rules});
        line.moves.push_back(pathOf(*move));
        doMove(board, *move);
    }
    line.positions.push_back(master::Position{board, sideAfter, rules});
    if (moves.empty()) line.positions.back().sideToMove = start.sideToMove;
    return line;
}

std::string lineText(const master::Position& position, const std::vector<Path>& line) {
    // A capture's path alone does not say it captures (a king's hops may be
    // one square long), so each move is found among the legal ones.
    std::string text;
    master::Pos pos = master::toPos(position.board, position.sideToMove);
    for (const Path& path : line) {
        master::MoveList list;
        master::generateMoves(pos, position.rules, list);
        if (list.count == 0) {
            // A blocked side passes under the house rules.
            pos.stm ^= 1;
            master::generateMoves(pos, position.rules, list);
        }
        const master::Move* found = nullptr;
        for (const master::Move& m : list)
            if (master::movePath(m) == path) found = &m;
        if (!found) break;
        if (!text.empty()) text += ' ';
        text += master::moveText(*found);
        pos = master::makeMove(pos, *found);
    }
    return text;
}

}  // namespace shashki::review
