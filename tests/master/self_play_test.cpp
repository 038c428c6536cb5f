// Self-play: the Master plays whole games against itself from random
// openings in both variants and both rule sets, and every move it chooses
// must be a legal move: the game's own generator's word under the house
// rules, the rules library's official generator's under the official rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ai/search.h"
#include "master/engine.h"
#include "master/movegen.h"
#include "master/notation.h"
#include "rules/make.h"
#include "rules/official.h"

namespace shashki::master {
namespace {

std::vector<std::vector<int>> gamePaths(const Board& board, int side) {
    CMoves list;
    listMoves(board, list, side, Rules::house());
    std::vector<std::vector<int>> paths;
    for (int i = 0; i < list.count(); ++i) {
        const CMove* hop = list.at(i);
        std::vector<int> path{cellIndex(hop->fromCol, hop->fromRow)};
        for (; hop; hop = hop->next.get()) path.push_back(cellIndex(hop->toCol, hop->toRow));
        paths.push_back(path);
    }
    return paths;
}

// The boards the rules library's official moves leave, with their start.
std::vector<std::pair<int, Board>> officialOutcomes(const Board& board, int side) {
    CMoves list;
    generateOfficial(board, list, side, Rules::official(), Paths::Distinct);
    std::vector<std::pair<int, Board>> out;
    for (int i = 0; i < list.count(); ++i) {
        Board after = board;
        doMove(after, *list.at(i));
        out.emplace_back(cellIndex(list.at(i)->fromCol, list.at(i)->fromRow), after);
    }
    return out;
}

struct Tally {
    int games = 0;
    int decided = 0;
    int moves = 0;
};

// Plays one game; returns false (with a failure) at the first illegal move.
bool playGame(Engine& engine, const Rules& rules, std::mt19937& rng, Tally& tally) {
    Board start;
    setStartPosition(start);
    Pos pos = toPos(start, SIDE_LOWER);
    int passes = 0;
    for (int ply = 0; ply < 160; ++ply) {
        MoveList list;
        generateMoves(pos, rules, list);
        Board board = toBoard(pos);
        int side = sideCode(pos.stm);
        // The generators must agree on whether anything may be played.
        if (!rules.isOfficial())
            EXPECT_EQ(gamePaths(board, side).empty(), list.count == 0);
        else
            EXPECT_EQ(officialOutcomes(board, side).empty(), list.count == 0);
        if (list.count == 0) {
            if (rules.blockedSideLoses || !pos.own()) {
                ++tally.decided;
                return true;
            }
            if (++passes == 2) return true;  // neither side can move
            pos.stm ^= 1;
            continue;
        }
        passes = 0;
        const Move* chosen = nullptr;
        if (ply < 4) {
            chosen = &list.moves[std::uniform_int_distribution<int>(0, list.count - 1)(rng)];
        } else {
            Result result = engine.search({board, side, rules}, Limits{3, 0});
            EXPECT_TRUE(result.hasMove);
            for (const Move& m : list)
                if (movePath(m) == result.path) chosen = &m;
            if (!rules.isOfficial()) {
                auto paths = gamePaths(board, side);
                bool listed = std::find(paths.begin(), paths.end(), result.path) != paths.end();
                EXPECT_TRUE(listed) << "move not in the game's list at ply " << ply;
                if (!listed) return false;
            }
            EXPECT_NE(chosen, nullptr) << "illegal move at ply " << ply;
            if (!chosen) return false;
            if (rules.isOfficial()) {
                auto outcomes = officialOutcomes(board, side);
                std::pair<int, Board> mine{chosen->from, toBoard(makeMove(pos, *chosen))};
                bool listed = std::find(outcomes.begin(), outcomes.end(), mine) != outcomes.end();
                EXPECT_TRUE(listed) << "move not among the official moves at ply " << ply;
                if (!listed) return false;
            }
            ++tally.moves;
        }
        pos = makeMove(pos, *chosen);
    }
    return true;
}

TEST(MasterSelfPlaySlow, EveryChosenMoveIsLegal) {
    std::mt19937 rng(14);
    Engine engine(8);
    for (GameType variant : {GAME_STANDARD, GAME_GIVEAWAY}) {
        for (RuleSet rules : {RuleSet::House, RuleSet::Official}) {
            Tally tally;
            for (int game = 0; game < 75; ++game) {
                ++tally.games;
                ASSERT_TRUE(playGame(engine, Rules::of(rules, variant), rng, tally))
                    << "variant " << variant << " rules " << ruleSetName(rules) << " game " << game;
            }
            // The games really are played out, not cut short at the start.
            EXPECT_GT(tally.moves, 75 * 20);
            EXPECT_GT(tally.decided, 0);
        }
    }
}

}  // namespace
}  // namespace shashki::master
