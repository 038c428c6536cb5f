#include "pdn/replay.h"

#include <gtest/gtest.h>

#include "pdn/reader.h"
#include "pdn/replay.h"
#include "pdn/writer.h"
#include "rules/make.h"
#include "support/outcome_cases.h"

namespace shashki::pdn {
namespace {

ReplayOutcome replayText(const std::string& text, const Rules& unmarked = Rules::house()) {
    auto games = readPdn(text);
    EXPECT_EQ(games.size(), 1u) << text;
    if (games.empty()) return {};
    EXPECT_FALSE(games[0].error) << games[0].error->reason;
    return replayGame(games[0].game, unmarked);
}

Board fenBoard(const char* fen) {
    FenResult r = parseFen(fen);
    EXPECT_TRUE(r.position) << fen << ": " << r.error;
    return r.position ? r.position->board : Board{};
}

// After 1. c3-d4 f6-e5 2. d4:f6 g7:e5, worked out by hand.
const char* const kAfterExchange =
    "W:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,e3,g3:Bb8,d8,f8,h8,a7,c7,e7,b6,d6,h6,e5";

TEST(PdnReplay, OneGameInEverySpelling) {
    for (const char* text :
         {"1. c3-d4 f6-e5 2. d4:f6 g7:e5 *", "1. C3-D4 F6-E5 2. D4XF6 G7XE5 *",
          "1.c3-d4 1...f6-e5 2.d4xf6 2...g7xe5 *", "1. 10-14 23-19 2. 14x23 28x19 *",
          "C3:D4 F6:E5 D4+F6 G7+E5", "1. c3-d4 f6-e5 2. d4-f6 g7-e5 *"}) {
        ReplayOutcome out = replayText(text);
        ASSERT_TRUE(out.game) << text << ": " << out.error->reason;
        EXPECT_EQ(out.game->moves.size(), 4u);
        EXPECT_EQ(out.game->end, fenBoard(kAfterExchange)) << text;
        EXPECT_EQ(out.game->sideToMove, SIDE_LOWER);
    }
}

TEST(PdnReplay, ACaptureNamedByFewerSquares) {
    struct Case {
        const char* fen;
        const char* move;
        const char* reason;  // empty when the move replays
        int hops;
    };
    // c1 can go round the square b2-b4-d4-d2 either way and comes home to c1.
    const char* circle = "W:Wc1:Bb2,b4,d2,d4";
    for (Case c : {Case{"W:Wc3:Bd4,f6", "c3:g7", "", 2}, Case{"W:Wc3:Bd4,f6", "c3:e5:g7", "", 2},
                   Case{"W:Wc3:Bd4,f6", "c3:e5", "no legal move of White", 0},
                   Case{circle, "c1:c1", "ambiguous: c1:e3:c5:a3:c1 or c1:a3:c5:e3:c1", 0},
                   Case{circle, "c1:a3:c5:c1", "", 4}, Case{circle, "c1:a3:c1", "ambiguous", 0},
                   Case{circle, "c1:c5:c1", "ambiguous", 0}, Case{circle, "c1:e3:c5:a3:c1", "", 4},
                   Case{circle, "c1:c5", "no legal move of White", 0}}) {
        std::string text = std::string("[FEN \"") + c.fen + "\"]\n1. " + c.move + " *";
        ReplayOutcome out = replayText(text);
        if (*c.reason == '\0') {
            ASSERT_TRUE(out.game) << c.move << ": " << out.error->reason;
            EXPECT_EQ(out.game->moves[0]->hopCount(), c.hops) << c.move;
        } else {
            ASSERT_TRUE(out.error) << c.move;
            EXPECT_NE(out.error->reason.find(c.reason), std::string::npos)
                << c.move << ": " << out.error->reason;
        }
    }
}

TEST(PdnReplay, ErrorsNameTheMoveNumberAndText) {
    struct Case {
        const char* text;
        int number;
        const char* move;
        const char* reason;
    };
    for (Case c :
         {Case{"1. c3-d4 f6-e5 2. c1-b2 *", 2, "c1-b2", "no legal move of White"},
          Case{"1. c3-d4 f6-e5 2. d4:f6 f6-e5 *", 2, "f6-e5", "no legal move of Black"},
          Case{"c3-d4 f6-e5 d4:f6 h6-g5", 2, "h6-g5", "no legal move"},
          Case{"[FEN \"B:Wc3:Bf6:F20\"]\n f6-e5 c3-d4 e5-f4", 21, "e5-f4", "no legal move"},
          Case{"[FEN \"W:Wc3:Bd4\"]\n1. c3:e5 2. e5-f6 *", 2, "e5-f6", "Black has no pieces"},
          Case{"[FEN \"W:Wh2:Bg3\"]\n1. h2-g1 *", 1, "h2-g1", "no legal move"},
          Case{"[FEN \"W:Wa1:Bb2,c3\"]\n1. b2-a1 *", 1, "b2-a1", "no legal move of Black"},
          // Two interlocked rows: every step and every capture is blocked.
          Case{"[FEN \"W:W1-8:B9-16\"]\n1. b2-a3 *", 1, "b2-a3", "neither side can move"},
          Case{"[GameType \"20\"]\n1. 32-28 *", 0, "20", "not Russian draughts"},
          Case{"[GameType \"25,W,8,8,A0,0\"]\n1. c3-d4 x", 1, "x", ""},
          Case{"[Rules \"chess\"]\n1. c3-d4 *", 0, "chess", "unknown rules"},
          Case{"[Variant \"frisian\"]\n1. c3-d4 *", 0, "frisian", "not a variant"},
          Case{"[FEN \"W:Wa2:Bb8\"]\n1. a2-b3 *", 0, "W:Wa2:Bb8", "bad FEN"}}) {
        auto games = readPdn(c.text);
        ASSERT_EQ(games.size(), 1u);
        std::optional<GameError> error = games[0].error;
        if (!error) error = replayGame(games[0].game, Rules::house()).error;
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->moveNumber, c.number) << c.text;
        EXPECT_EQ(error->text, c.move) << c.text;
        EXPECT_NE(error->reason.find(c.reason), std::string::npos)
            << c.text << ": " << error->reason;
    }
}

TEST(PdnReplay, ASideThatCannotMovePasses) {
    // The black man on h2 is wedged against g1; White moves twice.
    ReplayOutcome out = replayText("[FEN \"W:Wg1,a5:Bh2\"]\n1. a5-b6 2. b6-a7 *");
    ASSERT_TRUE(out.game) << out.error->reason;
    EXPECT_EQ(out.game->moves.size(), 2u);
    EXPECT_EQ(out.game->sideToMove, SIDE_UPPER);
}

TEST(PdnReplay, TagsChooseRulesAndVariant) {
    ReplayOutcome house =
        replayText("[Rules \"house\"]\n[Variant \"giveaway\"]\n1. c3-d4 *", Rules::official());
    ASSERT_TRUE(house.game);
    EXPECT_EQ(house.game->rules.set, RuleSet::House);
    EXPECT_TRUE(house.game->rulesMarked);
    EXPECT_EQ(house.game->rules.variant, GAME_GIVEAWAY);

    ReplayOutcome plain = replayText("[Variant \"Russian\"]\n1. c3-d4 *");
    ASSERT_TRUE(plain.game);
    EXPECT_FALSE(plain.game->rulesMarked);
    EXPECT_EQ(plain.game->rules.variant, GAME_STANDARD);

    ReplayOutcome official = replayText("[Rules \"official\"]\n1. c3-d4 *");
    ASSERT_TRUE(official.game);
    EXPECT_EQ(official.game->rules.set, RuleSet::Official);
    EXPECT_TRUE(official.game->rulesMarked);
}

TEST(PdnReplay, AMoveOfTheOtherRulesIsNamedAsSuch) {
    // The king on a1 takes c3: it lands right behind on d4 under the house
    // rules, anywhere beyond under the official ones.
    const char* far = "[FEN \"W:WKa1:Bc3,h8\"]\n1. a1:f6 *";
    ReplayOutcome house = replayText(std::string("[Rules \"house\"]\n") + far);
    ASSERT_TRUE(house.error);
    EXPECT_NE(house.error->reason.find("(legal only under the official rules)"), std::string::npos)
        << house.error->reason;
    EXPECT_EQ(house.error->reason.find("does not say"), std::string::npos);
    // Unmarked, it replays under the official rules where they exist...
    ReplayOutcome unmarked = replayText(far, Rules::official());
    ASSERT_TRUE(unmarked.game);
    EXPECT_EQ(unmarked.game->rules.set, RuleSet::Official);
    // ...and, replayed under the house rules, the error says what happened.
    ReplayOutcome asHouse = replayText(far, Rules::house());
    ASSERT_TRUE(asHouse.error);
    EXPECT_NE(asHouse.error->reason.find(
                  "(legal only under the official rules) under the house rules; the file "
                  "does not say which rules it follows"),
              std::string::npos)
        << asHouse.error->reason;
}

TEST(PdnReplay, ABlockedSideHasLostUnderTheOfficialRules) {
    ReplayOutcome out =
        replayText("[Rules \"official\"]\n[FEN \"W:Wg1,a5:Bh2\"]\n1. a5-b6 2. b6-a7 *");
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->text, "b6-a7");
    EXPECT_NE(out.error->reason.find("Black cannot move"), std::string::npos) << out.error->reason;
}

TEST(PdnReplay, ScoresFollowTheFilesVariantNotTheOneInForce) {
    // Capturing a man and promoting: 1 and 3 in Russian draughts, negated in giveaway.
    const char* moves = "[FEN \"W:Wc7,d4:Be5,d8\"]\n1. d4:f6 *";
    const char* promote = "[FEN \"W:Wc7:Bf6\"]\n1. c7-b8 *";
    for (GameType inForce : {GAME_STANDARD, GAME_GIVEAWAY}) {
        const Rules rules = Rules::house(inForce);
        ReplayOutcome russian = replayText(moves, rules);
        ASSERT_TRUE(russian.game);
        EXPECT_EQ(russian.game->moves[0]->score, 1);
        EXPECT_EQ(russian.game->rules.variant, GAME_STANDARD);
        ReplayOutcome giveaway = replayText(std::string("[Variant \"giveaway\"]\n") + moves, rules);
        ASSERT_TRUE(giveaway.game);
        EXPECT_EQ(giveaway.game->moves[0]->score, -1);
        EXPECT_EQ(giveaway.game->rules.variant, GAME_GIVEAWAY);
        ReplayOutcome king = replayText(std::string("[Variant \"giveaway\"]\n") + promote, rules);
        ASSERT_TRUE(king.game);
        EXPECT_TRUE(king.game->moves[0]->isPromotion);
        EXPECT_EQ(king.game->moves[0]->score, -3);
    }
}

TEST(PdnReplay, AScoreNoteSetsTheFirstHopsScore) {
    ReplayOutcome out = replayText("1. c3-d4 {[%score -7]} f6-e5 {[%score x]} {note} *");
    ASSERT_TRUE(out.game);
    EXPECT_EQ(out.game->moves[0]->score, -7);
    EXPECT_EQ(out.game->moves[1]->score, 0);
}

TEST(PdnReplay, StopsWhereTheRulesVerdictEndsTheGame) {
    // The rules' table written out as files: each line replays, and a move
    // written after a line that ends the game is refused with the reason the
    // verdict gives. The official draws are the match's and the game's to
    // call; a file may go on past them.
    for (const testing::OutcomeCase& c : testing::outcomeCases()) {
        const Outcome expected = testing::expectedOutcome(c);
        std::string text = std::string("[Rules \"") + std::string(ruleSetName(c.set)) +
                           "\"]\n[Variant \"" +
                           (c.variant == GAME_GIVEAWAY ? "giveaway" : "russian") + "\"]\n[FEN \"" +
                           writeFen(testing::boardOf(c), c.sideToMove) + "\"]\n";
        for (const char* move : c.line) text += std::string(move) + " ";
        const bool ends = expected.isOver() && expected.drawReason() == DrawReason::None;
        if (ends) text += "a1-b2 ";
        text += "*";
        ReplayOutcome out = replayText(text);
        if (!ends) {
            EXPECT_TRUE(out.game) << c.name << ": " << (out.error ? out.error->reason : "");
            continue;
        }
        ASSERT_TRUE(out.error) << c.name;
        EXPECT_EQ(out.error->text, "a1-b2") << c.name;
        const char* side = expected.side() == SIDE_LOWER ? "White" : "Black";
        const std::string reason =
            c.ending == Outcome::Ending::NoPieces  ? std::string(side) + " has no pieces"
            : c.ending == Outcome::Ending::Blocked ? std::string(side) + " cannot move"
                                                   : "neither side can move";
        EXPECT_EQ(out.error->reason, "the game is over: " + reason) << c.name;
    }
}

// A line played from the position a game leaves: the moves it replays, and
// the fault that stops it, "number text: reason", with the number the line
// gives the move or counted from the position's.
TEST(PdnReplayLine, PlaysALineFromAPosition) {
    struct Case {
        const char* game;  // the position before the line: where this game ends
        const char* line;
        Rules rules;
        std::vector<const char*> played;
        const char* fault;  // empty when the whole line plays
    };
    const char* opening = "1. c3-d4 f6-g5 *";
    const char* blocked = "[FEN \"W:Wg1,a5:Bh2\"]\n*";  // Black's h2 is held by g1
    const char* king = "[FEN \"W:WKa1:Bc3,h8\"]\n*";
    const Case cases[] = {
        {opening, "2. d4-e5 d6:f4 3. g3:e5 *", Rules::house(), {"d4-e5", "d6:f4", "g3:e5"}, ""},
        {opening,
         "2. d4-e5 b6-a5 *",
         Rules::house(),
         {"d4-e5"},
         "2 b6-a5: no legal move of Black matches"},
        // The numbering is the file's business, not the line's.
        {opening, "7... d4-e5 7... d6:f4 *", Rules::house(), {"d4-e5", "d6:f4"}, ""},
        {"[FEN \"W:Wc3:Bf6:F20\"]\n*",
         "c3-d4 f6-e5 d4-c3 *",
         Rules::house(),
         {"c3-d4", "f6-e5"},
         "21 d4-c3: no legal move of White matches"},
        // Black passes under the house rules, has lost under the official.
        {blocked, "a5-b6 b6-a7 *", Rules::house(), {"a5-b6", "b6-a7"}, ""},
        {blocked,
         "1. a5-b6 2. b6-a7 *",
         Rules::official(),
         {"a5-b6"},
         "2 b6-a7: the game is over: Black cannot move"},
        // The rules are the caller's: no word on what a file names.
        {king,
         "1. a1:f6 *",
         Rules::house(),
         {},
         "1 a1:f6: no legal move of White matches (legal only under the official rules)"},
        {king, "1. a1:f6 *", Rules::official(), {"a1:f6"}, ""},
    };
    for (const Case& c : cases) {
        ReplayOutcome game = replayText(c.game, c.rules);
        ASSERT_TRUE(game.game) << c.game;
        const Position before{game.game->end, game.game->sideToMove, game.game->start.moveNumber};
        auto line = readPdn(c.line);
        ASSERT_EQ(line.size(), 1u);
        ASSERT_FALSE(line[0].error) << c.line;
        LineReplay out = replayLine(before, line[0].game.moves, c.rules);
        std::vector<std::string> played;
        for (const MovePtr& m : out.moves) played.push_back(standardNotation(*m));
        EXPECT_EQ(played, std::vector<std::string>(c.played.begin(), c.played.end())) << c.line;
        const std::string fault = out.error ? std::to_string(out.error->moveNumber) + " " +
                                                  out.error->text + ": " + out.error->reason
                                            : "";
        EXPECT_EQ(fault, c.fault) << c.line;
    }
}

// A variation is played from the position before the move it stands for,
// and comes where the same moves on the main line would. replayGame plays
// the main line alone: a variation it holds, legal or not, changes nothing.
TEST(PdnReplayLine, AVariationReplaysFromThePositionBeforeItsMove) {
    const char* text =
        "1. c3-d4 (1. h2-g1) f6-g5 2. g3-h4 (2. d4-e5 d6:f4 3. g3:e5 {+0.5}) b6-a5 *";
    ReplayOutcome annotated = replayText(text);
    ASSERT_TRUE(annotated.game) << annotated.error->reason;
    EXPECT_EQ(annotated.game->moves.size(), 4u);

    auto read = readPdn(text);
    const PdnLine& main = read[0].game.moves;
    Position before = annotated.game->start;
    for (int i = 0; i < 2; ++i) {
        before.sideToMove = otherSide(before.sideToMove);
        doMove(before.board, *annotated.game->moves[static_cast<size_t>(i)]);
    }
    LineReplay better = replayLine(before, main[2].variations[0], annotated.game->rules);
    ASSERT_FALSE(better.error) << better.error->reason;
    ASSERT_EQ(better.moves.size(), 3u);
    for (const MovePtr& m : better.moves) doMove(before.board, *m);
    ReplayOutcome played = replayText("1. c3-d4 f6-g5 2. d4-e5 d6:f4 3. g3:e5 *");
    ASSERT_TRUE(played.game);
    EXPECT_EQ(before.board, played.game->end);

    LineReplay wrong =
        replayLine(annotated.game->start, main[0].variations[0], annotated.game->rules);
    EXPECT_TRUE(wrong.moves.empty());
    ASSERT_TRUE(wrong.error);
    EXPECT_EQ(wrong.error->moveNumber, 1);
    EXPECT_EQ(wrong.error->text, "h2-g1");
    EXPECT_EQ(wrong.error->reason, "no legal move of White matches");
}

}  // namespace
}  // namespace shashki::pdn
