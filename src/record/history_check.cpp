#include "record/history_check.h"

#include <cstddef>
#include <vector>

#include "rules/generate.h"
#include "rules/make.h"
#include "rules/possible.h"

namespace shashki {

namespace {

bool sameHop(const CMove& a, const CMove& b) {
    return a.fromCol == b.fromCol && a.fromRow == b.fromRow && a.toCol == b.toCol &&
           a.toRow == b.toRow && a.capturedCol == b.capturedCol &&
           (a.capturedCol == 0 ||
            (a.capturedRow == b.capturedRow && a.capturedCode == b.capturedCode)) &&
           a.isCapture == b.isCapture && a.isPromotion == b.isPromotion;
}

// The history's hops in order, each with the end of the entry it belongs to.
struct Flat {
    std::vector<const CMove*> hops;
    std::vector<size_t> entryEnd;  // per entry: index after its last hop
};

Flat flatten(const CMoveList& list) {
    Flat flat;
    for (int i = 0; i < list.count(); ++i) {
        for (const CMove* hop = list.entry(i); hop; hop = hop->next.get()) flat.hops.push_back(hop);
        flat.entryEnd.push_back(flat.hops.size());
    }
    return flat;
}

bool endsAnEntry(const Flat& flat, size_t at) {
    for (size_t end : flat.entryEnd)
        if (end == at) return true;
    return false;
}

bool entryEndsInside(const Flat& flat, size_t from, size_t to) {
    for (size_t end : flat.entryEnd)
        if (end > from && end < to) return true;
    return false;
}

// House rules: each hop on its own must be one the side of the moving piece
// may play, hop by hop as the game's own click handler and turn make them
// (each captured piece leaves at once). Both variants move alike.
size_t playHouseHop(Board& board, const Flat& flat, size_t at, const Rules& rules) {
    const CMove& hop = *flat.hops[at];
    const int side = sideOf(board[cellIndex(hop.fromCol, hop.fromRow)]);
    if (side == SIDE_NONE) return 0;
    CMoves list;
    generateForSide(board, list, side, rules);
    const CMove* legal = list.find(hop.fromCol, hop.fromRow, hop.toCol, hop.toRow);
    if (!legal || !sameHop(*legal, hop)) return 0;
    doHop(board, hop);
    return 1;
}

// Official rules: a capture's later hops depend on the pieces taken before,
// which still stand, so hops are matched as whole moves. The one exception
// is a game saved in the middle of a capture: the hops made so far end their
// entry, with the taken pieces still on the board.
size_t playOfficialMove(Board& board, const Flat& flat, size_t at, const Rules& rules) {
    const CMove& first = *flat.hops[at];
    const int side = sideOf(board[cellIndex(first.fromCol, first.fromRow)]);
    if (side == SIDE_NONE) return 0;
    CMoves list;
    listMoves(board, list, side, rules, Paths::Every);
    size_t partial = 0;
    for (int m = 0; m < list.count(); ++m) {
        size_t k = at;
        const CMove* hop = list.at(m);
        for (; hop && k < flat.hops.size() && sameHop(*hop, *flat.hops[k]); hop = hop->next.get())
            ++k;
        if (!hop && !entryEndsInside(flat, at, k)) {
            for (size_t i = at; i < k; ++i) doHop(board, *flat.hops[i]);
            return k - at;
        }
        if (hop && k > at && endsAnEntry(flat, k) && !entryEndsInside(flat, at, k) &&
            k - at > partial)
            partial = k - at;
    }
    for (size_t i = at; i < at + partial; ++i) doHopKeepingCaptured(board, *flat.hops[i]);
    return partial;
}

}  // namespace

Board historyStart(const Board& board, const CMoveList& list) {
    Board start = board;
    for (int i = list.current(); i >= 0; --i) undoMove(start, *list.entry(i));
    return start;
}

bool historyFitsBoard(const Board& board, const CMoveList& list, const Rules& rules) {
    if (rules.variant != GAME_STANDARD && rules.variant != GAME_GIVEAWAY) return false;
    if (!isValidBoard(board)) return false;
    const int current = list.current();
    if (current < -1 || current >= list.count()) return false;
    Board replay = historyStart(board, list);
    if (positionFault(replay)) return false;
    const Flat flat = flatten(list);
    const bool official = rules.capturedLeaveAfterMove;
    size_t at = 0;
    int entry = 0;
    while (at < flat.hops.size()) {
        const size_t played = official ? playOfficialMove(replay, flat, at, rules)
                                       : playHouseHop(replay, flat, at, rules);
        if (played == 0) return false;
        at += played;
        for (; entry < list.count() && flat.entryEnd[entry] <= at; ++entry)
            if (entry == current && replay != board) return false;
    }
    // With current -1 nothing was taken back: the board is the start itself.
    return true;
}

}  // namespace shashki
