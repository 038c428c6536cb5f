#pragma once
// The game's twelve sound effects, each synthesised into a Wave.
#include <string>
#include <vector>

#include "wave.h"

namespace soundgen {

struct Effect {
    std::string file;  // name inside the data folder, e.g. "select.wav"
    Wave wave;
};

std::vector<Effect> makeEffects();

}  // namespace soundgen
