#pragma once
// A mono sample buffer with the few synthesis helpers the effects need, and
// a writer for 16-bit PCM WAV files.
#include <string>
#include <vector>

namespace soundgen {

constexpr int SAMPLE_RATE = 22050;

// Amplitude envelope: linear attack, then exponential decay with the given
// time constant (seconds), cut to zero at the end of the note.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
};

class Wave {
  public:
    explicit Wave(double seconds);

    // Adds a sine partial starting at `start` seconds, lasting `length`.
    // `glideTo` (Hz, 0 = none) bends the pitch linearly over the note.
    void addSine(double start, double length, double freq, double amp, Envelope env,
                 double glideTo = 0);
    // Adds a bell: a few inharmonic partials that die away at different speeds.
    void addBell(double start, double length, double freq, double amp);
    // Adds a brass-like tone: odd and even harmonics with a soft attack.
    void addBrass(double start, double length, double freq, double amp);
    // Adds a short burst of low-passed noise (the "tick" of a click).
    void addNoise(double start, double length, double amp, double smoothing, unsigned seed);

    // Scales the whole buffer so that its peak is `peak` (0..1).
    void normalise(double peak);
    // Fades the last `seconds` out to avoid a click at the very end.
    void fadeOut(double seconds);

    const std::vector<double>& samples() const { return data; }

  private:
    std::vector<double> data;
};

// Writes the buffer as a RIFF/WAVE file, 16-bit PCM mono at SAMPLE_RATE.
bool writeWav(const std::string& path, const Wave& wave);

}  // namespace soundgen
