#include "record/history_check.h"

#include "rules/generate.h"
#include "rules/make.h"

namespace shashki {

namespace {

constexpr int MAX_PIECES_PER_SIDE = 12;

// The hops `side` may play on `board`. Under the house rules both variants
// move alike; they differ only in who wins. A rule set this build cannot
// generate allows nothing, so no history is accepted unchecked.
void legalHops(const Board& board, CMoves& list, int side, GameType variant, RuleSet rules) {
    list.destroyAll();
    if (rules != RuleSet::House) return;
    if (variant != GAME_STANDARD && variant != GAME_GIVEAWAY) return;
    generateForSide(board, list, side);
}

bool sameHop(const CMove& a, const CMove& b) {
    return a.fromCol == b.fromCol && a.fromRow == b.fromRow && a.toCol == b.toCol &&
           a.toRow == b.toRow && a.capturedCol == b.capturedCol &&
           (a.capturedCol == 0 || (a.capturedRow == b.capturedRow && a.capturedCode == b.capturedCode)) &&
           a.isCapture == b.isCapture && a.isPromotion == b.isPromotion;
}

bool piecesFit(const Board& board) {
    int lower = 0, upper = 0;
    for (int32_t cell : board) {
        if (sideOf(cell) == SIDE_LOWER) ++lower;
        if (sideOf(cell) == SIDE_UPPER) ++upper;
    }
    return lower <= MAX_PIECES_PER_SIDE && upper <= MAX_PIECES_PER_SIDE;
}

// Plays `hop` on `board` when it is legal there; false otherwise.
bool playLegalHop(Board& board, const CMove& hop, GameType variant, RuleSet rules) {
    const int side = sideOf(board[cellIndex(hop.fromCol, hop.fromRow)]);
    if (side == SIDE_NONE) return false;
    CMoves list;
    legalHops(board, list, side, variant, rules);
    const CMove* legal = list.find(hop.fromCol, hop.fromRow, hop.toCol, hop.toRow);
    if (!legal || !sameHop(*legal, hop)) return false;
    doHop(board, hop);
    return true;
}

}  // namespace

bool historyFitsBoard(const Board& board, const CMoveList& list, GameType variant, RuleSet rules) {
    if (!isValidBoard(board)) return false;
    const int current = list.current();
    if (current < -1 || current >= list.count()) return false;
    Board replay = board;
    for (int i = current; i >= 0; --i) undoMove(replay, *list.entry(i));
    if (!isValidBoard(replay) || !piecesFit(replay)) return false;
    for (int i = 0; i < list.count(); ++i) {
        for (const CMove* hop = list.entry(i); hop; hop = hop->next.get())
            if (!playLegalHop(replay, *hop, variant, rules)) return false;
        if (i == current && replay != board) return false;
    }
    // With current -1 nothing was taken back: the board is the start itself.
    return true;
}

}  // namespace shashki
