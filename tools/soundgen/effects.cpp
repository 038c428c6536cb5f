#include "effects.h"

#include <cmath>

namespace soundgen {

namespace {

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// About box: a bright C major arpeggio rung on bells, a welcome.
Wave start() {
    Wave w(1.3);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) w.addBell(0.09 * i, 1.3 - 0.09 * i, hz(notes[i]), 0.5);
    w.normalise(0.8);
    return w;
}

// Level choices: rising tones, longer and higher the stronger the level.
Wave levelRise(int steps, int base) {
    const double step = 0.12;
    Wave w(step * steps + 0.25);
    for (int i = 0; i < steps; ++i) {
        int from = base + 4 * i;
        w.addSine(step * i, step + 0.2, hz(from), 0.5, {0.01, 0.12}, hz(from + 4));
        w.addSine(step * i, step + 0.2, hz(from) * 2, 0.12, {0.01, 0.08}, hz(from + 4) * 2);
    }
    w.normalise(0.7);
    w.fadeOut(0.03);
    return w;
}

// Capture: a heavier knock of one piece on another.
Wave eat() {
    Wave w(0.25);
    w.addNoise(0, 0.03, 0.6, 0.35, 7);
    w.addSine(0, 0.2, 420, 0.6, {0.001, 0.04});
    w.addSine(0.05, 0.18, 520, 0.4, {0.001, 0.035});
    w.addNoise(0.05, 0.025, 0.4, 0.35, 11);
    w.normalise(0.8);
    return w;
}

// Turn chimes: two bell notes, falling for the computer, rising for the player.
Wave chime(int first, int second) {
    Wave w(0.9);
    w.addBell(0, 0.6, hz(first), 0.5);
    w.addBell(0.16, 0.74, hz(second), 0.5);
    w.normalise(0.7);
    return w;
}

// End of a game: a short brass cadence, subdominant - dominant - tonic.
Wave winLose() {
    Wave w(2.1);
    const int chords[3][3] = {{65, 69, 72}, {67, 71, 74}, {72, 76, 79}};
    const double starts[] = {0.0, 0.35, 0.7};
    const double lengths[] = {0.33, 0.33, 1.35};
    for (int c = 0; c < 3; ++c)
        for (int n : chords[c]) w.addBrass(starts[c], lengths[c], hz(n), 0.3);
    w.addSine(0.7, 1.35, hz(48), 0.35, {0.02, 0.6});
    w.normalise(0.8);
    w.fadeOut(0.25);
    return w;
}

// Selecting a piece: a short dry wooden click.
Wave select() {
    Wave w(0.09);
    w.addNoise(0, 0.015, 0.7, 0.5, 3);
    w.addSine(0, 0.08, 1150, 0.5, {0.0005, 0.018});
    w.addSine(0, 0.08, 1890, 0.25, {0.0005, 0.010});
    w.normalise(0.75);
    return w;
}

// No move left: two falling minor tones, a shrug.
Wave pat() {
    Wave w(0.8);
    w.addSine(0, 0.35, hz(64), 0.5, {0.02, 0.25});
    w.addSine(0, 0.35, hz(76), 0.12, {0.02, 0.15});
    w.addSine(0.3, 0.5, hz(60), 0.5, {0.02, 0.3}, hz(59));
    w.addSine(0.3, 0.5, hz(72), 0.12, {0.02, 0.2}, hz(71));
    w.normalise(0.7);
    w.fadeOut(0.05);
    return w;
}

// Refusal: a soft low buzz built from odd harmonics, not a harsh square.
Wave error() {
    Wave w(0.22);
    for (int h = 1; h <= 7; h += 2) w.addSine(0, 0.22, 150.0 * h, 0.5 / h, {0.015, 0.12});
    w.normalise(0.5);
    w.fadeOut(0.03);
    return w;
}

// A capture is available: a quick double ping.
Wave canEat() {
    Wave w(0.4);
    w.addBell(0, 0.2, hz(84), 0.5);
    w.addBell(0.12, 0.28, hz(84), 0.5);
    w.normalise(0.6);
    return w;
}

}  // namespace

std::vector<Effect> makeEffects() {
    std::vector<Effect> list;
    list.push_back({"start.wav", start()});
    list.push_back({"0_3.wav", levelRise(1, 60)});
    list.push_back({"4_5.wav", levelRise(2, 64)});
    list.push_back({"6_8.wav", levelRise(3, 67)});
    list.push_back({"eat.wav", eat()});
    list.push_back({"red.wav", chime(79, 74)});
    list.push_back({"blue.wav", chime(74, 79)});
    list.push_back({"win_lose.wav", winLose()});
    list.push_back({"select.wav", select()});
    list.push_back({"pat.wav", pat()});
    list.push_back({"error.wav", error()});
    list.push_back({"can_eat.wav", canEat()});
    return list;
}

}  // namespace soundgen
