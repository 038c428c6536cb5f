// A game reviewed inside the game: the marks in the protocol, the review
// written into the exported PDN and brought back by importing it, and
// forgotten once the moves change.

#include "game/fixture.h"
#include "pdn/reader.h"
#include "pdn/replay.h"

namespace shashki {
namespace {

using testing::GameTest;

// White's g3-f4 lets Black take three men; Black's reply is the capture.
const char* const kBlunderGame = R"([SetUp "1"]
[FEN "W:Wa1,c1,b2,d2,f2,h2,a3,g3,a5:Be5,g5,b6,a7,c7,g7,b8,d8,f8"]
[Rules "official"]

1. g3-f4 g5:e3:g1 *
)";

class Reviewed : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Nobody answers the imported game's last move.
        game.newTwoPlayerGame();
        ASSERT_TRUE(game.files().importPdnText(kBlunderGame));
        host.clear();
    }
    void review() {
        game.review().start(10, 2);
        ASSERT_TRUE(game.review().running());
        host.tasks.runUntil([this] { return !game.review().running(); });
        ASSERT_TRUE(game.review().current());
    }
    std::string protocol() const {
        std::string text;
        for (const std::string& line : host.protocol.lines) text += line + "\n";
        return text;
    }
};

TEST_F(Reviewed, TheBlunderIsMarkedInTheProtocolAndThePdn) {
    EXPECT_EQ(protocol().find("?"), std::string::npos);
    review();
    const review::GameReview& judged = *game.review().current();
    ASSERT_EQ(judged.moves.size(), 2u);
    EXPECT_EQ(judged.moves[0].mark, review::Mark::Blunder);
    EXPECT_EQ(judged.white.blunders, 1);
    EXPECT_NE(protocol().find("??"), std::string::npos);
    const std::string text = game.files().pdnText();
    EXPECT_NE(text.find("$4"), std::string::npos) << text;
    EXPECT_NE(text.find("(1. "), std::string::npos) << text;

    // The exported game brings its review back with it.
    game.newTwoPlayerGame();
    EXPECT_FALSE(game.review().current());
    ASSERT_TRUE(game.files().importPdnText(text));
    const review::GameReview* read = game.review().current();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->moves[0].mark, review::Mark::Blunder);
    ASSERT_EQ(read->positions.size(), judged.positions.size());
    for (size_t i = 0; i < judged.positions.size(); ++i)
        EXPECT_EQ(read->positions[i].value, judged.positions[i].value);
    EXPECT_EQ(game.files().pdnText(), text);
}

TEST_F(Reviewed, ANewMoveLeavesTheReviewBehind) {
    review();
    game.review().pick(0);
    game.goToEntry(-1);
    EXPECT_FALSE(game.overlay().arrow.empty());  // the better move, from the start
    game.goToEntry(1);
    EXPECT_TRUE(game.overlay().arrow.empty());
    ASSERT_EQ(game.clickSquare(Square{1, 6}), ClickResult::Selected);  // b2
    ASSERT_EQ(game.clickSquare(Square{2, 5}), ClickResult::Hopped);    // c3
    EXPECT_FALSE(game.review().current());
    EXPECT_EQ(protocol().find("??"), std::string::npos);
    EXPECT_EQ(game.files().pdnText().find("$4"), std::string::npos);
}

// The window reviews the game's own history; the command line the game as
// a file replays: at the same depth they judge alike.
TEST_F(Reviewed, TheGameAndTheFileAreJudgedAlike) {
    auto games = pdn::readPdn(kBlunderGame);
    pdn::ReplayOutcome replayed = pdn::replayGame(games.at(0).game);
    ASSERT_TRUE(replayed.game);
    std::vector<const CMove*> moves;
    for (const MovePtr& move : replayed.game->moves) moves.push_back(move.get());
    review::GameLine fromFile = review::lineOf(replayed.game->start, moves, replayed.game->rules,
                                               replayed.game->sideToMove);
    review::ReviewSettings settings;
    settings.limits.depth = 10;
    std::optional<review::GameReview> file = review::Reviewer().run(fromFile, settings);
    ASSERT_TRUE(file);
    review();
    const review::GameReview& window = *game.review().current();
    ASSERT_EQ(window.moves.size(), file->moves.size());
    for (size_t i = 0; i < file->positions.size(); ++i) {
        EXPECT_EQ(window.positions[i].value, file->positions[i].value) << i;
        EXPECT_EQ(window.positions[i].line, file->positions[i].line) << i;
    }
    for (size_t i = 0; i < file->moves.size(); ++i)
        EXPECT_EQ(window.moves[i].mark, file->moves[i].mark) << i;
}

TEST_F(Reviewed, ACancelledReviewReportsNothing) {
    game.review().start(30, 2);
    game.review().cancel();
    EXPECT_FALSE(game.review().running());
    while (host.tasks.runOne(std::chrono::milliseconds(50))) {
    }
    EXPECT_FALSE(game.review().current());
}

}  // namespace
}  // namespace shashki
