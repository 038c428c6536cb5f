/*
 * Feeds PDN text to readPdn and checks the games that come out: tags, numbered moves, comments,
 * NAGs, nested variations and the result, or an error with move number, offending text and reason.
 * A game with a fault stays in the list with its error set, so the count alone does not show that
 * a text was read. Two parameterised suites run over tables, one of malformed texts and one of
 * variation trees. The trees are compared through lineShape and sent through writeGame and back,
 * which checks reader and writer against each other.
 */
#include "pdn/reader.h"

#include <gtest/gtest.h>

#include "pdn/line_shape.h"
#include "pdn/writer.h"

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
    // The message after the assertion is built only when it fails, so error is dereferenced only
    // when it is set.
    ASSERT_FALSE(games[0].error) << games[0].error->reason;
    const PdnGame& g = games[0].game;
    ASSERT_EQ(g.tags.size(), 3u);
    EXPECT_EQ(*g.tag("Event"), "Club \"Spring\" cup");
    EXPECT_EQ(*g.tag("Custom"), "kept");
    EXPECT_EQ(g.tag("Black"), nullptr);
    // A comment before the first move belongs to the game; inside a variation it goes to the first
    // move as a leading comment.
    EXPECT_EQ(g.comments, std::vector<std::string>{"before"});
    // Five moves, as the one on the % line is not read and those in variations stay with the move
    // they replace.
    ASSERT_EQ(g.moves.size(), 5u);
    EXPECT_EQ(g.moves[0].text, "c3-d4");
    EXPECT_EQ(g.moves[1].nags, std::vector<std::string>{"$1"});
    EXPECT_EQ(g.moves[2].comments, std::vector<std::string>{"forced"});
    ASSERT_EQ(g.moves[2].variations.size(), 1u);
    // e5:c3 follows the inner variation without a number of its own and keeps the outer line's 2.
    // It shows no ellipsis, since none was written and it does not open a variation.
    EXPECT_EQ(lineShape(g.moves[2].variations[0]), "2.a3-b4 (2.g3-h4) 2.e5:c3");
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
        // The second game has no tags, so the result alone must separate it from the first.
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
    // A game ended by the next game's tags, with no result written, counts as unfinished.
    EXPECT_EQ(games[1].game.result, "*");
    EXPECT_TRUE(games[2].game.moves.empty());
    EXPECT_EQ(games[2].game.result, "0-1");
    // Lines count from 1 and the game's line is that of its first tag: the two games before it
    // take eight lines, blank ones included.
    EXPECT_EQ(games[2].game.line, 9);
}

TEST(PdnReader, NothingButSpaceAndStrayCommentsIsNoGame) {
    EXPECT_TRUE(readPdn("").empty());
    EXPECT_TRUE(readPdn(" \n\t\n").empty());
    EXPECT_EQ(readPdn("1. c3-d4 * {trailing}").size(), 1u);
}

struct Malformed {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    // The number in force where the fault lies, 0 when no move has been numbered yet.
    int moveNumber;
    // Compared whole. A bad token is quoted alone, while something left open is quoted from its
    // opening character up to where reading gave up.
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

// A variation's numbering ends with its bracket: in fault_after_variation the variation reaches 5,
// but the fault behind it is reported at 1. In open_inner two brackets stay open and the inner one
// is named.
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
        Malformed{"early_variation", "(1. c3-d4) *", 0, "(", "before the first move"},
        // Variations: a fault inside one is numbered as that line numbers
        // it, one left open is named at its bracket.
        Malformed{"open_at_the_end", "1. c3-d4 (1. a3-b4", 1, "(1. a3-b4",
                  "a variation without its closing ')'"},
        Malformed{"open_inner", "1. c3-d4 f6-e5 2. d4:f6 (2. a3-b4 e5-d4 (2... g7:e5", 2,
                  "(2... g7:e5", "a variation without its closing ')'"},
        Malformed{"result_not_closing", "1. c3-d4 (1. a3-b4 1-0 {x}) *", 1, "(1. a3-b4 1-0 {x}) *",
                  "closing ')' before the result"},
        Malformed{"empty_variation", "1. c3-d4 () *", 1, "()", "a variation without moves"},
        Malformed{"comment_only_variation", "1. c3-d4 ( {idea} ) *", 1, "( {idea} )",
                  "a variation without moves"},
        Malformed{"variation_opening_a_variation", "1. c3-d4 ((1. a3-b4)) *", 1, "(",
                  "a variation before the first move"},
        Malformed{"nag_opening_a_variation", "1. c3-d4 ($2 1. a3-b4) *", 1, "$2",
                  "a NAG before the first move"},
        Malformed{"glyph_opening_a_variation", "1. c3-d4 (!? 1. a3-b4) *", 1, "!?",
                  "a glyph before the first move"},
        Malformed{"fault_in_variation", "1. c3-d4 f6-e5 2. d4:f6 (2. a3-b4 3. z9-a1) *", 3, "z9-a1",
                  "not a move"},
        Malformed{"fault_after_variation", "1. c3-d4 (1. a3-b4 5. b4-a5) z9-a1 *", 1, "z9-a1",
                  "not a move"},
        Malformed{"one_close_too_many", "1. c3-d4 (1. a3-b4)) *", 1, ")", "unexpected ')'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PdnReader, ABrokenGameDoesNotSpoilTheNext) {
    const char* text =
        "[Event \"bad\"]\n[White no quotes]\n[Black \"x\"]\n\n1. c3-d4 *\n\n"
        "[Event \"good\"]\n\n1. a3-b4 *\n";
    auto games = readPdn(text);
    // The tag and the moves after the bad tag still belong to the broken game; read as a game of
    // their own, they would make three.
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
    // Only the form is judged, as no position is passed in. Numbers must lie in 1 to 32, which
    // rules out 0-5 and 33-29. 1-1 is refused, being a result and a step that goes nowhere, while
    // 1x1 passes, since a chain of captures can end where it began.
    for (Case c :
         {Case{"c3-d4", true},  Case{"C3-D4", true}, Case{"c3xe5", true},   Case{"c3:e5:g3", true},
          Case{"C3+E5", true},  Case{"9-13", true},  Case{"32-28", true},   Case{"10x19x28", true},
          Case{"c3", false},    Case{"c3-", false},  Case{"c3--d4", false}, Case{"i3-d4", false},
          Case{"c9-d4", false}, Case{"0-5", false},  Case{"33-29", false},  Case{"c3/d4", false},
          Case{"123-4", false}, Case{"1-1", false},  Case{"1-2", true},     Case{"1x1", true}})
        EXPECT_EQ(looksLikeMove(c.text), c.move) << c.text;
}

// Variations read into a tree: each case's main line, in lineShape's form
// (every move with its number). Written and read back, the tree is the same.
struct TreeCase {
    const char* name;
    const char* text;
    const char* shape;
};

class PdnReaderTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(PdnReaderTree, ReadsTheTreeAndWritesItBack) {
    const TreeCase& c = GetParam();
    auto games = readPdn(c.text);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_FALSE(games[0].error) << games[0].error->text << ": " << games[0].error->reason;
    const PdnGame& game = games[0].game;
    EXPECT_EQ(lineShape(game.moves), c.shape);
    // A result written inside a variation must not become the game's: result_closing_a_variation
    // holds 1-0 and 0-1 but ends with *.
    EXPECT_EQ(game.result, "*");

    const std::string written = writeGame(game);
    size_t from = 0;
    while (from < written.size()) {
        const size_t end = written.find('\n', from);
        EXPECT_LE(end - from, 79u) << written;
        from = end + 1;
    }
    auto back = readPdn(written);
    ASSERT_EQ(back.size(), 1u) << written;
    ASSERT_FALSE(back[0].error) << written << back[0].error->reason;
    EXPECT_EQ(lineShape(back[0].game.moves), c.shape) << written;
    // lineShape sees moves only, so the comments before the first move are compared apart.
    EXPECT_EQ(back[0].game.comments, game.comments) << written;
    // Writing the reread game must give the same text, which catches a change in anything the
    // writer puts out, not just in what lineShape prints.
    EXPECT_EQ(writeGame(back[0].game), written);
}

// In first_numbered_0 the variation is written with 0 and takes 2 from the move it replaces. In
// comment_after_a_variation the comment goes to c3-d4, and the shape shows it ahead of the
// variation because lineShape prints a move's comments first. In brace_in_a_semicolon_comment the
// comment holds a '}', which would end it early if it were written back in braces.
INSTANTIATE_TEST_SUITE_P(
    Table, PdnReaderTree,
    ::testing::Values(
        TreeCase{"siblings", "1. c3-d4 (1. a3-b4) (1. g3-h4 {side}) f6-e5 *",
                 "1.c3-d4 (1.a3-b4) (1.g3-h4 {side}) 1.f6-e5"},
        // A variation's first move is the colour of the move it stands for:
        // an unnumbered one for a Black move reads as "N...".
        TreeCase{"for_a_black_move", "1. c3-d4 f6-e5 (g7-f6 2. g3-h4) 2. d4:f6 *",
                 "1.c3-d4 1.f6-e5 (1...g7-f6 2.g3-h4) 2.d4:f6"},
        TreeCase{"for_a_black_move_numbered_as_white", "1. c3-d4 f6-e5 (1. g7-f6) *",
                 "1.c3-d4 1.f6-e5 (1...g7-f6)"},
        TreeCase{"for_a_black_move_in_a_variation", "1. c3-d4 (1. a3-b4 b6-a5 (f6-g5) 2. b4-c5) *",
                 "1.c3-d4 (1.a3-b4 1.b6-a5 (1...f6-g5) 2.b4-c5)"},
        // The main line's numbering goes on after a variation as before it.
        TreeCase{"numbering_after_a_variation",
                 "1. c3-d4 f6-e5 2. d4:f6 (2. a3-b4 e5-d4 3. g3-h4) g7:e5 *",
                 "1.c3-d4 1.f6-e5 2.d4:f6 (2.a3-b4 2.e5-d4 3.g3-h4) 2.g7:e5"},
        TreeCase{"three_deep",
                 "1. c3-d4 f6-e5 (1... f6-g5 (1... h6-g5 2. g3-h4 (2. d4-c5 b6:d4)) 2. g3-h4) "
                 "2. d4:f6 *",
                 "1.c3-d4 1.f6-e5 (1...f6-g5 (1...h6-g5 2.g3-h4 (2.d4-c5 2.b6:d4)) 2.g3-h4) "
                 "2.d4:f6"},
        TreeCase{"no_numbers", "c3-d4 f6-e5 (h6-g5 d4-c5) d4:f6 *",
                 "0.c3-d4 0.f6-e5 (0...h6-g5 0.d4-c5) 0.d4:f6"},
        // After a pass the same side moves again, and so does its variation.
        TreeCase{"white_again", "1. e3-f4 2. f4-g5 (f4-e5) *", "1.e3-f4 2.f4-g5 (2.f4-e5)"},
        TreeCase{"black_again", "1. c3-d4 f6-e5 2... e5-f4 (e5-d4) *",
                 "1.c3-d4 1.f6-e5 2...e5-f4 (2...e5-d4)"},
        TreeCase{"opening_comments", "1. c3-d4 ({why not} 1. a3-b4) (1. {flank} g3-h4 {then}) *",
                 "1.c3-d4 (<why not> 1.a3-b4) (<flank> 1.g3-h4 {then})"},
        TreeCase{"comment_after_a_variation", "1. c3-d4 (1. a3-b4) {after} f6-e5 *",
                 "1.c3-d4 {after} (1.a3-b4) 1.f6-e5"},
        TreeCase{"nags_and_glyphs",
                 "1. c3-d4 f6-e5 (1... f6-g5!? $2 (1... h6-g5 ? $4) 2. g3-h4 !) *",
                 "1.c3-d4 1.f6-e5 (1...f6-g5 !? $2 (1...h6-g5 ? $4) 2.g3-h4 !)"},
        // A ';' comment runs to the end of its line, brackets and all.
        TreeCase{"semicolon_comment", "1. c3-d4 (1. a3-b4 ; a note ) here\n) f6-e5 *",
                 "1.c3-d4 (1.a3-b4 {a note ) here}) 1.f6-e5"},
        TreeCase{"brace_in_a_semicolon_comment", "1. c3-d4 (1. a3-b4 ; a } brace\n) f6-e5 *",
                 "1.c3-d4 (1.a3-b4 {a } brace}) 1.f6-e5"},
        TreeCase{"first_numbered_0", "1. c3-d4 f6-e5 2. d4:f6 (0. g3-h4 h6-g5) *",
                 "1.c3-d4 1.f6-e5 2.d4:f6 (2.g3-h4 2.h6-g5)"},
        TreeCase{"escape_line", "1. c3-d4 (1. a3-b4\n% not read )\nf6-e5) *",
                 "1.c3-d4 (1.a3-b4 1.f6-e5)"},
        // A line holds no result: one closing a variation is passed over.
        TreeCase{"result_closing_a_variation", "1. c3-d4 (1. a3-b4 f6-e5 1-0) (1. g3-h4 2.0-1 ) *",
                 "1.c3-d4 (1.a3-b4 1.f6-e5) (1.g3-h4)"},
        TreeCase{"long_lines",
                 "1. c3-d4 {a comment long enough to need a line of its own in the written text} "
                 "(1. a3-b4 {another one, just as long, so that the brackets fall at a line's end} "
                 "(1. g3-h4 {and a third one in the nested variation, as long as the others})) *",
                 "1.c3-d4 {a comment long enough to need a line of its own in the written text} "
                 "(1.a3-b4 {another one, just as long, so that the brackets fall at a line's end} "
                 "(1.g3-h4 {and a third one in the nested variation, as long as the others}))"}),
    [](const auto& info) { return std::string(info.param.name); });

// "1. c3-d4" and `depth` variations, each inside the one before.
std::string nested(int depth) {
    // nested(2) is "1. c3-d4 (1. a3-b4 (1. a3-b4 )) *". Each bracket gets a move before the next
    // one opens, so depth is the only thing the reader can object to.
    std::string text = "1. c3-d4 ";
    for (int i = 0; i < depth; ++i) text += "(1. a3-b4 ";
    return text + std::string(static_cast<size_t>(depth), ')') + " *";
}

TEST(PdnReader, VariationsNestAtMost32Deep) {
    auto games = readPdn(nested(32));
    ASSERT_EQ(games.size(), 1u);
    ASSERT_FALSE(games[0].error) << games[0].error->reason;
    int depth = 0;
    // Follows the first variation of the last move down to a line whose last move has none. back()
    // needs a line with moves, which holds because a variation without moves is refused as an
    // error.
    for (const PdnLine* line = &games[0].game.moves; !line->back().variations.empty();
         line = &line->back().variations[0])
        ++depth;
    EXPECT_EQ(depth, 32);
    auto back = readPdn(writeGame(games[0].game));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_FALSE(back[0].error);
    EXPECT_EQ(lineShape(back[0].game.moves), lineShape(games[0].game.moves));

    games = readPdn(nested(33));
    ASSERT_EQ(games.size(), 1u);
    ASSERT_TRUE(games[0].error);
    EXPECT_EQ(games[0].error->reason, "variations nested too deeply");
    EXPECT_EQ(games[0].error->moveNumber, 1);
    // The text starts at the 33rd bracket, the first one over the limit, and the long remainder is
    // cut off and marked with dots.
    EXPECT_EQ(games[0].error->text, "(1. a3-b4 ))))))))))))))))))))))))))))))...");
}

// A hostile file: the reader neither recurses nor keeps going, and the game
// after it is still read.
TEST(PdnReader, AHugeNestingIsRefusedAndTheNextGameRead) {
    const std::string text =
        "1. c3-d4 " + std::string(1000000, '(') + "\n\n[Event \"next\"]\n\n1. a3-b4 *\n";
    // The first bracket opens a variation of c3-d4 and the second finds no move in it, so the
    // error comes there and the depth limit is not reached. The other brackets are passed over up
    // to the next game's tags.
    auto games = readPdn(text);
    ASSERT_EQ(games.size(), 2u);
    ASSERT_TRUE(games[0].error);
    EXPECT_EQ(games[0].error->reason, "a variation before the first move");
    EXPECT_FALSE(games[1].error);
    EXPECT_EQ(*games[1].game.tag("Event"), "next");

    // The first 9 characters, the opening move, are cut off and put back, so this is
    // nested(100000) itself. Each bracket has a move before the next, so here the depth limit is
    // what stops the reader.
    games = readPdn("1. c3-d4 " + nested(100000).substr(9));
    ASSERT_EQ(games.size(), 1u);
    ASSERT_TRUE(games[0].error);
    EXPECT_EQ(games[0].error->reason, "variations nested too deeply");
}

// A variation left open until the next game's tags: the game is refused,
// and the next game is read from its tags, with or without a blank line.
TEST(PdnReader, TagsInAnOpenVariationStartTheNextGame) {
    // The tags stand after a blank line, at the start of the next line, and in the middle of the
    // same line.
    for (const char* between : {"\n\n", "\n", " "}) {
        const std::string text = std::string("[Event \"first\"]\n1. c3-d4 (1. a3-b4") + between +
                                 "[Event \"second\"]\n1. g3-h4 *\n";
        auto games = readPdn(text);
        ASSERT_EQ(games.size(), 2u) << text;
        ASSERT_TRUE(games[0].error);
        // rfind from position 0 matches only at the start, so how far the quoted text runs on is
        // left open.
        EXPECT_EQ(games[0].error->text.rfind("(1. a3-b4", 0), 0u) << games[0].error->text;
        EXPECT_EQ(games[0].error->reason, "a variation without its closing ')'");
        ASSERT_FALSE(games[1].error) << games[1].error->reason;
        EXPECT_EQ(*games[1].game.tag("Event"), "second");
        // One move shows that nothing of the open variation or its main line spilled into the
        // second game.
        ASSERT_EQ(games[1].game.moves.size(), 1u);
        EXPECT_EQ(games[1].game.moves[0].text, "g3-h4");
    }
}

}  // namespace
}  // namespace shashki::pdn
