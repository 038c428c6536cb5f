/*
 * Builds a SearchState from a SearchCase, runs either search on it and gathers scores, choice,
 * counters and generator state into one comparable SearchResult. fitLevel measures a case through
 * runSearch and lowers its level, so it belongs before any run of the slow search. playout and
 * scatter draw from the caller's generator, so a seed rebuilds a board only if the draws keep
 * their order. The last three functions list a board's moves under the house rules to sort
 * positions by kind.
 */
#include "ai/differential.h"

#include <algorithm>
#include <sstream>

#include "ai/fast_search.h"
#include "ai/search.h"
#include "record/board_text.h"
#include "rules/make.h"
#include "rules/move.h"

namespace shashki::testing {

std::string SearchCase::describe() const {
    std::ostringstream text;
    text << "--board " << boardToDigits(board) << " --side "
         << (side == SIDE_LOWER ? "lower" : "upper") << " --level " << level << " --rng " << rng
         << " --tick " << tick << " depth=" << depth << " startNodes=" << startNodes
         << " eatMan=" << eatMan
         << " variant=" << (gameType == GAME_STANDARD ? "russian" : "giveaway")
         << " progress=" << progress << " --rules " << ruleSetName(ruleSet);
    return text.str();
}

Rules SearchCase::rules() const {
    return Rules::of(ruleSet).withEatMan(eatMan).withVariant(gameType);
}

SearchResult runSearch(const SearchCase& c, bool fast) {
    SearchResult result;
    SearchState state;
    state.searchDepth = c.level;
    state.tickCount = c.tick;
    state.nodeCount = c.startNodes;
    state.rules = c.rules();
    state.random.set(c.rng);
    if (c.progress) state.onProgress = [&](int32_t nodes) { result.progress.push_back(nodes); };
    CMoves list;
    if (c.depth == 0) {
        CMove* best = fast ? chooseMove(state, c.board, list, c.side)
                           : chooseMoveReference(state, c.board, list, c.side);
        // A slot number, because each run has its own list and pointers into two lists could never
        // be equal.
        result.chosen = best ? list.indexOf(best) : -1;
    } else {
        // The list holds the moves of c.side, while the search gets the other side, which replies
        // to them. Nothing is picked here, so chosen stays -1.
        listMoves(c.board, list, c.side, state.rules);
        if (fast)
            fastScoreMoves(state, otherSide(c.side), c.depth, list, c.board);
        else
            scoreMoves(state, otherSide(c.side), c.depth, list, c.board);
    }
    for (int i = 0; i < list.count(); ++i) result.scores.push_back(list.at(i)->chainScore());
    result.nodes = state.nodeCount;
    result.tick = state.tickCount;
    result.rng = state.random.state();
    return result;
}

// On false the case is left as it was. If level 3 lists 3000 replies and level 4 lists 9000, a
// limit of 4000 stops the loop at 4 and sets level 3.
bool fitLevel(SearchCase& c, int32_t maxNodes) {
    // Counts grow with every level, so climbing stops at the first one over.
    SearchCase probe = c;
    probe.progress = false;
    // The result's node count includes the starting value, so a case that starts near the int32_t
    // maximum would look too big at level 1.
    probe.startNodes = 0;
    int fitting = 0;
    for (probe.level = 1; probe.level <= c.level; ++probe.level) {
        if (runSearch(probe, true).nodes > maxNodes) break;
        fitting = probe.level;
    }
    if (fitting == 0) return false;
    c.level = fitting;
    return true;
}

Board playout(std::mt19937& random, int plies, const Rules& rules) {
    Board board;
    setStartPosition(board);
    int side = SIDE_LOWER;
    for (int ply = 0; ply < plies; ++ply) {
        CMoves moves;
        listMoves(board, moves, side, rules);
        // Also guards the draw below: with no moves its range would be 0 to -1, which the
        // distribution does not allow.
        if (moves.empty()) break;
        int pick = std::uniform_int_distribution<int>(0, moves.count() - 1)(random);
        doMove(board, *moves.at(pick));
        side = otherSide(side);
    }
    return board;
}

Board scatter(std::mt19937& random, int kings, int men) {
    Board board;
    clearBoard(board);
    std::vector<int> dark;
    for (int sq = 0; sq < 64; ++sq)
        if (board[sq] == CELL_EMPTY) dark.push_back(sq);
    std::shuffle(dark.begin(), dark.end(), random);
    // Shared by all four place calls, so no square is used twice. A square skipped for a man is
    // used up too, and a call places fewer pieces once the squares run out.
    size_t next = 0;
    auto place = [&](int code, int count) {
        for (int placed = 0; placed < count && next < dark.size(); ++next) {
            // The index modulo 8 is the row: square 17 lies in row 1.
            int row = dark[next] % 8;
            if ((code == MAN_LOWER && row == 0) || (code == MAN_UPPER && row == 7)) continue;
            board[dark[next]] = code;
            ++placed;
        }
    };
    place(KING_LOWER, kings);
    place(KING_UPPER, kings);
    place(MAN_LOWER, std::uniform_int_distribution<int>(0, men)(random));
    place(MAN_UPPER, std::uniform_int_distribution<int>(0, men)(random));
    return board;
}

int moveCount(const Board& board, int side) {
    CMoves moves;
    listMoves(board, moves, side, Rules::house());
    return moves.count();
}

bool hasBranchingCapture(const Board& board, int side) {
    CMoves moves;
    listMoves(board, moves, side, Rules::house());
    for (int i = 0; i < moves.count(); ++i) {
        const CMove& a = *moves.at(i);
        // One quiet move settles it, which relies on a list never mixing captures with quiet
        // moves.
        if (!a.isCapture) return false;
        // Getting back an entry other than this one means two listed moves share the same four
        // coordinates.
        if (moves.find(a.fromCol, a.fromRow, a.toCol, a.toRow) != &a) return true;
    }
    return false;
}

int longestChain(const Board& board, int side) {
    CMoves moves;
    listMoves(board, moves, side, Rules::house());
    int longest = 0;
    for (int i = 0; i < moves.count(); ++i) longest = std::max(longest, moves.at(i)->hopCount());
    return longest;
}

}  // namespace shashki::testing
