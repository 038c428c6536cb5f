/*
 * Checks how CMoveList grows, is cut back, fills up and joins capture hops, reading the results as
 * notation text. The helpers build single hops and turn a list into strings, so an expected
 * history reads "A3:B4" instead of coordinates. The tests fill a fresh list through addMove and
 * then look at its entries and its current index together, since both must change in step. Hops of
 * one capture go in singly and stay apart until mergeChains is called.
 */
#include "record/move_list.h"

#include <gtest/gtest.h>

#include "record/notation.h"

namespace shashki {
namespace {

// Columns count from 0 at A and rows from 0 at rank 8, so (2, 5, 3, 4) reads C3:D4.
MovePtr step(int fc, int fr, int tc, int tr) {
    return std::make_unique<CMove>(fc, fr, tc, tr, 0, 0, 0, false, nullptr, CELL_EMPTY, false);
}

std::vector<std::string> texts(const CMoveList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(moveNotation(*list.entry(i)));
    return out;
}

TEST(MoveList, TruncateIgnoresOutOfRangeAndMovesCurrent) {
    CMoveList list;
    for (int i = 0; i < 4; ++i) list.addMove(step(i, 5, i + 1, 4));
    // Neither call may cut anything: -1 is below the range, and 4 equals the count, so no entry
    // lies beyond it.
    list.truncate(-1);
    list.truncate(4);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.current(), 3);
    // The argument is the number of entries kept, so current, which stood on 3, falls back to the
    // new last index, 1.
    list.truncate(2);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.current(), 1);
    list.truncate(0);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.current(), -1);
}

TEST(MoveList, AddMoveDropsTheMovesAfterCurrent) {
    CMoveList list;
    for (int i = 0; i < 4; ++i) list.addMove(step(i, 5, i + 1, 4));
    // Entries 0 and 1 stay. A3:B4 and B3:C4 are followed directly by the new move at index 2.
    list.setCurrent(1);
    // A null result means the list has taken the move over.
    EXPECT_EQ(list.addMove(step(7, 2, 6, 3)), nullptr);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"A3:B4", "B3:C4", "H6:G5"}));
    EXPECT_EQ(list.current(), 2);
}

TEST(MoveList, FullHistoryHandsTheMoveBack) {
    CMoveList list;
    for (int i = 0; i < CMoveList::CAPACITY; ++i) list.addMove(step(i % 2, 5, i % 2 + 1, 4));
    MovePtr extra = list.addMove(step(6, 5, 7, 4));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(moveNotation(*extra), "G3:H4");
    EXPECT_EQ(list.count(), CMoveList::CAPACITY);
    EXPECT_EQ(list.current(), CMoveList::CAPACITY - 1);
}

// A capture hop taking the piece between its squares.
MovePtr jump(int fc, int fr, int tc, int tr) {
    // The midpoint is a whole square when the hop spans two columns and two rows: D4 to F6, (3, 4)
    // to (5, 2), takes (4, 3), which is E5.
    return std::make_unique<CMove>(fc, fr, tc, tr, (fc + tc) / 2, (fr + tr) / 2, 0, true, nullptr,
                                   MAN_UPPER, false);
}

TEST(MoveList, MergeJoinsACaptureEnteredHopByHopAndKeepsCurrentOnIt) {
    CMoveList list;
    list.addMove(step(2, 5, 3, 4));        // C3:D4
    list.addMove(step(5, 2, 4, 3));        // F6:E5
    list.addMove(jump(3, 4, 5, 2));        // D4+F6 (hop 1)
    list.addMove(jump(5, 2, 3, 0), true);  // F6+D8 (hop 2, continues hop 1)
    list.addMove(jump(3, 0, 1, 2), true);  // D8+B6 (hop 3)
    // Index 4 is the last hop. Hops 2 to 4 fold into entry 2, so current has to follow them there.
    list.setCurrent(4);
    list.mergeChains();
    EXPECT_EQ(texts(list), (std::vector<std::string>{"C3:D4", "F6:E5", "D4+F6+D8+B6"}));
    EXPECT_EQ(list.current(), 2);
    list.mergeChains();  // nothing more to join
    EXPECT_EQ(list.count(), 3);
}

// Only the later hops of one capture join: a side that moves again because
// the other could not keeps each move as its own entry, even when it moves
// the same piece on from where it stopped.
TEST(MoveList, MergeKeepsASidesSecondMoveInARowApart) {
    struct Case {
        const char* name;
        // Functions that build the moves, because a MovePtr cannot be copied or moved out of a
        // const table.
        MovePtr (*first)();
        MovePtr (*second)();
        // Passed to addMove with the second move. The flag alone does not join: a step marked true
        // after a capture still stays apart.
        bool continues;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"two steps",
         [] { return step(4, 5, 5, 4); },
         [] { return step(5, 4, 6, 3); },
         false,
         {"E3:F4", "F4:G5"}},
        {"a step, then a capture",
         [] { return step(4, 5, 5, 4); },
         [] { return jump(5, 4, 7, 2); },
         false,
         {"E3:F4", "F4+H6"}},
        {"a capture, then a new capture",
         [] { return jump(2, 5, 4, 3); },
         [] { return jump(4, 3, 6, 1); },
         false,
         {"C3+E5", "E5+G7"}},
        {"a capture, then a step marked as its hop",
         [] { return jump(2, 5, 4, 3); },
         [] { return step(4, 3, 5, 2); },
         true,
         {"C3+E5", "E5:F6"}},
        {"the capture's next hop",
         [] { return jump(2, 5, 4, 3); },
         [] { return jump(4, 3, 6, 1); },
         true,
         {"C3+E5+G7"}},
    };
    for (const Case& c : cases) {
        CMoveList list;
        list.addMove(c.first());
        list.addMove(c.second(), c.continues);
        list.mergeChains();
        EXPECT_EQ(texts(list), c.entries) << c.name;
        EXPECT_EQ(list.current(), list.count() - 1) << c.name;
    }
}

}  // namespace
}  // namespace shashki
