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
// Only the main line is replayed; variations are left to replayLine.
ReplayOutcome replayGame(const PdnGame& game);
ReplayOutcome replayGame(const PdnGame& game, const Rules& unmarked);

// A line replayed from a position: `moves` holds one complete move per
// PdnMove of the line, or, when `error` is set, the moves before the one in
// error.
struct LineReplay {
    std::vector<MovePtr> moves;
    std::optional<GameError> error;
};

// Replays `line` from `before` (the position before the line's first move)
// under `rules`, as replayGame plays the main line: a side that cannot move
// passes under the house rules, and "[%score S]" comments set the scores.
// For a variation, `before` is the position before the move it stands for,
// `rules` the game's (ReplayedGame::rules). The moves' numbering is not
// checked; an error is numbered from it, or from `before.moveNumber` where
// the line gives none.
LineReplay replayLine(const Position& before, const PdnLine& line, const Rules& rules);

}  // namespace shashki::pdn
