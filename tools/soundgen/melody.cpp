#include "melody.h"

#include <iterator>

namespace soundgen {

namespace {

constexpr uint32_t EIGHTH = TICKS_PER_QUARTER / 2;
constexpr uint32_t BAR = 8 * EIGHTH;
constexpr int REST = 0;

// General MIDI programs (0-based) and channels of the arrangement.
enum { ACCORDION = 21, NYLON_GUITAR = 24, ACOUSTIC_BASS = 32, CLARINET = 71, FLUTE = 73 };
enum { CH_TUNE = 0, CH_BASS = 1, CH_CHORDS = 2, CH_SECOND = 3, CH_DRUMS = 9 };
enum { KICK = 36, TAMBOURINE = 54 };

struct Step {
    int key;  // MIDI note, REST for silence
    int eighths;
};

// The tune in A minor, eight bars of eighth-note steps.
const Step TUNE[] = {
    {76, 2}, {71, 1}, {72, 1}, {74, 2}, {72, 1}, {71, 1}, {69, 2}, {69, 1}, {72, 1},   {76, 2},
    {74, 1}, {72, 1}, {71, 3}, {72, 1}, {74, 2}, {76, 2}, {72, 2}, {69, 2}, {69, 2},   {REST, 2},
    {74, 3}, {77, 1}, {81, 2}, {79, 1}, {77, 1}, {76, 3}, {72, 1}, {76, 2}, {74, 1},   {72, 1},
    {71, 2}, {71, 1}, {72, 1}, {74, 2}, {76, 2}, {72, 2}, {69, 2}, {69, 2}, {REST, 2},
};

struct Chord {
    int root, fifth;  // bass notes
    int triad[3];     // the off-beat chord
    bool dominant;    // E major: the raised seventh G# in the harmony
};
const Chord AM{45, 40, {57, 60, 64}, false};
const Chord E{40, 47, {56, 59, 64}, true};
const Chord DM{50, 45, {57, 62, 65}, false};
const Chord C{48, 43, {55, 60, 64}, false};

// Harmony per half bar.
const Chord* const HARMONY[16] = {&AM, &E,  &AM, &AM, &E, &E, &AM, &AM,
                                  &DM, &DM, &C,  &C,  &E, &E, &AM, &AM};

// Each pass through the tune is a little faster, as the song is danced.
const double PASS_TEMPO[] = {112, 124, 136, 150};
constexpr int PASSES = static_cast<int>(std::size(PASS_TEMPO));

// The diatonic third below `key` in A minor, sharpened to G# over E major.
int thirdBelow(int key, bool dominant) {
    static const int scale[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int pc = key % 12, degree = 0;
    while (scale[degree] != pc) ++degree;
    int target = scale[(degree + 5) % 7];
    int below = key - ((pc - target + 12) % 12);
    if (dominant && target == 7) ++below;
    return below;
}

void addTune(SmfTrack& track, uint32_t start, int pass) {
    uint32_t at = start;
    for (const Step& s : TUNE) {
        uint32_t len = s.eighths * EIGHTH;
        if (s.key != REST) {
            uint32_t sound = len * 9 / 10;  // a little air between the notes
            track.note(at, sound, CH_TUNE, s.key, 100);
            const Chord& chord = *HARMONY[(at - start) / (BAR / 2)];
            if (pass == 2) track.note(at, sound, CH_SECOND, s.key + 12, 70);
            if (pass == 3) track.note(at, sound, CH_SECOND, thirdBelow(s.key, chord.dominant), 72);
        }
        at += len;
    }
}

void addAccompaniment(SmfTrack& bass, SmfTrack& chords, SmfTrack& drums, uint32_t start, int pass) {
    for (int half = 0; half < 16; ++half) {
        const Chord& c = *HARMONY[half];
        bool repeated = half % 2 == 1 && HARMONY[half - 1] == &c;
        uint32_t at = start + half * (BAR / 2);
        bass.note(at, EIGHTH * 15 / 10, CH_BASS, repeated ? c.fifth : c.root, 90);
        for (int k : c.triad) chords.note(at + 2 * EIGHTH, EIGHTH, CH_CHORDS, k, 58);
        if (pass >= 2) {
            drums.note(at, EIGHTH, CH_DRUMS, KICK, 60);
            drums.note(at + 2 * EIGHTH, EIGHTH, CH_DRUMS, TAMBOURINE, 50);
        }
    }
}

void setUpChannel(SmfTrack& t, int channel, int program, int volume) {
    t.program(0, channel, program);
    t.control(0, channel, 7, volume);
    t.control(0, channel, 91, 40);  // some reverb, the room of a village hall
}

}  // namespace

std::vector<SmfTrack> makeMelody() {
    SmfTrack conductor, tune, bass, chords, second, drums;
    conductor.name("Korobeiniki, Russian folk song");
    conductor.timeSignature(0, 4, 4);
    tune.name("Tune");
    bass.name("Bass");
    chords.name("Chords");
    second.name("Second voice");
    drums.name("Percussion");
    setUpChannel(tune, CH_TUNE, ACCORDION, 110);
    setUpChannel(bass, CH_BASS, ACOUSTIC_BASS, 105);
    setUpChannel(chords, CH_CHORDS, NYLON_GUITAR, 90);
    setUpChannel(second, CH_SECOND, FLUTE, 80);
    drums.control(0, CH_DRUMS, 7, 70);

    const uint32_t passLength = 8 * BAR;
    for (int pass = 0; pass < PASSES; ++pass) {
        uint32_t start = pass * passLength;
        conductor.tempo(start, PASS_TEMPO[pass]);
        tune.program(start, CH_TUNE, pass == 1 ? CLARINET : ACCORDION);
        if (pass == 3) second.program(start, CH_SECOND, CLARINET);
        addTune(tune, start, pass);
        addAccompaniment(bass, chords, drums, start, pass);
    }

    // A held A minor chord, broadened, closes the dance.
    uint32_t end = PASSES * passLength;
    conductor.tempo(end, 96);
    tune.note(end, BAR, CH_TUNE, 69, 95);
    second.note(end, BAR, CH_SECOND, 76, 70);
    bass.note(end, BAR, CH_BASS, 45, 90);
    for (int k : AM.triad) chords.note(end, BAR, CH_CHORDS, k, 60);
    drums.note(end, EIGHTH, CH_DRUMS, KICK, 70);
    return {conductor, tune, bass, chords, second, drums};
}

}  // namespace soundgen
