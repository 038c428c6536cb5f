#include "game/move_texts.h"

#include "pdn/replay.h"
#include "pdn/writer.h"
#include "players/move_path.h"
#include "record/notation.h"
#include "rules/make.h"

namespace shashki {

std::string protocolText(const CMove& move, bool standard) {
    return standard ? pdn::standardNotation(move) : moveNotation(move);
}

std::string lineText(const Board& board, int side, const Rules& rules,
                     const std::vector<review::Path>& line, bool standard, size_t plies) {
    Board at = board;
    std::string text;
    for (size_t i = 0; i < line.size() && i < plies; ++i) {
        CMoves list;
        pdn::listLegalMoves(at, side, rules, list);
        const CMove* move = moveForPath(list, line[i]);
        if (!move) break;
        if (!text.empty()) text += ' ';
        text += protocolText(*move, standard);
        doMove(at, *move);
        side = review::sideAfterMove(at, side, rules);
    }
    return text;
}

}  // namespace shashki
