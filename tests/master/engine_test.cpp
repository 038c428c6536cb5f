// The Master's search at fixed depths: short forced wins in each variant,
// the rule sets' verdicts on a blocked side, determinism, and stopping.

#include "master/engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ai/bench_positions.h"
#include "master/eval.h"
#include "master/movegen.h"
#include "master/notation.h"
#include "pdn/fen.h"

namespace shashki::master {
namespace {

struct WinCase {
    const char* name;
    Board board;
    GameType variant;
    RuleSet rules;
    const char* move;  // the only move that wins this fast
    int plies;         // until the loser is left without a move
};

// Lower to move throughout.
const Board kShot = boardWith({{"d4", MAN_LOWER},
                               {"e3", MAN_LOWER},
                               {"d2", MAN_LOWER},
                               {"f2", MAN_LOWER},
                               {"d6", MAN_UPPER},
                               {"f6", MAN_UPPER}});
const Board kGiveLast = boardWith({{"c3", MAN_LOWER}, {"e5", MAN_UPPER}});
const Board kBlock = boardWith({{"a1", MAN_LOWER}, {"g1", MAN_LOWER}, {"h2", MAN_UPPER}});

std::string textOf(const Result& result, const Position& position) {
    Pos pos = toPos(position.board, position.sideToMove);
    MoveList list;
    generateMoves(pos, position.rules, list);
    for (const Move& m : list)
        if (movePath(m) == result.path) return moveText(m);
    return "illegal";
}

TEST(MasterSearch, FindsShortForcedWins) {
    const WinCase cases[] = {
        // d4-e5 gives a man; either capture back leaves e3 a double capture
        // of both remaining men.
        {"shot house", kShot, GAME_STANDARD, RuleSet::House, "d4-e5", 3},
        {"shot official", kShot, GAME_STANDARD, RuleSet::Official, "d4-e5", 3},
        // Giveaway: c3-d4 makes the last man be taken.
        {"give last house", kGiveLast, GAME_GIVEAWAY, RuleSet::House, "c3-d4", 2},
        {"give last official", kGiveLast, GAME_GIVEAWAY, RuleSet::Official, "c3-d4", 2},
        // Official rules: h2 cannot move while g1 stays, and a side that
        // cannot move has lost.
        {"block official", kBlock, GAME_STANDARD, RuleSet::Official, "a1-b2", 1},
    };
    for (const WinCase& c : cases) {
        Engine engine(4);
        Position position{c.board, SIDE_LOWER, Rules::of(c.rules, c.variant)};
        Result result = engine.search(position, Limits{6, 0});
        ASSERT_TRUE(result.hasMove) << c.name;
        EXPECT_EQ(textOf(result, position), c.move) << c.name;
        EXPECT_EQ(result.score, kWinScore - c.plies) << c.name;
        EXPECT_EQ(result.depth, 6) << c.name;
    }
}

Board fenBoard(const char* fen) { return pdn::parseFen(fen).position->board; }

// Longer forced wins, whose lines meet the same positions by different move
// orders: the table hands their distances from one ply to another, and
// they must come out exact, from an empty table and from a warm one.
TEST(MasterSearch, LongForcedWinsKeepTheirDistanceThroughTheTable) {
    struct Case {
        const char* fen;
        RuleSet rules;
        int plies;
    };
    const Case cases[] = {
        {"W:Wb2,c5,g3:Ba5,g7", RuleSet::House, 7},
        {"W:Wb2,c5,g3:Ba5,g7", RuleSet::Official, 7},
        {"W:Wc5,f4,Kd8:Bd2,g5", RuleSet::House, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        const Position position{fenBoard(c.fen), SIDE_LOWER, Rules::of(c.rules)};
        Engine engine(4);
        EXPECT_EQ(engine.search(position, Limits{13, 0}).score, kWinScore - c.plies);
        // A timed search keeps what the last one stored; it stops once the
        // win is certain.
        EXPECT_EQ(engine.search(position, Limits{0, 30}).score, kWinScore - c.plies);
    }
}

// Black's kings hold a lost-looking ending (the static score is far below
// zero for White) only by going back and forth: the position met again
// four plies on is a draw, and nothing but the repetition scores it 0.
TEST(MasterSearch, APositionMetAgainOnThePathIsADraw) {
    const Position position{fenBoard("W:Wb2,Kg7:Bb4,Kc3,Kg5"), SIDE_LOWER, Rules::official()};
    ASSERT_LT(evaluate(toPos(position.board, SIDE_LOWER), position.rules), -100);
    Engine engine(1);
    EXPECT_EQ(engine.search(position, Limits{6, 0}).score, 0);
}

// A table cut-off taken on the wrong side of a bound rarely changes a move,
// but it moves the fixed-depth node counts over the bench positions, the
// search's signature that the command line prints (analyse --bench): the
// library is held to it too. Update both together, with the reason.
TEST(MasterSearch, BenchNodeCountsAreTheSignature) {
    Engine engine(16);
    uint64_t total = 0;
    for (const Rules& rules : {Rules::house(), Rules::official()})
        for (const BenchPosition& bench : benchPositions())
            total += engine
                         .search({bench.board, bench.side, rules.withVariant(bench.gameType)},
                                 Limits{8, 0})
                         .nodes;
    EXPECT_EQ(total, 99521u);
}

TEST(MasterSearch, BlockedSideIsNoWinUnderHouseRulesAndAWinInGiveaway) {
    Engine engine(4);
    // The house rules let the blocked side pass: blocking wins nothing.
    Result house = engine.search({kBlock, SIDE_LOWER, Rules::house()}, Limits{6, 0});
    EXPECT_LT(house.score, kWinScore / 2);
    // In official giveaway the blocked side wins, so lower must not block.
    Position giveaway{kBlock, SIDE_LOWER, Rules::official(GAME_GIVEAWAY)};
    Result result = engine.search(giveaway, Limits{6, 0});
    EXPECT_NE(textOf(result, giveaway), "a1-b2");
    EXPECT_GT(result.score, -kWinScore / 2);
}

TEST(MasterSearch, LosingSideReportsTheLoss) {
    // Upper to move in the shot position after d4-e5 loses whatever it does.
    Board after = boardWith({{"e5", MAN_LOWER},
                             {"e3", MAN_LOWER},
                             {"d2", MAN_LOWER},
                             {"f2", MAN_LOWER},
                             {"d6", MAN_UPPER},
                             {"f6", MAN_UPPER}});
    Engine engine(4);
    Result result = engine.search({after, SIDE_UPPER, Rules::house()}, Limits{6, 0});
    ASSERT_TRUE(result.hasMove);
    EXPECT_EQ(result.score, -(kWinScore - 2));
}

TEST(MasterSearch, NoMoveNoResult) {
    Engine engine(4);
    Board board = boardWith({{"h2", MAN_UPPER}, {"g1", MAN_LOWER}});
    Result result = engine.search({board, SIDE_UPPER, Rules::official()}, Limits{3, 0});
    EXPECT_FALSE(result.hasMove);
    EXPECT_TRUE(result.path.empty());
}

TEST(MasterSearch, FixedDepthIsDeterministic) {
    for (const BenchPosition& bench : benchPositions()) {
        for (RuleSet rules : {RuleSet::House, RuleSet::Official}) {
            Position position{bench.board, bench.side,
                              Rules::of(rules, static_cast<GameType>(bench.gameType))};
            Engine warm(2), fresh(8);
            // The warm engine has searched something else before.
            warm.search({kShot, SIDE_LOWER, Rules::of(rules)}, Limits{0, 0.05});
            Result a = warm.search(position, Limits{7, 0});
            Result b = fresh.search(position, Limits{7, 0});
            EXPECT_EQ(a.path, b.path) << bench.name;
            EXPECT_EQ(a.score, b.score) << bench.name;
            EXPECT_EQ(a.nodes, b.nodes) << bench.name;
            EXPECT_NE(textOf(a, position), "illegal") << bench.name;
        }
    }
}

TEST(MasterSearch, ReportsEveryDepthWithALegalLine) {
    Board start;
    setStartPosition(start);
    Position position{start, SIDE_LOWER, Rules::official()};
    Engine engine(4);
    std::vector<Info> infos;
    Result result =
        engine.search(position, Limits{5, 0}, [&](const Info& i) { infos.push_back(i); });
    ASSERT_EQ(infos.size(), 5u);
    for (size_t d = 0; d < infos.size(); ++d) {
        EXPECT_EQ(infos[d].depth, static_cast<int>(d) + 1);
        ASSERT_FALSE(infos[d].pv.empty());
        // The line is playable move after move.
        Pos pos = toPos(start, SIDE_LOWER);
        for (const auto& path : infos[d].pv) {
            MoveList list;
            generateMoves(pos, Rules::official(), list);
            const Move* found = nullptr;
            for (const Move& m : list)
                if (movePath(m) == path) found = &m;
            ASSERT_NE(found, nullptr) << "depth " << d + 1;
            pos = makeMove(pos, *found);
        }
    }
    EXPECT_EQ(infos.back().pv.front(), result.path);
    EXPECT_EQ(infos.back().nodes, result.nodes);
}

TEST(MasterSearch, StopEndsASearchWithItsBestMoveSoFar) {
    Board start;
    setStartPosition(start);
    Engine engine(4);
    std::atomic<bool> reported{false};
    Result result;
    std::thread worker([&] {
        result = engine.search({start, SIDE_LOWER, Rules::house()}, Limits{0, 3600},
                               [&](const Info& info) {
                                   if (info.depth >= 3) reported = true;
                               });
    });
    while (!reported) std::this_thread::yield();
    Result during = engine.bestSoFar();
    engine.stop();
    worker.join();
    EXPECT_TRUE(during.hasMove);
    EXPECT_GE(during.depth, 3);
    EXPECT_TRUE(result.hasMove);
    EXPECT_GE(result.depth, 3);
    EXPECT_EQ(engine.bestSoFar().path, result.path);
}

}  // namespace
}  // namespace shashki::master
