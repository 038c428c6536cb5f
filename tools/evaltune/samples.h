#pragma once
// Training positions for the evaluation's weights: a quiet position from one
// of the Master's own games and how that game ended for the side to move.
//
// On disk, one position a line: "house" or "official", the points the side
// to move went on to score in halves (0 lost, 1 drawn, 2 won), and the
// position as FEN ("official 2 W:Wc3,e3:Bf6"). The variant is the file's:
// a file holds the games of one variant.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "master/bitboard.h"
#include "rules/rules.h"

namespace shashki::evaltune {

struct Sample {
    master::Pos pos;
    bool official = false;
    uint8_t halfPoints = 1;  // 0, 1 or 2 for the side to move
};

std::string sampleLine(const Sample& sample);

// Appends the lines of `in` to `samples`. Throws std::runtime_error naming
// the first line that is not a sample.
void readSamples(std::istream& in, std::vector<Sample>& samples);

// A position the evaluation answers for itself: neither side could capture
// were it to move (the search resolves captures before it evaluates).
bool isQuiet(const master::Pos& pos, const Rules& rules);

}  // namespace shashki::evaltune
