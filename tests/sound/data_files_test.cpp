// The generated sounds and melody exist and are well-formed files of their
// formats, and SDL_mixer can decode every effect.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound/data_dir.h"
#include "sound/sound_ids.h"
#include "sound/sound_table.h"

namespace shashki {
namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers check the size or a
// tag before trusting the contents.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads n bytes with the lowest first, as RIFF stores them, by starting at the last byte and
// shifting down to the first: 44 AC 00 00 (hex) gives 0xAC44, or 44100. The result holds at most
// four bytes, and at() throws if the field runs past the end.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

// The same for MIDI, which stores the highest byte first: 00 00 00 06 gives 6.
uint32_t be(const std::vector<uint8_t>& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | b.at(at + i);
    return v;
}

// The size is checked before the bytes are taken, so a truncated file gives false instead of
// reading beyond the buffer. The tag must be exactly four characters, trailing space included, as
// in "fmt ".
bool tagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return b.size() >= at + 4 && std::string(b.begin() + at, b.begin() + at + 4) == tag;
}

TEST(GeneratedData, EveryEffectIsShortSixteenBitPcm) {
    for (int id = 0; id < SOUND_COUNT; ++id) {
        const std::string path = dataDir() + "/" + soundFile(id);
        SCOPED_TRACE(path);
        std::vector<uint8_t> b = readFile(path);
        ASSERT_GE(b.size(), 44u);
        ASSERT_TRUE(tagAt(b, 0, "RIFF") && tagAt(b, 8, "WAVE") && tagAt(b, 12, "fmt "));
        // The RIFF length leaves out the tag and the length field itself, which are 8 bytes.
        EXPECT_EQ(le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(le(b, 20, 2), 1u);  // PCM
        uint32_t channels = le(b, 22, 2), rate = le(b, 24, 4), bits = le(b, 34, 2);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(bits, 16u);
        // The data chunk is expected directly after the format chunk: 12 bytes of RIFF header, 8
        // of chunk header, then the format body. With a 16-byte body that is offset 36.
        size_t data = 12 + 8 + le(b, 16, 4);
        ASSERT_TRUE(tagAt(b, data, "data"));
        uint32_t bytes = le(b, data + 4, 4);
        // The samples must run exactly to the end of the file, so no further chunk may follow
        // them.
        EXPECT_EQ(data + 8 + bytes, b.size());
        // Two bytes per sample, as the 16-bit check above requires: 44100 bytes of mono at 22050
        // Hz last one second.
        double seconds = static_cast<double>(bytes) / (rate * channels * 2);
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 3.0);
    }
}

TEST(GeneratedData, SdlMixerDecodesEveryEffect) {
    // The final 0 leaves a driver already chosen in the environment in force.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (int id = 0; id < SOUND_COUNT; ++id) {
        Mix_Chunk* chunk = Mix_LoadWAV((dataDir() + "/" + soundFile(id)).c_str());
        EXPECT_NE(chunk, nullptr) << soundFile(id) << ": " << Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Walks the file chunk by chunk and every track event by event, so a wrong
// length or a missing end-of-track shows up.
TEST(GeneratedData, MelodyIsAStandardMidiFile) {
    std::vector<uint8_t> b = readFile(dataDir() + "/melody.MID");
    ASSERT_TRUE(tagAt(b, 0, "MThd"));
    ASSERT_EQ(be(b, 4, 4), 6u);
    EXPECT_EQ(be(b, 8, 2), 1u);  // format 1
    uint32_t tracks = be(b, 10, 2);
    EXPECT_GE(tracks, 2u);
    EXPECT_GT(be(b, 12, 2), 0u);  // ticks per quarter note

    // The first track follows the 8-byte chunk header and the 6-byte body checked above.
    size_t at = 14;
    int notes = 0;
    for (uint32_t t = 0; t < tracks; ++t) {
        SCOPED_TRACE(::testing::Message() << "track " << t);
        ASSERT_TRUE(tagAt(b, at, "MTrk"));
        size_t end = at + 8 + be(b, at + 4, 4);
        ASSERT_LE(end, b.size());
        size_t p = at + 8;
        bool ended = false;
        // Running status does not carry over from one track to the next, so each must begin with a
        // status byte of its own.
        uint8_t status = 0;
        while (p < end && !ended) {
            while (b.at(p) & 0x80) ++p;  // delta time
            ++p;
            // A byte without the high bit is already data: the previous status applies again and p
            // stays put.
            if (b.at(p) & 0x80) status = b.at(p++);
            ASSERT_NE(status, 0) << "running status without a status byte";
            if (status == 0xFF) {
                uint8_t type = b.at(p++);
                uint32_t len = 0;
                // Seven bits per byte, high group first, with the high bit meaning that more
                // follow: 81 00 (hex) gives 128.
                do len = len << 7 | (b.at(p) & 0x7F);
                while (b.at(p++) & 0x80);
                ended = type == 0x2F;
                p += len;
            } else {
                int kind = status >> 4;
                // A note-on with velocity 0 is a note-off by convention and is not counted.
                if (kind == 0x9 && b.at(p + 1) > 0) ++notes;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                p += (kind == 0xC || kind == 0xD) ? 1 : 2;
            }
        }
        EXPECT_TRUE(ended);
        // End-of-track must be the last event: bytes left after it, or an event reaching past the
        // declared length, make p differ from end.
        EXPECT_EQ(p, end);
        at = end;
    }
    EXPECT_EQ(at, b.size());
    EXPECT_GT(notes, 100);
}

}  // namespace
}  // namespace shashki
