/*
 * Checks how the result a move gives away becomes a mark, an accuracy figure and PDN symbols.
 * resultLost compares the evaluations before and after a move from the mover's side, markFor
 * grades such a loss, and markOfNag reads back what markNag and markGlyph write.
 */
#include "review/classify.h"

#include <gtest/gtest.h>

namespace shashki::review {
namespace {

struct MarkCase {
    double lost;
    bool searchesChoice;
    Mark mark;
};

// The limits are inclusive: kBestUpTo is still Best, and kMistakeFrom is already Mistake. The
// plain numbers have to stay between the constants if those change.
const MarkCase kMarks[] = {
    {0.0, false, Mark::Best},
    {kBestUpTo, false, Mark::Best},
    {0.05, false, Mark::Good},
    {kInaccuracyFrom, false, Mark::Inaccuracy},
    {0.15, false, Mark::Inaccuracy},
    {kMistakeFrom, false, Mark::Mistake},
    {kBlunderFrom, false, Mark::Blunder},
    {0.9, false, Mark::Blunder},
    // The search's own move, or the only one, is never marked.
    {0.9, true, Mark::Good},
    {0.0, true, Mark::Best},
};

TEST(Classify, MarksFollowTheResultGivenAway) {
    for (const MarkCase& c : kMarks)
        EXPECT_EQ(markFor(c.lost, c.searchesChoice), c.mark) << c.lost << ' ' << c.searchesChoice;
}

TEST(Classify, ResultLostIsTheMoversOwn) {
    Evaluation equal, whiteUp;
    whiteUp.centiMen = 200;
    // White giving away two men loses; Black doing it to White's gain does.
    EXPECT_GT(resultLost(whiteUp, equal, true), kBlunderFrom);
    // A gain counts as zero loss, not as a negative one.
    EXPECT_EQ(resultLost(equal, whiteUp, true), 0.0);
    EXPECT_GT(resultLost(equal, whiteUp, false), kBlunderFrom);
    EXPECT_EQ(resultLost(whiteUp, equal, false), 0.0);
}

TEST(Classify, NagsAndGlyphsNameTheMarks) {
    for (Mark mark : {Mark::Inaccuracy, Mark::Mistake, Mark::Blunder}) {
        Mark read = Mark::Best;
        ASSERT_TRUE(markOfNag(markNag(mark), read));
        EXPECT_EQ(read, mark);
        // Reset, so that the mark read from the NAG cannot pass for the glyph's.
        read = Mark::Best;
        ASSERT_TRUE(markOfNag(markGlyph(mark), read));
        EXPECT_EQ(read, mark);
    }
    Mark read = Mark::Best;
    EXPECT_FALSE(markOfNag("$1", read));
    EXPECT_FALSE(markOfNag("!", read));
    EXPECT_TRUE(markNag(Mark::Good).empty());
}

TEST(Classify, AccuracyFallsFromAHundred) {
    EXPECT_NEAR(moveAccuracy(0), 100, 1e-3);
    EXPECT_GT(moveAccuracy(0.05), moveAccuracy(0.1));
    EXPECT_GT(moveAccuracy(0.1), moveAccuracy(0.3));
    EXPECT_EQ(moveAccuracy(1.0), 0);
}

}  // namespace
}  // namespace shashki::review
