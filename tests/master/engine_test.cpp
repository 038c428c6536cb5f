// The Master's search at fixed depths: short forced wins in each variant,
// the rule sets' verdicts on a blocked side, determinism, stopping, and
// several lines at once.

#include "master/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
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

// Whether a line is playable move after move from the position.
bool playable(const Position& position, const std::vector<std::vector<int>>& line) {
    Pos pos = toPos(position.board, position.sideToMove);
    for (const auto& path : line) {
        MoveList list;
        generateMoves(pos, position.rules, list);
        const Move* found = nullptr;
        for (const Move& m : list)
            if (movePath(m) == path) found = &m;
        if (!found) return false;
        pos = makeMove(pos, *found);
    }
    return true;
}

int legalMoveCount(const Position& position) {
    MoveList list;
    generateMoves(toPos(position.board, position.sideToMove), position.rules, list);
    return list.count;
}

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
// four plies on is a draw, and nothing but the repetition scores it 0. The
// hand-set weights keep the case as it was found: with the tuned ones Black
// prefers a king ending its evaluation calls drawn, scored a hair off 0.
TEST(MasterSearch, APositionMetAgainOnThePathIsADraw) {
    const Position position{fenBoard("W:Wb2,Kg7:Bb4,Kc3,Kg5"), SIDE_LOWER, Rules::official()};
    ASSERT_LT(evaluate(toPos(position.board, SIDE_LOWER), position.rules, kHandSetWeights), -100);
    Engine engine(1);
    Limits limits{6, 0};
    limits.weights = &kHandSetWeights;
    EXPECT_EQ(engine.search(position, limits).score, 0);
}

// A table cut-off taken on the wrong side of a bound rarely changes a move,
// but it moves the fixed-depth node counts over the bench positions, the
// search's signature that the command line prints (analyse --bench): the
// library is held to it too. Update both together, with the reason.
// The bench positions' node counts at depth 8 sign the search: what changes
// them changes what the Master plays. With the hand-set weights they are
// still those of the engine before its evaluation was tuned.
TEST(MasterSearch, BenchNodeCountsAreTheSignature) {
    const struct {
        const EvalWeights* weights;
        uint64_t nodes;
    } cases[] = {{nullptr, 95978}, {&kHandSetWeights, 99521}};
    for (const auto& c : cases) {
        Engine engine(16);
        Limits limits{8, 0};
        limits.weights = c.weights;
        uint64_t total = 0;
        for (const Rules& rules : {Rules::house(), Rules::official()})
            for (const BenchPosition& bench : benchPositions())
                total += engine
                             .search({bench.board, bench.side, rules.withVariant(bench.gameType)},
                                     limits)
                             .nodes;
        EXPECT_EQ(total, c.nodes);
    }
}

// The weights a search is given are the ones it scores by: a king worth
// more makes the side with the king better off by as much.
TEST(MasterSearch, ScoresByTheWeightsItIsGiven) {
    const Board board = boardWith({{"c3", KING_LOWER},
                                   {"a1", MAN_LOWER},
                                   {"f8", MAN_UPPER},
                                   {"h8", MAN_UPPER},
                                   {"b8", MAN_UPPER}});
    EvalWeights dearKing = kHandSetWeights;
    dearKing.russian.houseKing.value += 200;
    Engine engine(4);
    Limits plain{4, 0}, dear{4, 0};
    plain.weights = &kHandSetWeights;
    dear.weights = &dearKing;
    const Result a = engine.search({board, SIDE_LOWER, Rules::house()}, plain);
    const Result b = engine.search({board, SIDE_LOWER, Rules::house()}, dear);
    EXPECT_GT(b.score - a.score, 150);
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
        EXPECT_EQ(infos[d].multipv, 1);
        ASSERT_FALSE(infos[d].pv.empty());
        EXPECT_TRUE(playable(position, infos[d].pv)) << "depth " << d + 1;
    }
    EXPECT_EQ(infos.back().pv.front(), result.path);
    EXPECT_EQ(infos.back().nodes, result.nodes);
}

// Stopped while it searches (with several lines, also while it searches a
// line after the first), the search still answers with a move of a
// completed depth, and bestSoFar has one all along.
TEST(MasterSearch, StopEndsASearchWithItsBestMoveSoFar) {
    Board start;
    setStartPosition(start);
    for (int lines : {1, 3}) {
        SCOPED_TRACE(lines);
        Engine engine(4);
        std::atomic<bool> reported{false};
        Result result;
        Limits limits{0, 3600};
        limits.multipv = lines;
        std::thread worker([&] {
            result =
                engine.search({start, SIDE_LOWER, Rules::house()}, limits, [&](const Info& info) {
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
}

// The lines of each depth as reported, in the order they came.
struct Reported {
    std::vector<std::vector<Info>> depths;  // [depth - 1][line - 1]
    Result result;
};

Reported searchLines(Engine& engine, const Position& position, int depth, int lines) {
    Limits limits{depth, 0};
    limits.multipv = lines;
    Reported reported;
    reported.result = engine.search(position, limits, [&](const Info& info) {
        if (info.multipv == 1) reported.depths.emplace_back();
        if (!reported.depths.empty()) reported.depths.back().push_back(info);
    });
    return reported;
}

Position startOf(const Rules& rules) {
    Board start;
    setStartPosition(start);
    return {start, SIDE_LOWER, rules};
}

// Three lines to a fixed depth: at every depth three different legal root
// moves, each with a playable line, best score first. The first search of
// each depth is the single-line search untouched (the further lines keep to
// a table of their own), so the single-line search's move, score and line
// are among the three, and only a line that scored higher stands above it.
TEST(MasterMultiPv, LinesAreDistinctLegalRootMovesBestFirst) {
    struct Case {
        const char* name;
        Position position;
    };
    const BenchPosition& middle = benchPositions()[benchPositions().size() / 2];
    const Case cases[] = {
        {"start, house rules", startOf(Rules::house())},
        {"start, official rules", startOf(Rules::official())},
        {"start, giveaway", startOf(Rules::house(GAME_GIVEAWAY))},
        {middle.name.c_str(),
         {middle.board, middle.side, Rules::official().withVariant(middle.gameType)}},
    };
    constexpr int kDepth = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine single(4), multi(4);
        Reported one = searchLines(single, c.position, kDepth, 1);
        Reported three = searchLines(multi, c.position, kDepth, 3);
        ASSERT_EQ(one.depths.size(), static_cast<size_t>(kDepth));
        ASSERT_EQ(three.depths.size(), static_cast<size_t>(kDepth));
        for (int d = 1; d <= kDepth; ++d) {
            SCOPED_TRACE(d);
            const std::vector<Info>& lines = three.depths[d - 1];
            ASSERT_EQ(lines.size(), 3u);
            std::set<std::vector<int>> firstMoves;
            for (size_t k = 0; k < lines.size(); ++k) {
                EXPECT_EQ(lines[k].depth, d);
                EXPECT_EQ(lines[k].multipv, static_cast<int>(k) + 1);
                EXPECT_EQ(lines[k].nodes, lines[0].nodes);
                ASSERT_FALSE(lines[k].pv.empty());
                EXPECT_TRUE(playable(c.position, lines[k].pv));
                firstMoves.insert(lines[k].pv.front());
                if (k > 0) {
                    EXPECT_LE(lines[k].score, lines[k - 1].score);
                }
            }
            EXPECT_EQ(firstMoves.size(), 3u);
            const Info& alone = one.depths[d - 1].front();
            auto same = std::find_if(lines.begin(), lines.end(), [&](const Info& line) {
                return line.pv == alone.pv && line.score == alone.score;
            });
            ASSERT_NE(same, lines.end());
            for (auto above = lines.begin(); above != same; ++above)
                EXPECT_GT(above->score, alone.score);
        }
        const Info& best = three.depths.back().front();
        EXPECT_EQ(three.result.path, best.pv.front());
        EXPECT_EQ(three.result.score, best.score);
        EXPECT_EQ(three.result.depth, kDepth);
        EXPECT_EQ(three.result.nodes, best.nodes);
    }
}

// As many lines as asked for, but never more than the root has moves, nor
// more than kMaxMultiPv; fewer than one is one. Every line is a different
// root move, so with lines for all of them every move is shown.
TEST(MasterMultiPv, NoMoreLinesThanMoves) {
    struct Case {
        const char* name;
        Position position;
        int asked;
        int lines;
    };
    // Lower's man on c3 against e5: c3-b4 and c3-d4.
    const Position twoMoves{kGiveLast, SIDE_LOWER, Rules::house()};
    // Lower's c3 must take d4, and has nothing else.
    const Position forcedCapture{
        boardWith({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}, {"a7", MAN_UPPER}}), SIDE_LOWER,
        Rules::house()};
    // Three long-range kings on open diagonals have more than 16 moves.
    const Position kings{fenBoard("W:WKa1,Kc1,Kh2:Bh8,a7"), SIDE_LOWER, Rules::official()};
    ASSERT_EQ(legalMoveCount(twoMoves), 2);
    ASSERT_EQ(legalMoveCount(forcedCapture), 1);
    ASSERT_GT(legalMoveCount(kings), kMaxMultiPv);
    const Case cases[] = {
        {"two moves", twoMoves, 3, 2},
        {"one forced capture", forcedCapture, 3, 1},
        {"start, all moves", startOf(Rules::house()), 40, legalMoveCount(startOf(Rules::house()))},
        {"start, none asked", startOf(Rules::house()), 0, 1},
        {"kings, capped", kings, 100, kMaxMultiPv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(4);
        constexpr int kDepth = 4;
        Reported reported = searchLines(engine, c.position, kDepth, c.asked);
        ASSERT_EQ(reported.depths.size(), static_cast<size_t>(kDepth));
        for (const std::vector<Info>& lines : reported.depths) {
            ASSERT_EQ(lines.size(), static_cast<size_t>(c.lines));
            std::set<std::vector<int>> firstMoves;
            for (const Info& line : lines) {
                EXPECT_TRUE(playable(c.position, line.pv));
                firstMoves.insert(line.pv.front());
            }
            EXPECT_EQ(firstMoves.size(), lines.size());
        }
        EXPECT_EQ(reported.result.path, reported.depths.back().front().pv.front());
    }
}

// Several lines to a fixed depth come out the same on every run: from a
// new engine, and from one that has just searched the same position for a
// while (whose tables, both of them, would otherwise lend it what it found).
TEST(MasterMultiPv, FixedDepthIsDeterministic) {
    for (const BenchPosition& bench : benchPositions()) {
        SCOPED_TRACE(bench.name);
        Position position{bench.board, bench.side, Rules::house().withVariant(bench.gameType)};
        Engine warm(2), fresh(8);
        Limits timed{0, 0.05};
        timed.multipv = 3;
        warm.search(position, timed);
        Reported a = searchLines(warm, position, 6, 3);
        Reported b = searchLines(fresh, position, 6, 3);
        ASSERT_EQ(a.depths.size(), b.depths.size());
        for (size_t d = 0; d < a.depths.size(); ++d) {
            ASSERT_EQ(a.depths[d].size(), b.depths[d].size());
            for (size_t k = 0; k < a.depths[d].size(); ++k) {
                EXPECT_EQ(a.depths[d][k].score, b.depths[d][k].score);
                EXPECT_EQ(a.depths[d][k].nodes, b.depths[d][k].nodes);
                EXPECT_EQ(a.depths[d][k].pv, b.depths[d][k].pv);
            }
        }
        EXPECT_EQ(a.result.path, b.result.path);
        EXPECT_EQ(a.result.score, b.result.score);
        EXPECT_EQ(a.result.nodes, b.result.nodes);
    }
}

}  // namespace
}  // namespace shashki::master
