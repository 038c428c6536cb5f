#pragma once
// How good a move was, judged by how much of the mover's expected result it
// gave away: the expected result (evaluation.h) of the position before the
// move against that of the position after it, both from the mover's side.
// A change in material that changes nothing (a man up in a won ending) is
// no mistake; a quiet move that lets a draw slip away is.

#include <string>

#include "review/evaluation.h"

namespace shashki::review {

enum class Mark { Best, Good, Inaccuracy, Mistake, Blunder };

// The thresholds on the expected result given away (0..1). A move the
// search would have played itself, or the only legal move, is never marked
// worse than good.
constexpr double kBestUpTo = 0.02;
constexpr double kInaccuracyFrom = 0.10;
constexpr double kMistakeFrom = 0.20;
constexpr double kBlunderFrom = 0.30;

// The expected result the mover gave away, never below 0.
double resultLost(const Evaluation& before, const Evaluation& after, bool whiteMoved);
Mark markFor(double lost, bool searchesChoice);

// "?!", "?", "??"; empty for best and good.
std::string markGlyph(Mark mark);
// The PDN NAGs: "$6", "$2", "$4"; empty for best and good.
std::string markNag(Mark mark);
// The mark a NAG or a glyph stands for; false for any other.
bool markOfNag(const std::string& nag, Mark& mark);

// The accuracy of one move, 0..100, from the expected result it gave away:
// 100 for none, falling off steeply (about 64 for a tenth, 24 for three).
double moveAccuracy(double lost);

}  // namespace shashki::review
