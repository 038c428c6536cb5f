// Writes the game's sound effects and background melody into the folder
// given as the only argument (the build's data folder).
#include <cstdio>
#include <string>

#include "effects.h"
#include "melody.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    for (const auto& effect : soundgen::makeEffects()) {
        if (!soundgen::writeWav(dir + "/" + effect.file, effect.wave)) {
            std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), effect.file.c_str());
            return 1;
        }
    }
    if (!soundgen::writeSmf(dir + "/melody.MID", soundgen::makeMelody())) {
        std::fprintf(stderr, "cannot write %s/melody.MID\n", dir.c_str());
        return 1;
    }
    return 0;
}
