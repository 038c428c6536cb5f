#pragma once
// Static evaluation of a quiet position (the side to move has no capture),
// in centi-men from the side to move's point of view.
//
// Russian draughts: material with a king worth several men, advancement
// (tempo) that grows as the board empties, the centre, the back-rank guard,
// king mobility and the long diagonal, men that can no longer be stopped,
// and the known king endings. Giveaway: the aim is to get rid of one's
// pieces, so fewer pieces and pieces that can be given away score.

#include <algorithm>

#include "master/bitboard.h"
#include "rules/move.h"
#include "rules/rules.h"

namespace shashki::master {

int evaluate(const Pos& pos, GameType variant, RuleSet rules);

// Parts of the Russian evaluation, for each side (index 0 lower, 1 upper),
// exposed for tests.
int manValue();
int kingValue(RuleSet rules);
// Men of `side` that reach their last row before any opposing piece can get
// in their way, with `side` to move or not.
uint64_t runawayMen(const Pos& pos, int side);
// Whether an ending with only kings left is a known draw.
bool isDrawnKingEnding(const Pos& pos, RuleSet rules);

}  // namespace shashki::master
