#pragma once
// The Master's move text: the usual lower-case draughts notation, "c3-d4"
// for a plain move and "c3:e5:g3" for a capture (every landing square). A
// square is its column letter (a at the left) and its row counted from the
// bottom of the board, so cell (0, 7) is a1 and (7, 0) is h8.

#include <string>
#include <vector>

#include "master/movegen.h"

namespace shashki::master {

std::string squareName(int sq);
// `path`: the start square, then every landing square.
std::string pathText(const std::vector<int>& path, bool capture);
std::string moveText(const Move& move);
std::vector<int> movePath(const Move& move);

}  // namespace shashki::master
