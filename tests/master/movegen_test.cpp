// The Master's generator: the published official counts, agreement with the
// game's own generator under the house rules, and hand-checked positions of
// the official rules.

#include "master/movegen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ai/fast_perft.h"
#include "ai/search.h"
#include "master/notation.h"
#include "rules/make.h"
#include "rules/official.h"

namespace shashki::master {
namespace {

Pos startPos() {
    Board board;
    setStartPosition(board);
    return toPos(board, SIDE_LOWER);
}

// Published counts from the start position under the official rules, every
// capture path counted.
TEST(MasterPerft, OfficialStartCountsEveryPath) {
    const std::vector<uint64_t> expected = {7, 49, 302, 1469, 7482, 37986, 190146, 929905};
    EXPECT_EQ(perft(startPos(), Rules::official(), 8), expected);
}

TEST(MasterPerft, OfficialStartMergesSamePathsAtDepthEight) {
    EXPECT_EQ(perft(startPos(), Rules::official(), 8, true).back(), 929899u);
}

TEST(MasterPerftSlow, OfficialStartDepthNine) {
    EXPECT_EQ(perft(startPos(), Rules::official(), 9).back(), 4570667u);
}

TEST(MasterPerft, HouseStartMatchesTheGamesGenerator) {
    Board board;
    setStartPosition(board);
    for (int side : {SIDE_LOWER, SIDE_UPPER})
        EXPECT_EQ(perft(toPos(board, side), Rules::house(), 8),
                  fastPerft(board, side, 8, Rules::house()))
            << side;
}

// Random positions: men never on their own last row, a few kings.
Board randomBoard(std::mt19937& rng) {
    Board board;
    clearBoard(board);
    std::uniform_int_distribution<int> pick(0, 99);
    for (int sq = 0; sq < 64; ++sq) {
        if (board[sq] != CELL_EMPTY) continue;
        int row = sq % 8, roll = pick(rng);
        if (roll < 18 && row != 0)
            board[sq] = MAN_LOWER;
        else if (roll < 36 && row != 7)
            board[sq] = MAN_UPPER;
        else if (roll < 40)
            board[sq] = KING_LOWER;
        else if (roll < 44)
            board[sq] = KING_UPPER;
    }
    return board;
}

// A move as the squares it visits and the board it leaves.
using Outcome = std::pair<std::vector<int>, Board>;

std::vector<Outcome> gameMoves(const Board& board, int side) {
    CMoves list;
    listMoves(board, list, side, Rules::house());
    std::vector<Outcome> out;
    for (int i = 0; i < list.count(); ++i) {
        const CMove* hop = list.at(i);
        std::vector<int> path{cellIndex(hop->fromCol, hop->fromRow)};
        for (; hop; hop = hop->next.get()) path.push_back(cellIndex(hop->toCol, hop->toRow));
        Board after = board;
        doMove(after, *list.at(i));
        out.emplace_back(path, after);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Outcome> masterMoves(const Board& board, int side) {
    Pos pos = toPos(board, side);
    MoveList list;
    generateMoves(pos, Rules::house(), list, false);
    std::vector<Outcome> out;
    for (const Move& m : list) out.emplace_back(movePath(m), toBoard(makeMove(pos, m)));
    std::sort(out.begin(), out.end());
    return out;
}

TEST(MasterMoves, HouseRandomPositionsMatchTheGamesGenerator) {
    std::mt19937 rng(20261217);
    int withCaptures = 0;
    for (int i = 0; i < 3000; ++i) {
        Board board = randomBoard(rng);
        for (int side : {SIDE_LOWER, SIDE_UPPER}) {
            auto expected = gameMoves(board, side);
            ASSERT_EQ(masterMoves(board, side), expected) << "position " << i << " side " << side;
            MoveList list;
            generateMoves(toPos(board, side), Rules::house(), list, false);
            withCaptures += list.count && list.moves[0].isCapture();
            EXPECT_EQ(
                hasCapture(toPos(board, side), Rules::house()),
                !expected.empty() && expected[0].first.size() > 1 && list.moves[0].isCapture());
        }
    }
    EXPECT_GT(withCaptures, 1000);  // the sample really exercises capture chains
}

// Under the official rules the rules library's own generator is the
// reference: every path alike, and the same distinct moves once merged (which
// of the equal paths stands for a merged move may differ, so those are
// compared by start and resulting board).
TEST(MasterMoves, OfficialRandomPositionsMatchTheRulesLibrary) {
    std::mt19937 rng(1417);
    int merged = 0;
    for (int i = 0; i < 3000; ++i) {
        Board board = randomBoard(rng);
        for (int side : {SIDE_LOWER, SIDE_UPPER}) {
            for (Paths paths : {Paths::Every, Paths::Distinct}) {
                bool distinct = paths == Paths::Distinct;
                CMoves list;
                generateOfficial(board, list, side, Rules::official(), paths);
                std::vector<Outcome> expected;
                for (int j = 0; j < list.count(); ++j) {
                    const CMove* hop = list.at(j);
                    std::vector<int> path{cellIndex(hop->fromCol, hop->fromRow)};
                    for (; hop && !distinct; hop = hop->next.get())
                        path.push_back(cellIndex(hop->toCol, hop->toRow));
                    Board after = board;
                    doMove(after, *list.at(j));
                    expected.emplace_back(path, after);
                }
                Pos pos = toPos(board, side);
                MoveList mine;
                generateMoves(pos, Rules::official(), mine, distinct);
                std::vector<Outcome> got;
                for (const Move& m : mine) {
                    std::vector<int> path = movePath(m);
                    if (distinct) path.resize(1);
                    got.emplace_back(path, toBoard(makeMove(pos, m)));
                }
                std::sort(expected.begin(), expected.end());
                std::sort(got.begin(), got.end());
                ASSERT_EQ(got, expected)
                    << "position " << i << " side " << side << " distinct " << distinct;
                if (!distinct)
                    merged -= mine.count;
                else
                    merged += mine.count;
            }
        }
    }
    EXPECT_LT(merged, 0);  // the sample holds some paths that merge
}

struct Piece {
    int col, row, code;
};

struct HandCase {
    const char* name;
    std::vector<Piece> pieces;
    int side;
    RuleSet rules;
    bool merge;
    std::vector<std::string> moves;  // sorted move texts
};

std::vector<std::string> texts(const HandCase& c) {
    Board board;
    clearBoard(board);
    for (const Piece& p : c.pieces) board[cellIndex(p.col, p.row)] = p.code;
    MoveList list;
    generateMoves(toPos(board, c.side), Rules::of(c.rules), list, c.merge);
    std::vector<std::string> out;
    for (const Move& m : list) out.push_back(moveText(m) + (m.endsAsKing ? "K" : ""));
    std::sort(out.begin(), out.end());
    return out;
}

// c3 is (2,5), a1 is (0,7); "K" marks a move that ends with a king.
const std::vector<Piece> kPromotionMidCapture = {
    {1, 2, MAN_LOWER}, {2, 1, MAN_UPPER}, {5, 2, MAN_UPPER}};
const std::vector<Piece> kForcedLanding = {
    {0, 7, KING_LOWER}, {2, 5, MAN_UPPER}, {5, 4, MAN_UPPER}};
const std::vector<Piece> kTurnBack = {{2, 3, KING_LOWER}, {1, 2, MAN_UPPER}, {4, 5, MAN_UPPER}};
const std::vector<Piece> kRing = {
    {2, 5, MAN_LOWER}, {3, 4, MAN_UPPER}, {5, 4, MAN_UPPER}, {5, 6, MAN_UPPER}, {3, 6, MAN_UPPER}};

TEST(MasterMoves, HandCheckedPositions) {
    const HandCase cases[] = {
        // A man promoted while capturing goes on as a king: long range under
        // the official rules, right behind the piece under the house rules.
        {"promotion official",
         kPromotionMidCapture,
         SIDE_LOWER,
         RuleSet::Official,
         true,
         {"b6:d8:g5K", "b6:d8:h4K"}},
        {"promotion house", kPromotionMidCapture, SIDE_LOWER, RuleSet::House, true, {"b6:d8:g5K"}},
        // Of the squares beyond c3 only e5 lets the king take again.
        {"forced landing official",
         kForcedLanding,
         SIDE_LOWER,
         RuleSet::Official,
         true,
         {"a1:e5:g3K", "a1:e5:h2K"}},
        {"forced landing house", kForcedLanding, SIDE_LOWER, RuleSet::House, true, {"a1:d4K"}},
        // Taken pieces stay until the move ends and block the way back.
        {"turn back official",
         kTurnBack,
         SIDE_LOWER,
         RuleSet::Official,
         true,
         {"c5:a7K", "c5:f2K", "c5:g1K"}},
        {"turn back house",
         kTurnBack,
         SIDE_LOWER,
         RuleSet::House,
         true,
         {"c5:a7:f2K", "c5:f2:a7K"}},
        // Four men in a ring: round either way, back on its own square; merged,
        // the path found first (the first direction tried) stands for both.
        {"ring paths official",
         kRing,
         SIDE_LOWER,
         RuleSet::Official,
         false,
         {"c3:e1:g3:e5:c3", "c3:e5:g3:e1:c3"}},
        {"ring merged official", kRing, SIDE_LOWER, RuleSet::Official, true, {"c3:e1:g3:e5:c3"}},
        {"ring paths house",
         kRing,
         SIDE_LOWER,
         RuleSet::House,
         false,
         {"c3:e1:g3:e5:c3", "c3:e5:g3:e1:c3"}},
        {"ring merged house", kRing, SIDE_LOWER, RuleSet::House, true, {"c3:e1:g3:e5:c3"}},
    };
    for (const HandCase& c : cases) EXPECT_EQ(texts(c), c.moves) << c.name;
}

}  // namespace
}  // namespace shashki::master
