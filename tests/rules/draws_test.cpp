#include "rules/draws.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/bench_positions.h"
#include "rules/generate.h"
#include "rules/make.h"

namespace shashki {
namespace {

constexpr int M = MAN_LOWER, U = MAN_UPPER, K = KING_LOWER, Q = KING_UPPER;

// Plays scripted moves and reports the first ply (1-based) at which the
// watch declares a draw, or 0. Each side's king walks round its route of
// squares (a route of 4 against one of 5 repeats a position only after 40
// single moves); on the plies named in `menMoves` a man steps instead.
struct Route {
    std::vector<const char*> squares;
    size_t at = 0;
};

std::pair<int, int> square(const char* name) { return {name[0] - 'a', 8 - (name[1] - '0')}; }

struct ManStep {
    int ply;
    const char* from;
    const char* to;
};

int playScripted(Board board, Route lower, Route upper, const std::vector<ManStep>& menMoves,
                 int plies, DrawReason& reason) {
    DrawWatch watch;
    int side = SIDE_LOWER;
    watch.reset(board, side);
    for (int ply = 1; ply <= plies; ++ply) {
        const char* from = nullptr;
        const char* to = nullptr;
        for (const ManStep& step : menMoves)
            if (step.ply == ply) from = step.from, to = step.to;
        if (!from) {
            Route& route = side == SIDE_LOWER ? lower : upper;
            from = route.squares[route.at];
            route.at = (route.at + 1) % route.squares.size();
            to = route.squares[route.at];
        }
        auto [fc, fr] = square(from);
        auto [tc, tr] = square(to);
        MovePtr move =
            createMove(board, fc, fr, tc, tr, board[cellIndex(fc, fr)], Rules::official());
        EXPECT_FALSE(move->isCapture) << "ply " << ply;
        doMove(board, *move);
        reason = watch.afterMove(*move, side, board);
        side = otherSide(side);
        if (reason != DrawReason::None) return ply;
    }
    return 0;
}

const Route kDiamond{{"c1", "a3", "b4", "d2"}};
const Route kLongDiagonal{{"h8", "g7", "f6", "e5", "d4"}};

// Kings shuffling back and forth: the start position stands for the third
// time after the eighth single move.
TEST(DrawWatch, ThreefoldRepetitionWithTheSameSideToMove) {
    Board board = boardWith({{"a1", K}, {"h8", Q}, {"c3", M}, {"f6", U}});
    DrawWatch watch;
    watch.reset(board, SIDE_LOWER);
    const int hops[4][4] = {{0, 7, 1, 6}, {7, 0, 6, 1}, {1, 6, 0, 7}, {6, 1, 7, 0}};
    int side = SIDE_LOWER;
    for (int ply = 1; ply <= 8; ++ply) {
        const int* h = hops[(ply - 1) % 4];
        MovePtr move = createMove(board, h[0], h[1], h[2], h[3], board[cellIndex(h[0], h[1])],
                                  Rules::official());
        doMove(board, *move);
        DrawReason reason = watch.afterMove(*move, side, board);
        side = otherSide(side);
        EXPECT_EQ(reason, ply == 8 ? DrawReason::Repetition : DrawReason::None) << "ply " << ply;
    }
}

// A man's step makes every earlier position unreachable: repetitions start
// counting again.
TEST(DrawWatch, ManMoveForgetsEarlierPositions) {
    Board board = boardWith({{"a1", K}, {"h8", Q}, {"c3", M}, {"f6", U}});
    DrawWatch watch;
    watch.reset(board, SIDE_LOWER);
    const int hops[][4] = {{0, 7, 1, 6}, {7, 0, 6, 1}, {1, 6, 0, 7}, {6, 1, 7, 0}, {2, 5, 3, 4},
                           {7, 0, 6, 1}, {0, 7, 1, 6}, {6, 1, 7, 0}, {1, 6, 0, 7}, {7, 0, 6, 1}};
    int side = SIDE_LOWER;
    for (const auto& h : hops) {
        MovePtr move = createMove(board, h[0], h[1], h[2], h[3], board[cellIndex(h[0], h[1])],
                                  Rules::official());
        doMove(board, *move);
        EXPECT_EQ(watch.afterMove(*move, side, board), DrawReason::None);
        side = otherSide(side);
    }
}

TEST(DrawWatch, FifteenMovesOfKingsOnly) {
    DrawReason reason = DrawReason::None;
    EXPECT_EQ(
        playScripted(boardWith({{"c1", K}, {"h8", Q}}), kDiamond, kLongDiagonal, {}, 40, reason),
        DrawWatch::KING_MOVES_PLIES);
    EXPECT_EQ(reason, DrawReason::KingMovesOnly);
}

// A man's step restarts the count of king-only moves.
TEST(DrawWatch, KingOnlyCountRestartsAfterAManMove) {
    DrawReason reason = DrawReason::None;
    Board board = boardWith({{"c1", K}, {"h2", M}, {"h8", Q}, {"a7", U}});
    EXPECT_EQ(playScripted(board, kDiamond, kLongDiagonal, {{21, "h2", "g3"}}, 80, reason),
              21 + DrawWatch::KING_MOVES_PLIES);
    EXPECT_EQ(reason, DrawReason::KingMovesOnly);
}

// Three kings against one: the stronger side's 15th move ends the game,
// one single move before the king-only rule would.
TEST(DrawWatch, ThreeKingsFailToTakeTheLoneKingInFifteenMoves) {
    DrawReason reason = DrawReason::None;
    Board board = boardWith({{"c1", K}, {"g1", K}, {"h2", K}, {"h8", Q}});
    EXPECT_EQ(playScripted(board, kDiamond, kLongDiagonal, {}, 40, reason),
              2 * DrawWatch::THREE_KINGS_MOVES - 1);
    EXPECT_EQ(reason, DrawReason::ThreeKingsAgainstOne);
}

// Both sides with kings and men: the men's steps keep the king-only rule
// away, but the balance of forces stays, so the ending of four pieces is
// drawn after 30 moves; with six pieces it takes 60.
TEST(DrawWatch, KingEndingWithUnchangedBalance) {
    DrawReason reason = DrawReason::None;
    const std::vector<ManStep> steps = {
        {21, "h2", "g3"}, {45, "g3", "h4"}, {71, "h4", "g5"}, {95, "g5", "h6"}};
    Board four = boardWith({{"c1", K}, {"h2", M}, {"h8", Q}, {"a7", U}});
    EXPECT_EQ(playScripted(four, kDiamond, kLongDiagonal, steps, 130, reason),
              DrawWatch::SMALL_ENDING_PLIES);
    EXPECT_EQ(reason, DrawReason::KingEnding);

    Board six = boardWith({{"c1", K}, {"h2", M}, {"f2", M}, {"h8", Q}, {"a7", U}, {"c7", U}});
    EXPECT_EQ(playScripted(six, kDiamond, kLongDiagonal, steps, 130, reason),
              DrawWatch::LARGE_ENDING_PLIES);
    EXPECT_EQ(reason, DrawReason::KingEnding);
}

TEST(DrawWatch, EveryReasonHasADrawMessage) {
    for (DrawReason r : {DrawReason::Repetition, DrawReason::KingMovesOnly,
                         DrawReason::ThreeKingsAgainstOne, DrawReason::KingEnding})
        EXPECT_EQ(std::string(drawMessage(r)).rfind("Ничья", 0), 0u);
    EXPECT_EQ(std::string(drawMessage(DrawReason::None)), "");
}

}  // namespace
}  // namespace shashki
