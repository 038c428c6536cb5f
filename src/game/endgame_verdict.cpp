#include "game/endgame_verdict.h"

#include "master/bitboard.h"

namespace shashki {

std::optional<egtb::Verdict> tablesVerdict(const egtb::TableSet* tables, const Board& board,
                                           int sideToMove) {
    if (!tables) return std::nullopt;
    const master::Pos pos = master::toPos(board, sideToMove);
    if (!pos.pieces[0] || !pos.pieces[1]) return std::nullopt;
    if (master::countBits(pos.occupied()) > tables->maxPieces()) return std::nullopt;
    return tables->probe(pos);
}

std::string movesWord(int count) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return "ходов";
    if (last == 1) return "ход";
    if (last >= 2 && last <= 4) return "хода";
    return "ходов";
}

std::string verdictWords(const egtb::Verdict& verdict) {
    if (verdict.result == egtb::Result::Draw) return "ничья";
    // The side to move makes the odd plies: a win in N plies is (N + 1) / 2
    // of its moves; a loss in N plies is N / 2 moves of the winner.
    const bool won = verdict.result == egtb::Result::Win;
    const int moves = won ? (verdict.plies + 1) / 2 : verdict.plies / 2;
    return std::string(won ? "выигрыш" : "проигрыш") + " за " + std::to_string(moves) + " " +
           movesWord(moves);
}

}  // namespace shashki
