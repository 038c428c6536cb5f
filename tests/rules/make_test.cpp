#include "rules/make.h"

#include <gtest/gtest.h>

#include "ai/bench_positions.h"

namespace shashki {
namespace {

TEST(Make, PlainStepAndBack) {
    Board start;
    setStartPosition(start);
    Board b = start;
    CMove step(1, 2, 2, 3, 0, 0, 0, false, nullptr, CELL_EMPTY, false);
    doMove(b, step);
    EXPECT_EQ(b[cellIndex(1, 2)], CELL_EMPTY);
    EXPECT_EQ(b[cellIndex(2, 3)], MAN_UPPER);
    undoMove(b, step);
    EXPECT_EQ(b, start);
}

TEST(Make, PromotionAndCapturedKingComeBackExactly) {
    struct Case {
        const char* name;
        Board before;
        CMove hop;
        int landed;  // code on the landing square after the hop
    };
    Case cases[] = {
        {"lower promotes", boardWith({{"a7", MAN_LOWER}}),
         CMove(0, 1, 1, 0, 0, 0, 3, false, nullptr, CELL_EMPTY, true), KING_LOWER},
        {"upper promotes", boardWith({{"b2", MAN_UPPER}}),
         CMove(1, 6, 0, 7, 0, 0, 3, false, nullptr, CELL_EMPTY, true), KING_UPPER},
        {"man takes king", boardWith({{"c3", MAN_LOWER}, {"d4", KING_UPPER}}),
         CMove(2, 5, 4, 3, 3, 4, 2, true, nullptr, KING_UPPER, false), MAN_LOWER},
    };
    for (Case& c : cases) {
        Board b = c.before;
        doHop(b, c.hop);
        EXPECT_EQ(b[cellIndex(c.hop.toCol, c.hop.toRow)], c.landed) << c.name;
        EXPECT_EQ(b[cellIndex(c.hop.fromCol, c.hop.fromRow)], CELL_EMPTY) << c.name;
        if (c.hop.capturedCol) {
            EXPECT_EQ(b[cellIndex(c.hop.capturedCol, c.hop.capturedRow)], CELL_EMPTY) << c.name;
        }
        undoHop(b, c.hop);
        EXPECT_EQ(b, c.before) << c.name;
    }
}

// A chain longer than any capture (as joined history entries can be) is
// still taken back completely, last hop first.
TEST(Make, LongChainsUndoCompletely) {
    Board start = boardWith({{"a1", KING_LOWER}});
    // Fourteen quiet king hops back and forth along the long diagonal.
    MovePtr chain;
    for (int i = 13; i >= 0; --i) {
        bool out = i % 2 == 0;
        chain = std::make_unique<CMove>(out ? 0 : 7, out ? 7 : 0, out ? 7 : 0, out ? 0 : 7, 0, 0, 0,
                                        false, std::move(chain), CELL_EMPTY, false);
    }
    Board b = start;
    doMove(b, *chain);
    EXPECT_EQ(b, start);  // an even number of crossings ends where it began
    // Undo hop order matters: drop the last hop to end on h8, then undo.
    CMove* h = chain.get();
    while (h->next->next) h = h->next.get();
    h->next.reset();
    b = start;
    doMove(b, *chain);
    EXPECT_EQ(b[cellIndex(7, 0)], KING_LOWER);
    undoMove(b, *chain);
    EXPECT_EQ(b, start);
}

}  // namespace
}  // namespace shashki
