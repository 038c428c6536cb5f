#pragma once
// Every way a game can end, or go on, under both rule sets and both
// variants, as small positions and the moves that lead to the verdict. The
// rules' own test checks outcomeOf against the table; the engine match and
// the replay of saved games play the same lines and must come to the same
// end wherever the situation can arise for them.

#include <string>
#include <utility>
#include <vector>

#include "rules/board.h"
#include "rules/draws.h"
#include "rules/generate.h"
#include "rules/make.h"
#include "rules/outcome.h"
#include "rules/rules.h"

namespace shashki::testing {

struct OutcomeCase {
    const char* name;
    RuleSet set;
    GameType variant;
    std::vector<std::pair<const char*, int>> pieces;  // "c3" and a cell code
    int sideToMove;
    std::vector<const char*> line;  // moves played first, "h8-g7" or "c3:e5"
    // A draw the official draw watch reports after the line (for the draws
    // whose counts run too long to play out here); None when the line is
    // played and watched for real.
    DrawReason reported;
    Outcome::Ending ending;
    int winner;  // SIDE_NONE unless somebody won

    Rules rules() const { return Rules::of(set, variant); }
};

// "c3" -> column 2, row 5 (rows count down from the top of the board); the
// table's pieces stand on dark squares only, so that a file can hold them.
inline int squareAt(const std::string& name) {
    return cellIndex(name[0] - 'a', 8 - (name[1] - '0'));
}

inline Board boardOf(const OutcomeCase& c) {
    Board board;
    clearBoard(board);
    for (auto [square, code] : c.pieces) board[squareAt(square)] = code;
    return board;
}

// The index in `list` of the move from the first square of `text` to its
// last, or -1.
inline int indexOfMove(const CMoves& list, const std::string& text) {
    const int from = squareAt(text.substr(0, 2)), to = squareAt(text.substr(text.size() - 2));
    for (int i = 0; i < list.count(); ++i) {
        const CMove* move = list.at(i);
        const CMove* last = move->lastHop();
        if (cellIndex(move->fromCol, move->fromRow) == from &&
            cellIndex(last->toCol, last->toRow) == to)
            return i;
    }
    return -1;
}

// The verdict the table expects, rebuilt as an Outcome.
inline Outcome expectedOutcome(const OutcomeCase& c) {
    using E = Outcome::Ending;
    const int other = otherSide(c.sideToMove);
    // The side the ending is about, found from who moves after the line.
    const int afterLine = c.line.size() % 2 == 0 ? c.sideToMove : other;
    switch (c.ending) {
        case E::None:
            return Outcome::playOn();
        case E::Pass:
            return Outcome::pass(afterLine);
        case E::NoPieces:
            return Outcome::noPieces(afterLine, c.variant);
        case E::Blocked:
            return Outcome::blocked(afterLine, c.variant);
        case E::NobodyCanMove:
            return Outcome::nobodyCanMove();
        case E::Repetition:
            return Outcome::draw(DrawReason::Repetition);
        case E::KingMovesOnly:
            return Outcome::draw(DrawReason::KingMovesOnly);
        case E::ThreeKingsAgainstOne:
            return Outcome::draw(DrawReason::ThreeKingsAgainstOne);
        case E::KingEnding:
            return Outcome::draw(DrawReason::KingEnding);
    }
    return Outcome::playOn();
}

namespace outcome_positions {
using P = std::vector<std::pair<const char*, int>>;
// c3 takes d4, the upper side's only piece.
inline const P lastPiece{{"c3", MAN_LOWER}, {"d4", MAN_UPPER}};
// After the king's step from h8 the upper man on a3 cannot move: b2 stands
// in its way and c1 behind it bars the capture. The lower side can move.
inline const P wedged{{"h8", KING_LOWER}, {"b2", MAN_LOWER}, {"c1", MAN_LOWER}, {"a3", MAN_UPPER}};
// Two interlocked double rows: every step and every capture is blocked.
inline const P interlocked{
    {"a1", MAN_LOWER}, {"c1", MAN_LOWER}, {"e1", MAN_LOWER}, {"g1", MAN_LOWER},
    {"b2", MAN_LOWER}, {"d2", MAN_LOWER}, {"f2", MAN_LOWER}, {"h2", MAN_LOWER},
    {"a3", MAN_UPPER}, {"c3", MAN_UPPER}, {"e3", MAN_UPPER}, {"g3", MAN_UPPER},
    {"b4", MAN_UPPER}, {"d4", MAN_UPPER}, {"f4", MAN_UPPER}, {"h4", MAN_UPPER}};
// Lone kings in opposite corners, shuffling out and back.
inline const P twoKings{{"h8", KING_LOWER}, {"a7", KING_UPPER}};
inline const std::vector<const char*> shuffleTwice{"h8-g7", "a7-b8", "g7-h8", "b8-a7",
                                                   "h8-g7", "a7-b8", "g7-h8", "b8-a7"};
// Three kings against one: the official count that the draw watch keeps.
inline const P threeKings{
    {"a1", KING_LOWER}, {"c1", KING_LOWER}, {"e1", KING_LOWER}, {"h8", KING_UPPER}};
}  // namespace outcome_positions

inline const std::vector<OutcomeCase>& outcomeCases() {
    using namespace outcome_positions;
    using E = Outcome::Ending;
    constexpr RuleSet H = RuleSet::House, O = RuleSet::Official;
    constexpr GameType RU = GAME_STANDARD, GA = GAME_GIVEAWAY;
    constexpr int L = SIDE_LOWER, U = SIDE_UPPER, N = SIDE_NONE;
    constexpr DrawReason none = DrawReason::None;
    static const std::vector<OutcomeCase> cases{
        // The game goes on while the side to move has a move.
        {"house russian goes on", H, RU, lastPiece, L, {}, none, E::None, N},
        {"house giveaway goes on", H, GA, lastPiece, L, {}, none, E::None, N},
        {"official russian goes on", O, RU, lastPiece, L, {}, none, E::None, N},
        {"official giveaway goes on", O, GA, lastPiece, L, {}, none, E::None, N},
        // The side left without pieces loses Russian draughts and wins
        // giveaway, under either rule set.
        {"house russian no pieces", H, RU, lastPiece, L, {"c3:e5"}, none, E::NoPieces, L},
        {"house giveaway no pieces", H, GA, lastPiece, L, {"c3:e5"}, none, E::NoPieces, U},
        {"official russian no pieces", O, RU, lastPiece, L, {"c3:e5"}, none, E::NoPieces, L},
        {"official giveaway no pieces", O, GA, lastPiece, L, {"c3:e5"}, none, E::NoPieces, U},
        // A blocked side passes under the house rules and is out of the game
        // under the official ones.
        {"house russian blocked passes", H, RU, wedged, L, {"h8-g7"}, none, E::Pass, N},
        {"house giveaway blocked passes", H, GA, wedged, L, {"h8-g7"}, none, E::Pass, N},
        {"official russian blocked loses", O, RU, wedged, L, {"h8-g7"}, none, E::Blocked, L},
        {"official giveaway blocked wins", O, GA, wedged, L, {"h8-g7"}, none, E::Blocked, U},
        // When neither side can move the house rules call a draw; the
        // official ones still read the side to move as blocked.
        {"house russian nobody can move", H, RU, interlocked, L, {}, none, E::NobodyCanMove, N},
        {"house giveaway nobody can move", H, GA, interlocked, L, {}, none, E::NobodyCanMove, N},
        {"official russian both blocked", O, RU, interlocked, L, {}, none, E::Blocked, U},
        {"official giveaway both blocked", O, GA, interlocked, L, {}, none, E::Blocked, L},
        // The official draws; the house rules know none of them.
        {"official russian repetition", O, RU, twoKings, L, shuffleTwice, none, E::Repetition, N},
        {"official giveaway repetition", O, GA, twoKings, L, shuffleTwice, none, E::Repetition, N},
        {"house russian no repetition draw", H, RU, twoKings, L, shuffleTwice, none, E::None, N},
        {"house giveaway no repetition draw", H, GA, twoKings, L, shuffleTwice, none, E::None, N},
        {"official king moves only",
         O,
         RU,
         twoKings,
         L,
         {},
         DrawReason::KingMovesOnly,
         E::KingMovesOnly,
         N},
        {"official three kings",
         O,
         RU,
         threeKings,
         L,
         {},
         DrawReason::ThreeKingsAgainstOne,
         E::ThreeKingsAgainstOne,
         N},
        {"official king ending",
         O,
         GA,
         threeKings,
         L,
         {},
         DrawReason::KingEnding,
         E::KingEnding,
         N},
    };
    return cases;
}

// Plays the case's line from its position, watching the official draws as
// the game does, and gives the verdict on where it leaves the game.
inline Outcome playOutcomeCase(const OutcomeCase& c) {
    const Rules rules = c.rules();
    Board board = boardOf(c);
    int side = c.sideToMove;
    DrawWatch watch;
    watch.reset(board, side);
    DrawReason draw = DrawReason::None;
    for (const char* text : c.line) {
        CMoves list;
        listMoves(board, list, side, rules);
        const int index = indexOfMove(list, text);
        if (index < 0) return Outcome::playOn();  // the caller's expectation fails
        const CMove& move = *list.at(index);
        doMove(board, move);
        draw = rules.drawRules ? watch.afterMove(move, side, board) : DrawReason::None;
        side = otherSide(side);
    }
    if (c.reported != DrawReason::None) return Outcome::draw(c.reported);
    if (draw != DrawReason::None) return Outcome::draw(draw);
    return outcomeOf(board, side, rules);
}

}  // namespace shashki::testing
