// How a saved game's hop records become history entries again: the hops of
// one capture join, a side's second move in a row stays apart, and files
// written before such moves were kept apart still load.

#include <gtest/gtest.h>

#include "record/notation.h"
#include "record/save_file.h"

namespace shashki {
namespace {

constexpr size_t kOwnMoveByte = 35;

MovePtr step(int fc, int fr, int tc, int tr) {
    return std::make_unique<CMove>(fc, fr, tc, tr, 0, 0, 0, false, nullptr, CELL_EMPTY, false);
}
MovePtr jump(int fc, int fr, int tc, int tr) {
    return std::make_unique<CMove>(fc, fr, tc, tr, (fc + tc) / 2, (fr + tr) / 2, 0, true, nullptr,
                                   MAN_UPPER, false);
}

std::vector<std::string> texts(const CMoveList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(moveNotation(*list.entry(i)));
    return out;
}

Board anyBoard() {
    Board board;
    setStartPosition(board);
    return board;
}

size_t hopAt(int index) { return SAVE_HEADER_BYTES + static_cast<size_t>(index) * SAVE_HOP_BYTES; }

void setCurrent(Bytes& bytes, int32_t current) {
    for (int i = 0; i < 4; ++i)
        bytes[260 + i] = static_cast<uint8_t>(static_cast<uint32_t>(current) >> (8 * i));
}

// C3:D4, F6:E5, then White twice in a row: E3:F4 and F4:G5 (Black passed),
// then a two-hop capture of Black entered as one move, then a capture by
// White and another one by the same man from where it landed.
CMoveList historyWithPasses() {
    CMoveList list;
    list.addMove(step(2, 5, 3, 4));
    list.addMove(step(5, 2, 4, 3));
    list.addMove(step(4, 5, 5, 4));
    list.addMove(step(5, 4, 6, 3));
    MovePtr capture = jump(1, 2, 3, 4);
    capture->next = jump(3, 4, 5, 6);
    list.addMove(std::move(capture));
    list.addMove(jump(0, 7, 2, 5));
    list.addMove(jump(2, 5, 4, 3));
    return list;
}

const std::vector<std::string> kEntries = {"C3:D4",    "F6:E5", "E3:F4", "F4:G5",
                                           "B6+D4+F2", "A1+C3", "C3+E5"};

TEST(SavedEntries, ASidesSecondMoveInARowStaysAnEntryOfItsOwn) {
    CMoveList list = historyWithPasses();
    ASSERT_EQ(texts(list), kEntries);
    list.setCurrent(3);
    const Bytes bytes = saveGameBytes(anyBoard(), list);
    // Only the first hop of a move that starts where the move before it
    // ended carries the mark; a capture's later hop does not.
    std::vector<int> marked;
    for (int i = 0; i < 8; ++i)
        if (bytes[hopAt(i) + kOwnMoveByte] != 0) marked.push_back(i);
    EXPECT_EQ(marked, (std::vector<int>{3, 7}));
    auto loaded = parseSavedGame(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(texts(loaded->list), kEntries);
    EXPECT_EQ(loaded->list.current(), 3);
    EXPECT_EQ(saveGameBytes(loaded->board, loaded->list), bytes);
}

// A file written while a side's second move in a row was joined onto its
// first holds no mark and counts the joined entry as one: it loads with the
// moves apart and its current index on the same position. Two captures in
// a row cannot be told from the hops of one capture there, and stay joined.
TEST(SavedEntries, FilesWithJoinedMovesLoadWithTheMovesApart) {
    struct Case {
        int32_t storedCurrent;  // counted over the joined entries
        int current;            // counted over the entries apart
    };
    const std::vector<std::string> entries = {"C3:D4", "F6:E5",    "E3:F4",
                                              "F4:G5", "B6+D4+F2", "A1+C3+E5"};
    for (Case c : {Case{-1, -1}, Case{1, 1}, Case{2, 3}, Case{3, 4}, Case{4, 5}}) {
        CMoveList list = historyWithPasses();
        Bytes bytes = saveGameBytes(anyBoard(), list);
        for (int i = 0; i < 8; ++i) bytes[hopAt(i) + kOwnMoveByte] = 0;
        setCurrent(bytes, c.storedCurrent);
        auto loaded = parseSavedGame(bytes);
        ASSERT_TRUE(loaded) << c.storedCurrent;
        EXPECT_EQ(texts(loaded->list), entries);
        EXPECT_EQ(loaded->list.current(), c.current) << c.storedCurrent;
    }
    // The joined file has five entries: a current index of 5 names none.
    CMoveList list = historyWithPasses();
    Bytes bytes = saveGameBytes(anyBoard(), list);
    for (int i = 0; i < 8; ++i) bytes[hopAt(i) + kOwnMoveByte] = 0;
    setCurrent(bytes, 5);
    EXPECT_FALSE(parseSavedGame(bytes));
}

}  // namespace
}  // namespace shashki
