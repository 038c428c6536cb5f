#pragma once
// Runs the fast and the straightforward search on the same input and
// collects everything either leaves behind, so a test can demand equality.
// Positions come from seeded generators; a failing case is named by its
// seed, board digits and settings so it can be replayed.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/rules.h"

namespace shashki::testing {

struct SearchCase {
    Board board{};
    int side = SIDE_UPPER;
    int level = 1;
    int depth = 0;  // depth passed to the search; 0 is the computer's turn
    uint32_t rng = 0;
    int32_t tick = 0;
    int32_t startNodes = 0;
    int32_t eatMan = 1;  // the debugging coefficient, before the variant signs
    int gameType = 1;    // GAME_STANDARD
    bool progress = false;
    RuleSet ruleSet = RuleSet::House;

    // The rules the case is searched under.
    Rules rules() const;

    std::string describe() const;
};

struct SearchResult {
    std::vector<int32_t> scores;  // every candidate's chain score afterwards
    int chosen = -1;              // slot best() picked, -1 for none
    int32_t nodes = 0;
    int32_t tick = 0;
    uint32_t rng = 0;
    std::vector<int32_t> progress;  // nodeCount at every progress call

    bool operator==(const SearchResult&) const = default;
};

// The computer's turn (list, search unless one move, best) when depth is 0;
// otherwise the search alone at that depth on the side's list.
SearchResult runSearch(const SearchCase& c, bool fast);

// Lowers the level until the fast search lists at most `maxNodes` replies,
// so the reference stays affordable; returns false if even level 1 is over.
bool fitLevel(SearchCase& c, int32_t maxNodes);

// A position reached by `plies` random moves from the start (fewer if a
// side runs out of moves).
Board playout(std::mt19937& random, int plies, const Rules& rules = Rules::house());
// Random pieces: `kings` kings and up to `men` men a side, men never on
// their own promotion row.
Board scatter(std::mt19937& random, int kings, int men);

int moveCount(const Board& board, int side);
// True when two complete moves start with the same hop.
bool hasBranchingCapture(const Board& board, int side);
int longestChain(const Board& board, int side);

}  // namespace shashki::testing
