/*
 * Synthesises sounds by adding layers into one buffer of doubles and saves it as a WAV file. The
 * bell and brass tones are stacks of addSine() calls, while noise is generated directly; both
 * routes shape their samples with envelopeAt(). Layers sum without limit, so normalise() belongs
 * after the last one. Only writeWav() clips and rounds to 16 bits.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace soundgen {

namespace {

double envelopeAt(double t, double length, Envelope env) {
    if (t < 0 || t >= length) return 0;
    double a = env.attack > 0 && t < env.attack ? t / env.attack : 1.0;
    // The exponent stays 0 during the attack, so decay starts from full level when the attack
    // ends. With an attack of 0.005, t = 0.0025 gives half level.
    double d = std::exp(-(t - std::min(t, env.attack)) / env.decay);
    // A few milliseconds of release so the note never ends on a step.
    double release = std::min(1.0, (length - t) / 0.004);
    return a * d * release;
}

void putLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// The length in samples is rounded down: 0.5 seconds gives 11025 zeros.
Wave::Wave(double seconds) : data(static_cast<size_t>(seconds * SAMPLE_RATE), 0.0) {}

void Wave::addSine(double start, double length, double freq, double amp, Envelope env,
                   double glideTo) {
    // The start must not be negative, since it becomes an unsigned index.
    size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    size_t n = static_cast<size_t>(length * SAMPLE_RATE);
    double phase = 0;
    // A note running past the end of the buffer is cut there; the buffer never grows.
    for (size_t i = 0; i < n && first + i < data.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double f = glideTo > 0 ? freq + (glideTo - freq) * (t / length) : freq;
        // Phase is summed step by step so that a glide stays continuous. Multiplying the changing
        // frequency by t instead would bend the pitch twice as far.
        phase += 2 * std::numbers::pi * f / SAMPLE_RATE;
        data[first + i] += amp * envelopeAt(t, length, env) * std::sin(phase);
    }
}

void Wave::addBell(double start, double length, double freq, double amp) {
    // Ratios near those of a struck bar; the upper partials fade fastest.
    static const double ratios[] = {1.0, 2.0, 2.76, 5.40};
    static const double levels[] = {1.0, 0.45, 0.30, 0.12};
    for (int p = 0; p < 4; ++p) {
        // Decay times are length divided by 2, 4.5, 7 and 9.5, so the lowest partial rings
        // longest.
        Envelope env{0.002, length / (2.0 + 2.5 * p)};
        addSine(start, length, freq * ratios[p], amp * levels[p], env);
    }
}

void Wave::addBrass(double start, double length, double freq, double amp) {
    for (int h = 1; h <= 6; ++h) {
        // Higher harmonics are weaker and rise more slowly, with attacks from 0.04 to 0.09
        // seconds. The long decay keeps the tone above half level until the release.
        Envelope env{0.03 + 0.01 * h, length * 1.5};
        addSine(start, length, freq * h, amp / (h * 1.3), env);
    }
}

void Wave::addNoise(double start, double length, double amp, double smoothing, unsigned seed) {
    size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    size_t n = static_cast<size_t>(length * SAMPLE_RATE);
    // Unsigned arithmetic wraps, so a given seed always yields the same noise.
    uint32_t state = seed * 2654435761u + 1;
    double low = 0;
    Envelope env{0.0005, length / 4};
    for (size_t i = 0; i < n && first + i < data.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits are mapped to the range from -1 up to, but not including, 1.
        double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        // Moves part of the way to each new value: a smoothing of 1 leaves the noise unfiltered,
        // smaller values dull it.
        low += (white - low) * smoothing;
        double t = static_cast<double>(i) / SAMPLE_RATE;
        data[first + i] += amp * envelopeAt(t, length, env) * low;
    }
}

void Wave::normalise(double peak) {
    double top = 0;
    for (double s : data) top = std::max(top, std::abs(s));
    // A silent or empty buffer is left alone, which avoids dividing by zero.
    if (top <= 0) return;
    for (double& s : data) s *= peak / top;
}

void Wave::fadeOut(double seconds) {
    size_t n = std::min(data.size(), static_cast<size_t>(seconds * SAMPLE_RATE));
    // Works backwards from the last sample, which becomes 0. With n = 4 the factors from the end
    // are 0, 0.25, 0.5 and 0.75.
    for (size_t i = 0; i < n; ++i) data[data.size() - 1 - i] *= static_cast<double>(i) / n;
}

bool writeWav(const std::string& path, const Wave& wave) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto& s = wave.samples();
    uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 36 header bytes plus the samples.
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);  // fmt chunk size
    putLe(out, 1, 2);   // PCM
    putLe(out, 1, 2);   // mono
    putLe(out, SAMPLE_RATE, 4);
    putLe(out, SAMPLE_RATE * 2, 4);  // bytes per second
    putLe(out, 2, 2);                // block align
    putLe(out, 16, 2);               // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (double v : s) {
        // Clamping makes loud peaks clip instead of wrapping to the opposite sign in 16 bits.
        long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        putLe(out, static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xFFFF, 2);
    }
    return static_cast<bool>(out);
}

}  // namespace soundgen
