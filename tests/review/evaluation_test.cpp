#include "review/evaluation.h"

#include <gtest/gtest.h>

#include "master/engine.h"

namespace shashki::review {
namespace {

struct ScoreCase {
    int score;
    bool whiteToMove;
    const char* bar;
    const char* comment;
};

// Master scores (from the mover's side) as the bar and a PDN comment show
// them (from White's side).
const ScoreCase kScores[] = {
    {140, true, "+1.4", "+1.40"},
    {140, false, "-1.4", "-1.40"},
    {-37, true, "-0.4", "-0.37"},
    {0, true, "0.0", "0.00"},
    {4, false, "0.0", "-0.04"},
    {-3, true, "0.0", "-0.03"},
    // The mover wins with its 3rd move: plies 1, 3, 5 are its own.
    {master::kWinScore - 5, true, "выигрыш в 3", "#3"},
    {master::kWinScore - 5, false, "проигрыш в 3", "#-3"},
    // The mover loses to the other side's 2nd move (plies 2 and 4).
    {-(master::kWinScore - 4), true, "проигрыш в 2", "#-2"},
    {-(master::kWinScore - 4), false, "выигрыш в 2", "#2"},
    // Black to move has no move left: White has won.
    {-master::kWinScore, false, "выигрыш", "#0"},
};

TEST(Evaluation, ScoresReadFromWhitesSide) {
    for (const ScoreCase& c : kScores) {
        SCOPED_TRACE(testing::Message() << c.score << (c.whiteToMove ? " white" : " black"));
        Evaluation value = Evaluation::fromScore(c.score, c.whiteToMove);
        EXPECT_EQ(barText(value), c.bar);
        EXPECT_EQ(commentText(value), c.comment);
        Evaluation read;
        ASSERT_TRUE(parseComment(commentText(value), read));
        EXPECT_EQ(read, value);
    }
}

TEST(Evaluation, LinesAreFromTheMoversSide) {
    EXPECT_EQ(lineText(Evaluation::fromScore(140, false), false), "+1.4");
    EXPECT_EQ(lineText(Evaluation::fromScore(master::kWinScore - 1, false), false), "выигрыш в 1");
}

TEST(Evaluation, OtherCommentsAreNotValues) {
    Evaluation value;
    for (const char* text : {"", "+", "1.40", "+1.4", "+1.400", "+1,40", "#", "#0x", "#-", "good",
                             "+1.40 good", "[%score 12]", "#12345"})
        EXPECT_FALSE(parseComment(text, value)) << text;
}

TEST(Evaluation, ExpectedResultRisesWithTheAdvantage) {
    double previous = 0;
    for (int centi : {-500, -100, -20, 0, 20, 100, 500}) {
        Evaluation value;
        value.centiMen = centi;
        double expected = expectedForWhite(value);
        EXPECT_GT(expected, previous) << centi;
        previous = expected;
    }
    Evaluation draw;
    EXPECT_DOUBLE_EQ(expectedForWhite(draw), 0.5);
    Evaluation lost = Evaluation::fromScore(-(master::kWinScore - 2), true);
    EXPECT_DOUBLE_EQ(expectedForWhite(lost), 0.0);
}

}  // namespace
}  // namespace shashki::review
