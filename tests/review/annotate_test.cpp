/*
 * Reviews a recorded game, writes the result into its PDN and expects to read the same review
 * back. load turns PDN text into a GameLine, reviewed searches that line, annotate puts the review
 * into a PdnGame, and reviewFromPdn takes it out again. The second test covers games whose values
 * are absent or incomplete.
 */
#include "review/annotate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pdn/reader.h"
#include "pdn/replay.h"
#include "pdn/writer.h"

namespace shashki::review {
namespace {

std::string fileText(const std::string& name) {
    std::ifstream in(std::string(REVIEW_FILES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// replayed owns the moves whose plain pointers load hands to lineOf, and it is kept as long as
// line is.
struct Loaded {
    pdn::PdnGame game;
    std::unique_ptr<pdn::ReplayedGame> replayed;
    GameLine line;
};

// Uses EXPECT with early returns, since ASSERT needs a function returning void. After a failure
// the caller gets an empty line.
Loaded load(const std::string& text) {
    Loaded out;
    auto games = pdn::readPdn(text);
    EXPECT_EQ(games.size(), 1u);
    if (games.empty()) return out;
    out.game = games[0].game;
    pdn::ReplayOutcome replayed = pdn::replayGame(out.game);
    EXPECT_TRUE(replayed.game);
    if (!replayed.game) return out;
    out.replayed = std::move(replayed.game);
    std::vector<const CMove*> moves;
    for (const MovePtr& move : out.replayed->moves) moves.push_back(move.get());
    out.line = lineOf(out.replayed->start, moves, out.replayed->rules, out.replayed->sideToMove);
    return out;
}

GameReview reviewed(const GameLine& line) {
    ReviewSettings settings;
    settings.limits.depth = 6;
    settings.jobs = 2;
    settings.tableMegabytes = 4;
    // A run without a result becomes an empty review, which the size check in the first test
    // catches.
    return Reviewer().run(line, settings).value_or(GameReview{});
}

TEST(Annotate, AReviewReadsBackFromItsPdn) {
    Loaded original = load(fileText("long_game.pdn"));
    ASSERT_FALSE(original.line.moves.empty());
    GameReview review = reviewed(original.line);
    ASSERT_EQ(review.moves.size(), original.line.moves.size());
    int marked = 0;
    // Relies on the marks being declared in order of severity, with Inaccuracy the mildest one
    // counted.
    for (const MoveReview& move : review.moves) marked += move.mark >= Mark::Inaccuracy;
    ASSERT_GT(marked, 0) << "the sample game should hold a mistake or two";

    pdn::PdnGame annotated = original.game;
    annotate(annotated, original.line, review);
    const std::string text = pdn::writeGame(annotated);
    Loaded back = load(text);
    ASSERT_EQ(back.line.moves, original.line.moves);
    std::optional<GameReview> read = reviewFromPdn(back.game, back.line);
    ASSERT_TRUE(read);
    for (size_t i = 0; i < review.positions.size(); ++i)
        EXPECT_EQ(read->positions[i].value, review.positions[i].value) << "position " << i;
    for (size_t i = 0; i < review.moves.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "move " << i);
        EXPECT_EQ(read->moves[i].mark, review.moves[i].mark);
        if (review.moves[i].mark < Mark::Inaccuracy) continue;
        // The better line, as far as it is written.
        std::vector<Path> better = review.positions[i].line;
        // The PDN holds at most kBetterLinePlies plies of a better line, so a longer searched line
        // is cut before comparing.
        if (better.size() > kBetterLinePlies) better.resize(kBetterLinePlies);
        EXPECT_EQ(read->positions[i].line, better);
    }
    EXPECT_EQ(read->white.mistakes, review.white.mistakes);
    EXPECT_EQ(read->black.blunders, review.black.blunders);
    // Written again, the game is the same text.
    pdn::PdnGame again = back.game;
    // back.game already carries the first annotation, so annotate must replace it. Adding to it
    // would double the comments and change the text.
    annotate(again, back.line, *read);
    EXPECT_EQ(pdn::writeGame(again), text);
}

TEST(Annotate, AGameWithoutValuesHasNoReview) {
    Loaded plain = load(fileText("long_game.pdn"));
    EXPECT_FALSE(reviewFromPdn(plain.game, plain.line));
    // One value missing is as good as none.
    GameReview review = reviewed(plain.line);
    pdn::PdnGame annotated = plain.game;
    annotate(annotated, plain.line, review);
    // Takes the value from one move and leaves the rest, and the whole review is then refused.
    annotated.moves[5].comments.clear();
    EXPECT_FALSE(reviewFromPdn(annotated, plain.line));
}

}  // namespace
}  // namespace shashki::review
