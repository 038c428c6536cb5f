#include "review/reviewer.h"

#include <gtest/gtest.h>

#include "pdn/replay.h"
#include "pdn/writer.h"
#include "rules/make.h"

namespace shashki::review {
namespace {

Rules rulesOf(bool official, bool giveaway) {
    return Rules::of(official ? RuleSet::Official : RuleSet::House,
                     giveaway ? GAME_GIVEAWAY : GAME_STANDARD);
}

int otherSide(int side) { return side == SIDE_LOWER ? SIDE_UPPER : SIDE_LOWER; }

// A game of the moves `texts` (standard notation) from `fen`, under `rules`.
class WrittenGame {
  public:
    WrittenGame(const char* fen, std::vector<std::string> texts, const Rules& rules) {
        pdn::FenResult read = pdn::parseFen(fen);
        EXPECT_TRUE(read.position) << read.error;
        start_ = *read.position;
        Board board = start_.board;
        int side = start_.sideToMove;
        for (const std::string& text : texts) {
            CMoves list;
            pdn::listLegalMoves(board, side, rules, list);
            const CMove* found = nullptr;
            for (int i = 0; i < list.count() && !found; ++i)
                if (pdn::standardNotation(*list.at(i)) == text)
                    found = moves_.emplace_back(list.take(list.at(i))).get();
            EXPECT_TRUE(found) << text << " is not legal in " << pdn::writeFen(board, side);
            if (!found) break;
            doMove(board, *found);
            side = otherSide(side);
        }
        std::vector<const CMove*> played;
        for (const MovePtr& move : moves_) played.push_back(move.get());
        line_ = lineOf(start_, played, rules, side);
    }
    const GameLine& line() const { return line_; }

  private:
    pdn::Position start_;
    std::vector<MovePtr> moves_;
    GameLine line_;
};

// The review's own workings are tested on the hand-set evaluation, so that
// the cases below keep meaning what they meant when the weights are fitted
// again.
GameReview reviewed(const GameLine& line, int depth, int jobs = 2) {
    ReviewSettings settings;
    settings.limits.depth = depth;
    settings.limits.weights = &master::kHandSetWeights;
    settings.jobs = jobs;
    settings.tableMegabytes = 4;
    std::optional<GameReview> review = Reviewer().run(line, settings);
    EXPECT_TRUE(review);
    return review.value_or(GameReview{});
}

struct BlunderCase {
    const char* fen;
    const char* blunder;
    bool giveaway;
};

// A quiet move that lets the other side take several pieces at once (in
// giveaway: that forces the mover to take several), from a level position;
// a search twice as deep agrees that it loses.
const BlunderCase kBlunders[] = {
    {"W:Wa1,c1,b2,d2,f2,h2,a3,g3,a5:Be5,g5,b6,a7,c7,g7,b8,d8,f8", "g3-f4", false},
    {"B:Wa1,c1,g1,b2,d2,e3,g3:Bc5,g5,f6,a7,c7,b8,f8", "g5-f4", false},
    {"W:Wa1,c1,e1,g1,b2,f2,h2,a3,e3,g3,b4:Bh4,c5,d6,h6,c7,e7,g7,b8,d8,f8,h8", "b4-a5", true},
    {"B:Wa1,c1,e1,g1,b2,d2,c3,e3,g3,f4,h4:Bb4,a5,g5,f6,h6,a7,c7,e7,g7,b8,f8,h8", "a7-b6", true},
};

TEST(Review, BlundersAreMarkedAndTheSavingMoveIsOffered) {
    for (const BlunderCase& c : kBlunders)
        for (bool official : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.fen << ' ' << c.blunder << " official " << official);
            Rules rules = rulesOf(official, c.giveaway);
            WrittenGame game(c.fen, {c.blunder}, rules);
            GameReview review = reviewed(game.line(), 10);
            ASSERT_EQ(review.moves.size(), 1u);
            EXPECT_EQ(review.moves[0].mark, Mark::Blunder);
            const SideSummary& mover = game.line().whiteMoves(0) ? review.white : review.black;
            EXPECT_EQ(mover.blunders, 1);
            EXPECT_LT(mover.accuracy, 50);

            // The offered move, played instead, is no mistake at all.
            ASSERT_FALSE(review.positions[0].line.empty());
            std::string better = lineText(game.line().positions[0], {review.positions[0].line[0]});
            EXPECT_NE(better, c.blunder);
            WrittenGame saved(c.fen, {better}, rules);
            GameReview second = reviewed(saved.line(), 10);
            ASSERT_EQ(second.moves.size(), 1u);
            EXPECT_EQ(second.moves[0].mark, Mark::Best);
        }
}

// A short opening of plain moves and exchanges.
const char* const kStart =
    "W:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:Bb6,d6,f6,h6,a7,c7,e7,g7,b8,d8,f8,h8";
const std::vector<std::string> kOpening = {"c3-b4", "f6-g5", "b2-c3", "b6-a5", "e3-f4", "g5:e3",
                                           "f2:d4", "g7-f6", "g3-h4", "d6-c5", "b4:d6", "c7:e5"};

TEST(Review, TheSameWhateverTheNumberOfWorkers) {
    WrittenGame game(kStart, kOpening, rulesOf(false, false));
    GameReview one = reviewed(game.line(), 8, 1);
    GameReview two = reviewed(game.line(), 8, 2);
    ASSERT_EQ(one.positions.size(), kOpening.size() + 1);
    ASSERT_EQ(two.positions.size(), one.positions.size());
    for (size_t i = 0; i < one.positions.size(); ++i) {
        EXPECT_EQ(one.positions[i].value, two.positions[i].value) << i;
        EXPECT_EQ(one.positions[i].line, two.positions[i].line) << i;
    }
    for (size_t i = 0; i < one.moves.size(); ++i) EXPECT_EQ(one.moves[i].mark, two.moves[i].mark);
    EXPECT_EQ(one.white.moves + one.black.moves, static_cast<int>(kOpening.size()));
}

TEST(Review, CancelledReviewHasNoResult) {
    WrittenGame game(kStart, kOpening, rulesOf(false, false));
    Reviewer reviewer;
    ReviewSettings settings;
    settings.limits.depth = 12;
    settings.jobs = 2;
    settings.tableMegabytes = 4;
    int calls = 0;
    auto review = reviewer.run(game.line(), settings, [&](int done, int total) {
        EXPECT_LE(done, total);
        ++calls;
        reviewer.cancel();
    });
    EXPECT_FALSE(review);
    EXPECT_LE(calls, 2);  // one per worker at most, then nothing more is searched
}

TEST(Review, TheLastPositionOfAFinishedGameIsItsResult) {
    // White takes Black's last man: Black, to move, has lost (won, in giveaway).
    for (bool giveaway : {false, true}) {
        WrittenGame game("W:Wc3:Bd4", {"c3:e5"}, rulesOf(true, giveaway));
        GameReview review = reviewed(game.line(), 4);
        const Evaluation& end = review.positions.back().value;
        EXPECT_TRUE(end.forced);
        EXPECT_EQ(end.whiteWins, !giveaway);
        EXPECT_EQ(end.winnerMoves, 0);
        EXPECT_EQ(barText(end), giveaway ? "проигрыш" : "выигрыш");
        EXPECT_EQ(review.moves[0].mark, Mark::Best);  // the only move
    }
}

}  // namespace
}  // namespace shashki::review
