#include "match/game.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "record/notation.h"
#include "support/outcome_cases.h"

namespace shashki::match {
namespace {

// A player whose choice is written into the test.
class Scripted : public Player {
  public:
    using Rule = std::function<int(const Board&, const CMoves&)>;
    explicit Scripted(Rule rule) : rule_(std::move(rule)) {}
    int choose(const TurnPosition& position, CMoves& moves, TurnContext&) override {
        return rule_(position.board, moves);
    }

  private:
    Rule rule_;
};

// The first move in list order.
Scripted firstMove() {
    return Scripted([](const Board&, const CMoves&) { return 0; });
}

// "c3" -> (2, 5)
int at(const char* square) { return cellIndex(square[0] - 'a', 8 - (square[1] - '0')); }

Position positionOf(std::initializer_list<std::pair<const char*, int>> pieces, int side) {
    Position pos;
    clearBoard(pos.board);
    for (auto [square, code] : pieces) pos.board[at(square)] = code;
    pos.sideToMove = side;
    return pos;
}

// A lower king on h8 that only shuffles between h8 and g7, and an upper man
// on a2 wedged in by a lower man on b1: the upper side can never move.
Position wedged() {
    return positionOf({{"h8", KING_LOWER}, {"b1", MAN_LOWER}, {"a2", MAN_UPPER}}, SIDE_LOWER);
}
Scripted kingShuffle() {
    return Scripted([](const Board& board, const CMoves& moves) {
        const int target = board[at("h8")] == KING_LOWER ? at("g7") : at("h8");
        for (int i = 0; i < moves.count(); ++i)
            if (cellIndex(moves.at(i)->toCol, moves.at(i)->toRow) == target) return i;
        return -1;
    });
}

TEST(MatchGame, CapturingTheLastPieceEndsTheGame) {
    // c3 takes d4, the upper side's only piece.
    const Position pos = positionOf({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}}, SIDE_LOWER);
    struct Case {
        GameType gameType;
        Winner winner;
    };
    for (const Case& c : {Case{GAME_STANDARD, Winner::Lower}, Case{GAME_GIVEAWAY, Winner::Upper}}) {
        Scripted lower = firstMove(), upper = firstMove();
        const GameRecord r = playGame(pos, lower, upper, {Rules::house(c.gameType)}, 1);
        EXPECT_EQ(r.winner, c.winner) << c.gameType;
        EXPECT_EQ(r.ending, Ending::NoPieces);
        EXPECT_EQ(r.plies, 1);
        ASSERT_EQ(r.moves.size(), 1u);
        EXPECT_EQ(r.moves[0], "C3+E5");
    }
}

TEST(MatchGame, BlockedSidePassesUnderHouseRulesUntilAPositionRepeats) {
    Scripted lower = kingShuffle(), upper = firstMove();
    const GameRecord r = playGame(wedged(), lower, upper, {}, 1);
    // The start comes back with the lower side to move after 4 and 8 plies
    // (king out, pass, king back, pass); the third time ends the game.
    EXPECT_EQ(r.winner, Winner::Nobody);
    EXPECT_EQ(r.ending, Ending::Repetition);
    EXPECT_EQ(r.plies, 8);
    ASSERT_GE(r.moves.size(), 4u);
    EXPECT_EQ(r.moves[0], "H8:G7");
    EXPECT_EQ(r.moves[1], "-");
    EXPECT_EQ(r.moves[2], "G7:H8");
}

TEST(MatchGame, AdjudicationLimits) {
    struct Case {
        DrawRules draws;
        Ending ending;
        int plies;
    };
    const Case cases[] = {
        {{3, 80, 400}, Ending::Repetition, 8},
        {{100, 6, 400}, Ending::Quiet, 6},
        {{100, 80, 5}, Ending::MoveCap, 5},
        // The quiet count is checked before the ply cap.
        {{100, 5, 5}, Ending::Quiet, 5},
    };
    for (const Case& c : cases) {
        Scripted lower = kingShuffle(), upper = firstMove();
        const GameRecord r = playGame(wedged(), lower, upper, {}, 1, c.draws);
        EXPECT_EQ(r.ending, c.ending) << endingName(c.ending);
        EXPECT_EQ(r.plies, c.plies) << endingName(c.ending);
        EXPECT_EQ(r.winner, Winner::Nobody);
    }
}

TEST(MatchGame, ManMovesAndCapturesResetTheQuietCount) {
    // Both sides have men with room to walk; quietPlies 2 would stop a king
    // shuffle at once but never stops men that move.
    const Position pos = positionOf({{"a3", MAN_LOWER}, {"h6", MAN_UPPER}}, SIDE_LOWER);
    Scripted lower = firstMove(), upper = firstMove();
    const GameRecord r = playGame(pos, lower, upper, {}, 1, {3, 2, 400});
    // Each man needs five steps to the far row; only then can kings begin
    // the two quiet plies that end the game.
    EXPECT_EQ(r.ending, Ending::Quiet);
    EXPECT_GE(r.plies, 12);
}

TEST(MatchGame, WinnerOfAStuckSide) {
    struct Case {
        GameType gameType;
        RuleSet rules;
        bool hasPieces;
        Winner winnerWhenLowerStuck;
    };
    const Case cases[] = {
        {GAME_STANDARD, RuleSet::House, false, Winner::Upper},
        {GAME_GIVEAWAY, RuleSet::House, false, Winner::Lower},
        {GAME_STANDARD, RuleSet::House, true, Winner::Nobody},
        {GAME_GIVEAWAY, RuleSet::House, true, Winner::Nobody},
        {GAME_STANDARD, RuleSet::Official, true, Winner::Upper},
        {GAME_GIVEAWAY, RuleSet::Official, true, Winner::Lower},
        {GAME_STANDARD, RuleSet::Official, false, Winner::Upper},
    };
    for (const Case& c : cases) {
        const GameSetup setup{Rules::of(c.rules, c.gameType)};
        EXPECT_EQ(winnerWhenStuck(SIDE_LOWER, c.hasPieces, setup), c.winnerWhenLowerStuck);
        // The same reading from the other side of the board.
        const Winner mirrored = c.winnerWhenLowerStuck == Winner::Nobody  ? Winner::Nobody
                                : c.winnerWhenLowerStuck == Winner::Lower ? Winner::Upper
                                                                          : Winner::Lower;
        EXPECT_EQ(winnerWhenStuck(SIDE_UPPER, c.hasPieces, setup), mirrored);
    }
}

TEST(MatchGame, AWedgedSideByRuleSet) {
    // After the king's first step the upper man cannot move: the house rules
    // let it pass (and the shuffle repeats), the official ones end the game.
    struct Case {
        GameType gameType;
        RuleSet rules;
        Winner winner;
        Ending ending;
        int plies;
    };
    const Case cases[] = {
        {GAME_STANDARD, RuleSet::House, Winner::Nobody, Ending::Repetition, 8},
        {GAME_GIVEAWAY, RuleSet::House, Winner::Nobody, Ending::Repetition, 8},
        {GAME_STANDARD, RuleSet::Official, Winner::Lower, Ending::Blocked, 1},
        {GAME_GIVEAWAY, RuleSet::Official, Winner::Upper, Ending::Blocked, 1},
    };
    for (const Case& c : cases) {
        Scripted lower = kingShuffle(), upper = firstMove();
        const GameRecord r = playGame(wedged(), lower, upper, {Rules::of(c.rules, c.gameType)}, 1);
        EXPECT_EQ(r.winner, c.winner) << ruleSetName(c.rules) << c.gameType;
        EXPECT_EQ(r.ending, c.ending) << ruleSetName(c.rules) << c.gameType;
        EXPECT_EQ(r.plies, c.plies) << ruleSetName(c.rules) << c.gameType;
    }
}

TEST(MatchGame, OfficialDrawRulesEndTheGame) {
    // Two kings each, far apart, shuffling: under the official rules the
    // position repeats a third time and the rules call the draw before the
    // match's own repetition limit (set out of reach here) could.
    const Position pos = positionOf({{"h8", KING_LOWER}, {"a7", KING_UPPER}}, SIDE_LOWER);
    auto shuffle = [](const char* home, const char* away) {
        return Scripted([home, away](const Board& board, const CMoves& moves) {
            const int code = board[at(home)];
            const int target = code == KING_LOWER || code == KING_UPPER ? at(away) : at(home);
            for (int i = 0; i < moves.count(); ++i)
                if (cellIndex(moves.at(i)->toCol, moves.at(i)->toRow) == target) return i;
            return -1;
        });
    };
    Scripted lower = shuffle("h8", "g7"), upper = shuffle("a7", "b8");
    const GameRecord r = playGame(pos, lower, upper, {Rules::official()}, 1, {100, 1000, 1000});
    EXPECT_EQ(r.winner, Winner::Nobody);
    EXPECT_EQ(r.ending, Ending::RulesDraw);
    EXPECT_EQ(r.plies, 8);
}

TEST(MatchGame, AChoiceOutsideTheListIsRefused) {
    Scripted lower([](const Board&, const CMoves& moves) { return moves.count(); });
    Scripted upper = firstMove();
    EXPECT_THROW(playGame(wedged(), lower, upper, {}, 1), std::logic_error);
}

TEST(MatchGame, FindChainMatchesEveryLandingSquare) {
    // The lower man on a1 can take b2 and d4 (a1+c3+e5) or only b2 when
    // d4 is not there; the list holds the complete chain only.
    const Position pos = positionOf(
        {{"a1", MAN_LOWER}, {"b2", MAN_UPPER}, {"d4", MAN_UPPER}, {"h8", MAN_UPPER}}, SIDE_LOWER);
    CMoves list;
    legalMoves(pos.board, SIDE_LOWER, {}, list);
    const auto sq = [](const char* s) { return std::pair{s[0] - 'a', 8 - (s[1] - '0')}; };
    const CMove* full = findChain(list, {sq("a1"), sq("c3"), sq("e5")});
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(moveNotation(*full), "A1+C3+E5");
    EXPECT_EQ(findChain(list, {sq("a1"), sq("c3")}), nullptr);
    EXPECT_EQ(findChain(list, {sq("a1"), sq("c3"), sq("e5"), sq("g7")}), nullptr);
    EXPECT_EQ(findChain(list, {sq("a1")}), nullptr);
}

}  // namespace
}  // namespace shashki::match

namespace shashki::match {
namespace {

// The match's record of how a game ended, for each verdict that ends it.
Ending matchEnding(Outcome::Ending ending) {
    switch (ending) {
        case Outcome::Ending::NoPieces:
            return Ending::NoPieces;
        case Outcome::Ending::Blocked:
            return Ending::Blocked;
        case Outcome::Ending::NobodyCanMove:
            return Ending::NobodyCanMove;
        default:
            return Ending::RulesDraw;
    }
}

TEST(MatchGame, EndsWhereTheRulesVerdictDoes) {
    // Each line of the rules' table is played out by scripted players; the
    // ply cap stops the games that go on just past the line, so that a pass
    // that follows it shows in the record.
    for (const testing::OutcomeCase& c : testing::outcomeCases()) {
        if (c.reported != DrawReason::None) continue;  // the counts run too long to play here
        size_t ply = 0;
        auto scripted = [&c, &ply](const Board&, const CMoves& moves) {
            return ply < c.line.size() ? testing::indexOfMove(moves, c.line[ply++]) : -1;
        };
        Scripted lower(scripted), upper(scripted);
        Position start;
        start.board = testing::boardOf(c);
        start.sideToMove = c.sideToMove;
        const int lineLength = static_cast<int>(c.line.size());
        const Outcome expected = testing::expectedOutcome(c);
        const int cap = expected.isOver() ? 1000 : lineLength + (expected.mustPass() ? 1 : 0);
        const GameRecord r = playGame(start, lower, upper, {c.rules()}, 1, {100, 1000, cap});
        if (expected.isOver()) {
            EXPECT_EQ(r.ending, matchEnding(c.ending)) << c.name;
            EXPECT_EQ(r.plies, lineLength) << c.name;
        } else {
            EXPECT_EQ(r.ending, Ending::MoveCap) << c.name;
            EXPECT_EQ(r.moves.size(), static_cast<size_t>(r.plies)) << c.name;
            EXPECT_EQ(!r.moves.empty() && r.moves.back() == "-", expected.mustPass()) << c.name;
        }
        const Winner winner = c.winner == SIDE_LOWER   ? Winner::Lower
                              : c.winner == SIDE_UPPER ? Winner::Upper
                                                       : Winner::Nobody;
        EXPECT_EQ(r.winner, winner) << c.name;
    }
}

}  // namespace
}  // namespace shashki::match
