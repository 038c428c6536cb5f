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

// The complete legal moves of `side` under `rules`, every path of a capture
// listed: a file names the landing squares of the one that was played.
void listLegalMoves(const Board& board, int side, const Rules& rules, CMoves& list);

// The squares a chain passes through: its start and every landing square.
std::vector<SquareRef> chainSquares(const CMove& move);

// A hop's score as the generators build it under `rules` once its
// coefficients have the signs of its variant (whatever signs they have now).
int32_t variantHopScore(const CMove& hop, const Rules& rules);

struct ReplayedGame {
    Position start;
    std::vector<MovePtr> moves;  // complete moves, in order
    Board end{};
    int sideToMove = SIDE_LOWER;  // after the last move
    // The file's rule set and variant, with the coefficients replay was
    // given, signed for the variant; the moves' hops score by them.
    Rules rules;
    bool rulesMarked = false;  // the file named its rules
    std::string result = "*";
};

struct ReplayOutcome {
    std::unique_ptr<ReplayedGame> game;  // set when every move replayed
    std::optional<GameError> error;
};

// `unmarked` gives the scoring coefficients, and the rule set for a file
// that names none (by default the official rules with the starting
// coefficients); the variant is always the file's own.
ReplayOutcome replayGame(const PdnGame& game);
ReplayOutcome replayGame(const PdnGame& game, const Rules& unmarked);

}  // namespace shashki::pdn
