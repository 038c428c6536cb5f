#pragma once
// Moves named by their squares, as the Master and the scripted players name
// them.

#include <vector>

#include "rules/move.h"

namespace shashki {

// The entry of `list` whose first hop starts on path[0] and whose hops land
// on path[1], path[2], ... in turn (cell indices); failing that, the only
// entry that starts on path[0] and ends on the path's last square; null
// when there is none.
CMove* moveForPath(const CMoves& list, const std::vector<int>& path);

}  // namespace shashki
