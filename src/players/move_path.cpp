#include "players/move_path.h"

namespace shashki {

CMove* moveForPath(const CMoves& list, const std::vector<int>& path) {
    if (path.size() < 2) return nullptr;
    CMove* sameEnds = nullptr;
    int sameEndsCount = 0;
    for (int i = 0; i < list.count(); ++i) {
        CMove* move = list.at(i);
        if (!move || cellIndex(move->fromCol, move->fromRow) != path[0]) continue;
        size_t k = 1;
        const CMove* hop = move;
        for (; hop && k < path.size(); hop = hop->next.get(), ++k)
            if (cellIndex(hop->toCol, hop->toRow) != path[k]) break;
        if (!hop && k == path.size()) return move;
        const CMove* last = move->lastHop();
        if (cellIndex(last->toCol, last->toRow) == path.back()) {
            sameEnds = move;
            ++sameEndsCount;
        }
    }
    // A list of distinct moves keeps one path of several that take the same
    // pieces; the engine may have named another one. Start and end then
    // still name the move, when only one move has them.
    return sameEndsCount == 1 ? sameEnds : nullptr;
}

}  // namespace shashki
