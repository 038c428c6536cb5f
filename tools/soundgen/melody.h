#pragma once
// The background melody: our arrangement of the Russian folk song
// "Korobeiniki" (the pedlars), as a Standard MIDI File.
#include <vector>

#include "smf.h"

namespace soundgen {

std::vector<SmfTrack> makeMelody();

}  // namespace soundgen
