#pragma once
// Replaying a PDN game through the rules: every move is looked up among the
// legal moves of the side to move, so that what comes out is a history the
// game can step through and play on from.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pdn/fen.h"
#include "pdn/pdn.h"
#include "pdn/reader.h"
#include "rules/move.h"
#include "rules/rules.h"

namespace shashki::pdn {

// The complete legal moves of `side` under `rules`; false (and an empty
// list) when this build cannot generate moves under them.
bool listLegalMoves(const Board& board, int side, RuleSet rules, CMoves& list);
bool rulesAvailable(RuleSet rules);

// The squares a chain passes through: its start and every landing square.
std::vector<SquareRef> chainSquares(const CMove& move);

// A hop's score as the generators build it in the given variant
// (GAME_STANDARD or GAME_GIVEAWAY), whatever variant is in force now.
int32_t variantHopScore(const CMove& hop, int gameType);

struct ReplayedGame {
    Position start;
    std::vector<MovePtr> moves;   // complete moves, in order
    Board end{};
    int sideToMove = SIDE_LOWER;  // after the last move
    RuleSet rules = RuleSet::House;
    bool rulesMarked = false;     // the file named its rules
    int gameType = GAME_STANDARD;
    std::string result = "*";
};

struct ReplayOutcome {
    std::unique_ptr<ReplayedGame> game;  // set when every move replayed
    std::optional<GameError> error;
};

// `unmarked` is the rule set for a file that names none; by default the
// official rules where available and else the house rules.
ReplayOutcome replayGame(const PdnGame& game);
ReplayOutcome replayGame(const PdnGame& game, RuleSet unmarked);

}  // namespace shashki::pdn
