/*
 * Answers questions about the game from its position and history without changing either. Earlier
 * positions are not stored: they are rebuilt on a copy of the board by undoing entries from the
 * current one back, and replayed forward where a middle position is needed. Whose turn it is
 * follows from the colour of the piece an entry moved, with a stored side used when there is no
 * such piece.
 */
#include "game/game_model.h"

#include "rules/generate.h"
#include "rules/make.h"

namespace shashki {

bool GameModel::gameInProgress() const {
    // The count includes entries that were stepped back over, so a game rewound to its start is
    // still in progress.
    return moveList_.count() > 0 && phase_ != Phase::Decided && !isOver();
}

std::string GameModel::caption() const {
    return rules_.variant == GAME_STANDARD ? "Шашки" : "Поддавки";
}

Board GameModel::startBoard() const {
    Board board = board_;
    // Newest first, since each undo expects the position its move left behind.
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
        // The piece that moved stands where its last hop landed, so the opposite colour is next.
        side = otherSide(sideOf(board_[cellIndex(last->toCol, last->toRow)]));
    } else if (moveList_.count() > 0) {
        const CMove* first = moveList_.entry(0);
        const int code = board_[cellIndex(first->fromCol, first->fromRow)];
        // Rewound to the start, the piece about to make the first move still stands on its
        // starting square and tells the side.
        if (sideOf(code) != SIDE_NONE) side = sideOf(code);
    }
    return side;
}

bool GameModel::currentEntryUnfinished() const {
    const int current = moveList_.current();
    if (current < 0) return false;
    const CMove& entry = *moveList_.entry(current);
    if (!entry.isCapture) return false;
    // The entry is held against the moves of the position it was made in:
    // one of them exactly is a whole move, a beginning of one is not.
    Board before = startBoard();
    for (int i = 0; i < current; ++i) doMove(before, *moveList_.entry(i));
    const int side = sideOf(before[cellIndex(entry.fromCol, entry.fromRow)]);
    if (side == SIDE_NONE) return false;
    CMoves list;
    listMoves(before, list, side, rules_, Paths::Every);
    bool beginning = false;
    for (int m = 0; m < list.count(); ++m) {
        const CMove* hop = list.at(m);
        const CMove* made = &entry;
        // Walks both hop chains while they agree. If hops of the entry remain, this candidate
        // differs or is shorter; if both run out, the entry is a whole move and the answer is no
        // at once. If only the candidate has hops left, as with a-b against a-b-c, the entry is a
        // beginning, but a later exact match still overrules it.
        while (hop && made && hop->fromCol == made->fromCol && hop->fromRow == made->fromRow &&
               hop->toCol == made->toCol && hop->toRow == made->toRow) {
            hop = hop->next.get();
            made = made->next.get();
        }
        if (made) continue;
        if (!hop) return false;
        beginning = true;
    }
    return beginning;
}

}  // namespace shashki
