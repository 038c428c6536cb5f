// The computer players and the thread they think on.

#include "players/player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "game/task_queue.h"
#include "players/thinker.h"
#include "record/notation.h"
#include "rules/generate.h"

namespace shashki {
namespace {

TurnPosition startPosition() {
    TurnPosition pos;
    setStartPosition(pos.board);
    return pos;
}

TEST(PlayerChoice, ParsesTheNamesTheCommandLineTakes) {
    struct Case {
        const char* text;
        bool ok;
        PlayerChoice::Kind kind;
        double value;
    };
    const Case cases[] = {
        {"level1", true, PlayerChoice::Kind::Level, 1},
        {"level8", true, PlayerChoice::Kind::Level, 8},
        {"master:1", true, PlayerChoice::Kind::MasterTime, 1},
        {"master:0.25", true, PlayerChoice::Kind::MasterTime, 0.25},
        {"master:d12", true, PlayerChoice::Kind::MasterDepth, 12},
        {"level0", false, {}, 0},
        {"level9", false, {}, 0},
        {"level", false, {}, 0},
        {"level-1", false, {}, 0},
        {"master", false, {}, 0},
        {"master:", false, {}, 0},
        {"master:0", false, {}, 0},
        {"master:-1", false, {}, 0},
        {"master:1s", false, {}, 0},
        {"master:d0", false, {}, 0},
        {"master:d65", false, {}, 0},
        {"master:dx", false, {}, 0},
        {"Level1", false, {}, 0},
        {"master:0.1:t2", true, PlayerChoice::Kind::MasterTime, 0.1},
        {"master:d9:t64", true, PlayerChoice::Kind::MasterDepth, 9},
        {"engine:old/shashki-engine:0.2", true, PlayerChoice::Kind::Program, 0.2},
        {"engine:/a:b/engine:1", true, PlayerChoice::Kind::Program, 1},
        {"master:1:t0", false, {}, 0},
        {"master:1:t65", false, {}, 0},
        {"master:1:2", false, {}, 0},
        {"master:1:t", false, {}, 0},
        {"master:d5:t2:t2", false, {}, 0},
        {"engine:0.5", false, {}, 0},
        {"engine:prog:", false, {}, 0},
        {"engine:prog:0", false, {}, 0},
        {"engine::1", false, {}, 0},
        {"master:0.2:hand", true, PlayerChoice::Kind::MasterTime, 0.2},
        {"master:d6:t2:hand", true, PlayerChoice::Kind::MasterDepth, 6},
        {"master:d6:hand:t2", true, PlayerChoice::Kind::MasterDepth, 6},
        {"master:1:hand:hand", false, {}, 0},
        {"master:1:Hand", false, {}, 0},
        {"master:hand", false, {}, 0},
    };
    for (const Case& c : cases) {
        const auto choice = parsePlayer(c.text);
        ASSERT_EQ(choice.has_value(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(choice->kind, c.kind) << c.text;
        EXPECT_EQ(choice->text, c.text);
        const double value = c.kind == PlayerChoice::Kind::Level         ? choice->level
                             : c.kind == PlayerChoice::Kind::MasterDepth ? choice->depth
                                                                         : choice->seconds;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

// The threads a Master player's name asks for, 0 when it names none, its
// weights, and the program an engine player runs.
TEST(PlayerChoice, ReadsThreadsAndPrograms) {
    EXPECT_EQ(parsePlayer("master:1")->threads, 0);
    EXPECT_EQ(parsePlayer("master:0.5:t3")->threads, 3);
    EXPECT_EQ(parsePlayer("master:d7:t2")->threads, 2);
    EXPECT_EQ(parsePlayer("engine:/a:b/engine:1")->program, "/a:b/engine");
    EXPECT_EQ(parsePlayer("engine:old/shashki-engine:0.2")->program, "old/shashki-engine");
    EXPECT_FALSE(parsePlayer("master:1:t2")->handSetWeights);
    EXPECT_TRUE(parsePlayer("master:1:hand")->handSetWeights);
    EXPECT_EQ(parsePlayer("master:d6:hand:t2")->threads, 2);
}

// An engine player whose program cannot be run says so before any game,
// and one whose program names no move says so instead of moving.
TEST(ProgramPlayer, AProgramThatDoesNotRunOrNamesNoMoveIsAnError) {
    EXPECT_THROW(makeProgramPlayer("/nonexistent/shashki-engine", 0.1), std::invalid_argument);
    TurnPosition pos = startPosition();
    CMoves moves;
    listMoves(pos.board, moves, pos.side, pos.rules);
    TurnContext turn;
    // Runs and succeeds, but prints no move.
    EXPECT_THROW(makeProgramPlayer("/bin/true", 0.1)->choose(pos, moves, turn), std::runtime_error);
    // Fails.
    EXPECT_THROW(makeProgramPlayer("/bin/false", 0.1)->choose(pos, moves, turn),
                 std::runtime_error);
}

TEST(LevelPlayer, DrawsFromTheGeneratorItIsHanded) {
    // From the start every move scores alike at level 1, so the choice is
    // the tie-break's: different generator states pick differently, the same
    // state picks the same, and the state moves on.
    auto player = makeLevelPlayer(1);
    const TurnPosition start = startPosition();
    std::set<int> picks;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        TurnContext turn, again;
        turn.random = again.random = seed;
        CMoves list, list2;
        listMoves(start.board, list, SIDE_LOWER, start.rules);
        listMoves(start.board, list2, SIDE_LOWER, start.rules);
        const int first = player->choose(start, list, turn);
        EXPECT_EQ(player->choose(start, list2, again), first);
        EXPECT_EQ(turn.random, again.random);
        EXPECT_NE(turn.random, seed);
        picks.insert(first);
    }
    EXPECT_GT(picks.size(), 1u);
}

// A thinker whose answers are run by the test, as the game's thread would.
class ThinkerTest : public ::testing::Test {
  protected:
    TaskQueue tasks;
    Thinker thinker{[this](Thinker::Task task) { tasks.post(std::move(task)); }};
    std::optional<Thinker::Answer> answer;
    Thinker::Done keep() {
        return [this](const Thinker::Answer& a) { answer = a; };
    }
    void waitForAnswer() {
        tasks.runUntil([this] { return answer.has_value(); });
    }
};

TEST_F(ThinkerTest, AnswersOnTheOwnersThreadAsTheSameSearchDoesThere) {
    // A level carries the game's generator and ticker in and out, so the
    // worker's choice is exactly the choice made on the calling thread.
    for (int level : {1, 4, 6}) {
        auto here = makeLevelPlayer(level), there = makeLevelPlayer(level);
        TurnPosition pos = startPosition();
        pos.side = SIDE_UPPER;
        TurnContext mine;
        mine.random = 12345u;
        mine.tickCount = 987;
        CMoves list;
        listMoves(pos.board, list, pos.side, pos.rules);
        const int expected = here->choose(pos, list, mine);
        TurnContext theirs;
        theirs.random = 12345u;
        theirs.tickCount = 987;
        answer.reset();
        thinker.start(*there, pos, theirs, keep());
        EXPECT_TRUE(thinker.busy());
        waitForAnswer();
        EXPECT_FALSE(thinker.busy());
        EXPECT_EQ(answer->index, expected) << level;
        EXPECT_EQ(answer->turn.random, mine.random) << level;
        EXPECT_EQ(answer->turn.tickCount, mine.tickCount) << level;
        EXPECT_EQ(answer->turn.nodes, mine.nodes) << level;
    }
}

TEST_F(ThinkerTest, AnAbandonedTurnNeverAnswersAndALongSearchStopsAtOnce) {
    // Level 8 on a board full of kings searches for a long time; giving it
    // up must not wait for that (the test would hang).
    auto player = makeLevelPlayer(8);
    TurnPosition pos;
    clearBoard(pos.board);
    for (const char* sq : {"a1", "c1", "e1", "g1", "b2", "d2"})
        pos.board[cellIndex(sq[0] - 'a', 8 - (sq[1] - '0'))] = KING_LOWER;
    for (const char* sq : {"b8", "d8", "f8", "h8", "a7", "g7"})
        pos.board[cellIndex(sq[0] - 'a', 8 - (sq[1] - '0'))] = KING_UPPER;
    std::atomic<int> progress{0};
    thinker.start(*player, pos, TurnContext{}, keep(), [&progress](uint64_t) { ++progress; });
    while (thinker.nodes() == 0) tasks.runOne(std::chrono::milliseconds(10));
    thinker.abandon();
    EXPECT_FALSE(thinker.busy());
    while (tasks.runOne(std::chrono::milliseconds(50))) {
    }
    EXPECT_FALSE(answer.has_value());
    // The same player, asked again, thinks afresh.
    TurnPosition start = startPosition();
    thinker.start(*player, start, TurnContext{}, keep());
    waitForAnswer();
    EXPECT_GE(answer->index, 0);
}

TEST_F(ThinkerTest, MoveNowCutsTheMastersTimeShortEvenBeforeItsSearchBegins) {
    // A minute to think; "move now" sent at once, possibly before the search
    // has begun, still ends it after its first iteration (a lost request
    // would hang the test for the minute).
    auto master = makeMasterPlayer(MasterBudget{0, 60});
    thinker.start(*master, startPosition(), TurnContext{}, keep());
    thinker.moveNow();
    waitForAnswer();
    EXPECT_GE(answer->index, 0);
    const uint64_t firstNodes = answer->turn.nodes;
    EXPECT_GT(firstNodes, 0u);
    EXPECT_LT(firstNodes, 500000u);  // a few checks for a stop, not a minute's search
    // The next turn's count starts again from nothing.
    answer.reset();
    auto shallow = makeMasterPlayer(MasterBudget{1, 0});
    thinker.start(*shallow, startPosition(), TurnContext{}, keep());
    waitForAnswer();
    EXPECT_GT(answer->turn.nodes, 0u);
    EXPECT_LT(answer->turn.nodes, firstNodes);
}

// "Move now" sent before the Master's search has begun (the engine clears
// its stop when a search starts) is kept and sent again after the first
// iteration: the search ends within a few of its checks for a stop instead
// of using its ten seconds, which millions of nodes would show.
TEST(MasterPlayer, AStopSentBeforeTheSearchBeginsIsKept) {
    auto master = makeMasterPlayer(MasterBudget{0, 10});
    master->ready();
    master->moveNow();
    TurnPosition pos = startPosition();
    CMoves list;
    listMoves(pos.board, list, pos.side, pos.rules);
    TurnContext turn;
    EXPECT_GE(master->choose(pos, list, turn), 0);
    EXPECT_GT(turn.nodes, 0u);
    EXPECT_LT(turn.nodes, 500000u);
}

// A player that reports a count of its own and answers only when let go.
class HeldPlayer : public Player {
  public:
    explicit HeldPlayer(uint64_t nodes) : nodes_(nodes) {}
    int choose(const TurnPosition&, CMoves&, TurnContext& turn) override {
        if (turn.onProgress && nodes_ > 0) turn.onProgress(nodes_);
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return go_; });
        go_ = false;
        turn.nodes = nodes_;
        return 0;
    }
    void abandon() override { release(); }
    void release() {
        std::lock_guard lock(mutex_);
        go_ = true;
        released_.notify_all();
    }

  private:
    uint64_t nodes_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool go_ = false;
};

// The count belongs to the running turn: a new start() begins it from
// nothing, before the new player has reported anything.
TEST_F(ThinkerTest, ANewTurnCountsItsPositionsFromNothing) {
    HeldPlayer first(5000), second(0);
    thinker.start(first, startPosition(), TurnContext{}, keep());
    while (thinker.nodes() == 0) std::this_thread::yield();
    EXPECT_EQ(thinker.nodes(), 5000u);
    first.release();
    waitForAnswer();
    EXPECT_EQ(answer->turn.nodes, 5000u);
    answer.reset();
    thinker.start(second, startPosition(), TurnContext{}, keep());
    EXPECT_EQ(thinker.nodes(), 0u);
    second.release();
    waitForAnswer();
    EXPECT_EQ(thinker.nodes(), 0u);
}

}  // namespace
}  // namespace shashki
