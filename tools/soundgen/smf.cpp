/*
 * Collects musical events per track and turns them into the bytes of a MIDI file. The SmfTrack
 * methods append ready-made messages at absolute ticks, so they may be called in any time order.
 * On saving, encode() sorts a copy of the events and stores the gaps between them, and writeSmf()
 * puts each result behind its length in a chunk after the file header.
 */
#include "smf.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soundgen {

namespace {

// Seven bits go in each byte, and the high bit means more follow. The low group is found first, so
// the buffer is emitted backwards: 480 becomes 83 60. Five bytes hold any 32-bit value.
void putVarLen(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = value & 0x7F;
    while ((value >>= 7) != 0) buf[n++] = static_cast<uint8_t>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(buf[--n]);
}

void putBe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint8_t b(int v) { return static_cast<uint8_t>(v); }

}  // namespace

void SmfTrack::add(uint32_t tick, int order, std::vector<uint8_t> bytes) {
    events.push_back({tick, order, std::move(bytes)});
}

void SmfTrack::tempo(uint32_t tick, double bpm) {
    // Microseconds per quarter note, so 120 bpm gives 500000, or 07 A1 20. Only three bytes are
    // stored, so bpm must stay above about 3.6.
    uint32_t us = static_cast<uint32_t>(std::lround(60000000.0 / bpm));
    add(tick, 0, {0xFF, 0x51, 0x03, b(us >> 16), b((us >> 8) & 0xFF), b(us & 0xFF)});
}

void SmfTrack::timeSignature(uint32_t tick, int numerator, int denominator) {
    // The denominator is stored as a power of two: 8 is written as 3.
    int power = 0;
    while ((1 << power) < denominator) ++power;
    add(tick, 0, {0xFF, 0x58, 0x04, b(numerator), b(power), 24, 8});
}

void SmfTrack::name(const std::string& text) {
    std::vector<uint8_t> bytes{0xFF, 0x03};
    putVarLen(bytes, static_cast<uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(0, 0, std::move(bytes));
}

void SmfTrack::program(uint32_t tick, int channel, int program) {
    // Order 1 puts this after note-offs but before note-ons at the same tick, so a note starting
    // there already uses the new program.
    add(tick, 1, {b(0xC0 | channel), b(program)});
}

void SmfTrack::control(uint32_t tick, int channel, int controller, int value) {
    add(tick, 1, {b(0xB0 | channel), b(controller), b(value)});
}

void SmfTrack::note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    // The length must be at least 1, or the release would sort ahead of its own note-on.
    add(tick, 2, {b(0x90 | channel), b(key), b(velocity)});
    // Note-off as note-on with velocity 0 sorts first at its tick, so a
    // repeated note is released before it is struck again.
    add(tick + length, 0, {b(0x90 | channel), b(key), 0});
}

std::vector<uint8_t> SmfTrack::encode() const {
    std::vector<Event> sorted = events;
    // Stability keeps events of equal tick and order in the sequence they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& x, const Event& y) {
        return x.tick != y.tick ? x.tick < y.tick : x.order < y.order;
    });
    std::vector<uint8_t> out;
    uint32_t now = 0;
    for (const Event& e : sorted) {
        putVarLen(out, e.tick - now);
        now = e.tick;
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    // A zero gap, then the end-of-track event.
    out.insert(out.end(), {0x00, 0xFF, 0x2F, 0x00});
    return out;
}

bool writeSmf(const std::string& path, const std::vector<SmfTrack>& tracks) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out.write("MThd", 4);
    putBe(out, 6, 4);
    putBe(out, 1, 2);  // format 1: simultaneous tracks
    putBe(out, static_cast<uint32_t>(tracks.size()), 2);
    putBe(out, TICKS_PER_QUARTER, 2);
    for (const SmfTrack& t : tracks) {
        std::vector<uint8_t> bytes = t.encode();
        out.write("MTrk", 4);
        putBe(out, static_cast<uint32_t>(bytes.size()), 4);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    return static_cast<bool>(out);
}

}  // namespace soundgen
