/*
 * Applies moves to a board in place and takes them back, following the `next` links of a chain.
 * doMove and undoMove work hop by hop through doHop and undoHop, while doHopKeepingCaptured leaves
 * taken pieces standing until removeCaptured clears them for the whole chain. Undoing relies on
 * the captured code and promotion flag stored in each hop, and on the board being as the move left
 * it.
 */
#include "rules/make.h"

#include <array>
#include <vector>

namespace shashki {

void doHop(Board& board, const CMove& hop) {
    // Column 0 can mean "no capture" because a captured piece needs a square on either side of it
    // along the diagonal, so it never stands on an edge.
    if (hop.capturedCol != 0) board[cellIndex(hop.capturedCol, hop.capturedRow)] = CELL_EMPTY;
    int piece = board[cellIndex(hop.fromCol, hop.fromRow)];
    if (hop.isPromotion) piece = sideOf(piece) == SIDE_LOWER ? KING_LOWER : KING_UPPER;
    board[cellIndex(hop.toCol, hop.toRow)] = piece;
    board[cellIndex(hop.fromCol, hop.fromRow)] = CELL_EMPTY;
}

void doHopKeepingCaptured(Board& board, const CMove& hop) {
    int piece = board[cellIndex(hop.fromCol, hop.fromRow)];
    if (hop.isPromotion) piece = sideOf(piece) == SIDE_LOWER ? KING_LOWER : KING_UPPER;
    board[cellIndex(hop.fromCol, hop.fromRow)] = CELL_EMPTY;
    board[cellIndex(hop.toCol, hop.toRow)] = piece;
}

void removeCaptured(Board& board, const CMove& move) {
    for (const CMove* hop = &move; hop; hop = hop->next.get())
        if (hop->capturedCol != 0)
            board[cellIndex(hop->capturedCol, hop->capturedRow)] = CELL_EMPTY;
}

void doMove(Board& board, const CMove& move) {
    for (const CMove* hop = &move; hop; hop = hop->next.get()) doHop(board, *hop);
}

void undoHop(Board& board, const CMove& hop) {
    if (hop.capturedCol != 0) board[cellIndex(hop.capturedCol, hop.capturedRow)] = hop.capturedCode;
    int piece = board[cellIndex(hop.toCol, hop.toRow)];
    // Only the hop that crowned the piece turns it back into a man; a piece that was a king before
    // the move carries no flag and stays one.
    if (hop.isPromotion) piece = sideOf(piece) == SIDE_LOWER ? MAN_LOWER : MAN_UPPER;
    board[cellIndex(hop.fromCol, hop.fromRow)] = piece;
    board[cellIndex(hop.toCol, hop.toRow)] = CELL_EMPTY;
}

void undoMove(Board& board, const CMove& move) {
    // A capture chain has at most 12 hops, but joined history entries can be
    // longer, so anything beyond the fixed buffer spills into a vector.
    std::array<const CMove*, 12> fixed;
    std::vector<const CMove*> spill;
    int n = 0;
    for (const CMove* hop = &move; hop; hop = hop->next.get()) {
        if (n < static_cast<int>(fixed.size()))
            fixed[n] = hop;
        else
            spill.push_back(hop);
        ++n;
    }
    // Each hop starts where the previous one landed, so the last must be undone first to find the
    // piece on its landing square. In a chain of 14, i = 13 reads spill[1] and i = 11 reads
    // fixed[11].
    for (int i = n - 1; i >= 0; --i)
        undoHop(board, i < static_cast<int>(fixed.size()) ? *fixed[i] : *spill[i - fixed.size()]);
}

}  // namespace shashki
