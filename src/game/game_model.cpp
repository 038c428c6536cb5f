#include "game/game_model.h"

#include "rules/generate.h"
#include "rules/make.h"

namespace shashki {

bool GameModel::gameInProgress() const {
    return moveList_.count() > 0 && phase_ != Phase::Decided && !isOver();
}

std::string GameModel::caption() const {
    return rules_.variant == GAME_STANDARD ? "Шашки" : "Поддавки";
}

Board GameModel::startBoard() const {
    Board board = board_;
    for (int i = moveList_.current(); i >= 0; --i) undoMove(board, *moveList_.entry(i));
    return board;
}

int GameModel::startSide() const {
    if (setupMode()) return setupSide_;
    if (moveList_.count() == 0) return sideToMove_;
    const CMove& first = *moveList_.entry(0);
    int side = sideOf(startBoard()[cellIndex(first.fromCol, first.fromRow)]);
    return side == SIDE_NONE ? SIDE_LOWER : side;
}

bool GameModel::sideHasNoMoves(int side) const {
    CMoves list;
    generateForSide(board_, list, side, rules_);
    return list.empty();
}

int GameModel::sideToMoveInHistory() const {
    int side = sideAfterHistory();
    // A side that cannot move has passed its turn back.
    if (sideHasNoMoves(side) && !sideHasNoMoves(otherSide(side))) side = otherSide(side);
    return side;
}

int GameModel::sideAfterHistory() const {
    int side = emptyHistorySide_;
    const int current = moveList_.current();
    if (current >= 0) {
        const CMove* last = moveList_.entry(current)->lastHop();
        side = otherSide(sideOf(board_[cellIndex(last->toCol, last->toRow)]));
    } else if (moveList_.count() > 0) {
        const CMove* first = moveList_.entry(0);
        const int code = board_[cellIndex(first->fromCol, first->fromRow)];
        if (sideOf(code) != SIDE_NONE) side = sideOf(code);
    }
    return side;
}

}  // namespace shashki
