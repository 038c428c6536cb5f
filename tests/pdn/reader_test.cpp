#include "pdn/reader.h"

#include <gtest/gtest.h>

namespace shashki::pdn {
namespace {

TEST(PdnReader, ReadsTagsMovesCommentsVariationsAndNags) {
    const char* text =
        "[Event \"Club \\\"Spring\\\" cup\"]\n"
        "[White \"Petrov\"]\n"
        "[Custom \"kept\"]\n"
        "\n"
        "{before} 1.c3-d4 f6-e5 $1 2. d4:f6 {forced} (2. a3-b4 (2. g3-h4) e5:c3) g7:e5!? ; line\n"
        "% an escape line 3. a3-b4\n"
        "3... e5-d4 1-0\n";
    auto games = readPdn(text);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_FALSE(games[0].error) << games[0].error->reason;
    const PdnGame& g = games[0].game;
    ASSERT_EQ(g.tags.size(), 3u);
    EXPECT_EQ(*g.tag("Event"), "Club \"Spring\" cup");
    EXPECT_EQ(*g.tag("Custom"), "kept");
    EXPECT_EQ(g.tag("Black"), nullptr);
    EXPECT_EQ(g.comments, std::vector<std::string>{"before"});
    ASSERT_EQ(g.moves.size(), 5u);
    EXPECT_EQ(g.moves[0].text, "c3-d4");
    EXPECT_EQ(g.moves[1].nags, std::vector<std::string>{"$1"});
    EXPECT_EQ(g.moves[2].comments, std::vector<std::string>{"forced"});
    EXPECT_EQ(g.moves[2].variations, std::vector<std::string>{"2. a3-b4 (2. g3-h4) e5:c3"});
    EXPECT_EQ(g.moves[3].text, "g7:e5");
    EXPECT_EQ(g.moves[3].nags, std::vector<std::string>{"!?"});
    EXPECT_EQ(g.moves[3].comments, std::vector<std::string>{"line"});
    EXPECT_EQ(g.moves[4].text, "e5-d4");
    EXPECT_TRUE(g.moves[4].ellipsis);
    // Move numbers as written: the Black move without a number keeps White's.
    std::vector<int> numbers;
    for (const auto& m : g.moves) numbers.push_back(m.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_EQ(g.result, "1-0");
}

TEST(PdnReader, EveryResultEndsAGame) {
    for (const char* result : {"1-0", "0-1", "1/2-1/2", "2-0", "0-2", "1-1", "*"}) {
        // Also glued to a move number, which must not make it a move.
        std::string text = std::string("1. c3-d4 2.") + result + " 1. a3-b4 *";
        auto games = readPdn(text);
        ASSERT_EQ(games.size(), 2u) << result;
        EXPECT_EQ(games[0].game.result, result);
        EXPECT_EQ(games[0].game.moves.size(), 1u);
        EXPECT_EQ(games[1].game.moves[0].text, "a3-b4");
    }
}

TEST(PdnReader, SeveralGamesWithAndWithoutResults) {
    const char* text =
        "[Event \"one\"]\n\n1. c3-d4 *\n\n"
        "[Event \"two\"]\n\n1. a3-b4\n\n"  // no result: the next tags end it
        "[Event \"three\"]\n[Result \"0-1\"]\n\n0-1\n";
    auto games = readPdn(text);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(*games[1].game.tag("Event"), "two");
    EXPECT_EQ(games[1].game.result, "*");
    EXPECT_TRUE(games[2].game.moves.empty());
    EXPECT_EQ(games[2].game.result, "0-1");
    EXPECT_EQ(games[2].game.line, 9);
}

TEST(PdnReader, NothingButSpaceAndStrayCommentsIsNoGame) {
    EXPECT_TRUE(readPdn("").empty());
    EXPECT_TRUE(readPdn(" \n\t\n").empty());
    EXPECT_EQ(readPdn("1. c3-d4 * {trailing}").size(), 1u);
}

struct Malformed {
    const char* name;
    const char* text;
    int moveNumber;
    const char* offending;
    const char* reason;
};

class PdnReaderMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(PdnReaderMalformed, NamesTheMoveAndTheText) {
    const Malformed& m = GetParam();
    auto games = readPdn(m.text);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_TRUE(games[0].error);
    EXPECT_EQ(games[0].error->moveNumber, m.moveNumber);
    EXPECT_EQ(games[0].error->text, m.offending);
    EXPECT_NE(games[0].error->reason.find(m.reason), std::string::npos) << games[0].error->reason;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PdnReaderMalformed,
    ::testing::Values(
        Malformed{"unquoted_tag", "[Event Spring]\n1. c3-d4 *", 0, "[Event Spring]",
                  "double quotes"},
        Malformed{"open_quote", "[Event \"Spring]\n1. c3-d4 *", 0, "[Event \"Spring]",
                  "closing quote"},
        Malformed{"no_bracket", "[Event \"Spring\"\n1. c3-d4 *", 0, "[Event \"Spring\"",
                  "closing ']'"},
        Malformed{"nameless_tag", "[ \"x\"]", 0, "[ \"x\"]", "without a name"},
        Malformed{"open_comment", "1. c3-d4 {never closed 2. a3-b4 *", 1,
                  "{never closed 2. a3-b4 *", "closing '}'"},
        Malformed{"open_variation", "1. c3-d4 (1. a3-b4 *", 1, "(1. a3-b4 *", "closing ')'"},
        Malformed{"stray_paren", "1. c3-d4 ) *", 1, ")", "unexpected ')'"},
        Malformed{"bad_square", "1. c3-d4 f6-e5 2. z9-a1 *", 2, "z9-a1", "not a move"},
        Malformed{"square_33", "1. 10-33 *", 1, "10-33", "not a move"},
        Malformed{"one_square", "1. c3 *", 1, "c3", "not a move"},
        Malformed{"bare_nag", "1. c3-d4 $ *", 1, "$", "NAG"},
        // A result with a glyph is no move: written back, it would end the game.
        Malformed{"result_with_glyph", "1. c3-d4 1-1! *", 1, "1-1!", "not a move"},
        Malformed{"early_variation", "(1. c3-d4) *", 0, "(", "before the first move"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PdnReader, ABrokenGameDoesNotSpoilTheNext) {
    const char* text =
        "[Event \"bad\"]\n[White no quotes]\n[Black \"x\"]\n\n1. c3-d4 *\n\n"
        "[Event \"good\"]\n\n1. a3-b4 *\n";
    auto games = readPdn(text);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_TRUE(games[0].error);
    EXPECT_FALSE(games[1].error);
    EXPECT_EQ(*games[1].game.tag("Event"), "good");
    EXPECT_EQ(games[1].game.moves[0].text, "a3-b4");
}

TEST(PdnReader, MoveForms) {
    struct Case {
        const char* text;
        bool move;
    };
    for (Case c :
         {Case{"c3-d4", true},  Case{"C3-D4", true}, Case{"c3xe5", true},   Case{"c3:e5:g3", true},
          Case{"C3+E5", true},  Case{"9-13", true},  Case{"32-28", true},   Case{"10x19x28", true},
          Case{"c3", false},    Case{"c3-", false},  Case{"c3--d4", false}, Case{"i3-d4", false},
          Case{"c9-d4", false}, Case{"0-5", false},  Case{"33-29", false},  Case{"c3/d4", false},
          Case{"123-4", false}, Case{"1-1", false},  Case{"1-2", true},     Case{"1x1", true}})
        EXPECT_EQ(looksLikeMove(c.text), c.move) << c.text;
}

}  // namespace
}  // namespace shashki::pdn
