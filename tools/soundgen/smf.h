#pragma once
// A minimal Standard MIDI File (format 1) writer: tracks are collected as
// events at absolute ticks and written with delta times on save.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int TICKS_PER_QUARTER = 480;

class SmfTrack {
  public:
    void tempo(uint32_t tick, double bpm);
    void timeSignature(uint32_t tick, int numerator, int denominator);
    void name(const std::string& text);
    void program(uint32_t tick, int channel, int program);
    void control(uint32_t tick, int channel, int controller, int value);
    void note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

    // The track chunk's bytes (without the "MTrk" header), end-of-track last.
    std::vector<uint8_t> encode() const;

  private:
    struct Event {
        uint32_t tick;
        int order;  // note-offs before note-ons at the same tick
        std::vector<uint8_t> bytes;
    };
    void add(uint32_t tick, int order, std::vector<uint8_t> bytes);
    std::vector<Event> events;
};

bool writeSmf(const std::string& path, const std::vector<SmfTrack>& tracks);

}  // namespace soundgen
