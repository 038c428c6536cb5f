/*
 * Checks the table that maps sound ids to files and decides whether an effect is played. Sounds
 * are registered first, each taking the next slot, and playSound then looks the id up and hands
 * its path to the player. Here the player only records paths and the message callback only
 * collects texts, so the tests can see both what would be heard and what the user would be told.
 */
#include "sound/sound_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sound/sound_ids.h"

namespace shashki {
namespace {

struct RecordingPlayer : EffectPlayer {
    std::vector<std::string> played;
    void play(const std::string& path) override { played.push_back(path); }
};

class SoundTable : public ::testing::Test {
  protected:
    RecordingPlayer player;
    std::vector<std::pair<std::string, std::string>> messages;
    // Built on the player declared above it, so the order of these members matters. The callback
    // stores into messages, which a test can read after an overflow.
    CSound sounds{player, [this](const std::string& text, const std::string& caption) {
                      messages.emplace_back(text, caption);
                  }};

    void registerMany(int n) {
        // Ids start at 100 and do not repeat, so n calls ask for n different entries: slot 18 gets
        // id 118 and file18.wav.
        for (int i = 0; i < n; ++i) sounds.addSound(100 + i, "file" + std::to_string(i) + ".wav");
    }
};

TEST_F(SoundTable, StartsEmptyWithTwentySlotsAndEffectsOn) {
    EXPECT_EQ(sounds.count, 0);
    EXPECT_EQ(sounds.capacity, 20);
    // The slots exist from the start; count, not the size of the vectors, tells how many are in
    // use.
    EXPECT_EQ(sounds.ids.size(), 20u);
    EXPECT_EQ(sounds.paths.size(), 20u);
    EXPECT_TRUE(sounds.enabled);
}

// Of the 20 slots only 19 can be filled. The next registration is refused with one message, and
// the entries already there stay.
TEST_F(SoundTable, NineteenthRegistrationFitsTwentiethOverflows) {
    registerMany(19);
    EXPECT_EQ(sounds.count, 19);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(sounds.paths[18], "file18.wav");

    sounds.addSound(500, "late.wav");
    EXPECT_EQ(sounds.count, 19);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "Переполнение");
    EXPECT_EQ(messages[0].second, "Шашки");
    // The refused id must not be found, or playSound would look for it in a slot that was never
    // filled.
    EXPECT_EQ(sounds.indexOf(500), -1);
}

// Registering an id twice is not refused: 7 takes slots 0 and 2, and the search from the bottom
// gives 0. The later file is thus never played through its id.
TEST_F(SoundTable, IndexOfFindsTheLowerSlotOfADuplicate) {
    sounds.addSound(7, "a.wav");
    sounds.addSound(3, "b.wav");
    sounds.addSound(7, "c.wav");
    EXPECT_EQ(sounds.indexOf(7), 0);
    EXPECT_EQ(sounds.indexOf(3), 1);
    EXPECT_EQ(sounds.indexOf(4), -1);

    sounds.playSound(7);
    EXPECT_EQ(player.played, std::vector<std::string>{"a.wav"});
}

TEST_F(SoundTable, PlaysOnlyRegisteredIdsAndOnlyWhileEnabled) {
    // Called without a folder, so the expected paths also show that the default is "data".
    registerGameSounds(sounds);
    struct Case {
        bool enabled;
        int id;
        const char* expected;  // nullptr: nothing may play
    };
    // Both switch positions are tried with the same ids, then ids that were never registered,
    // including -1, the value indexOf gives for a miss.
    const Case cases[] = {
        {true, SND_SELECT, "data/select.wav"},
        {true, SND_ERROR, "data/error.wav"},
        {false, SND_SELECT, nullptr},
        {false, SND_ERROR, nullptr},
        {true, 42, nullptr},
        {true, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "enabled " << c.enabled << ", id " << c.id);
        // One player serves all the cases, so what the previous one played has to be cleared away
        // first.
        player.played.clear();
        // The switch is read when a sound is played, not when it is registered, so it can be
        // turned at any time without filling the table again.
        sounds.enabled = c.enabled;
        sounds.playSound(c.id);
        if (c.expected)
            EXPECT_EQ(player.played, std::vector<std::string>{c.expected});
        else
            EXPECT_TRUE(player.played.empty());
    }
}

TEST_F(SoundTable, GameSoundsAreRegisteredInIdOrderWithTheirFiles) {
    registerGameSounds(sounds, "data");
    // The position in this array is the id, so a new sound needs its file at the matching place.
    const char* const files[SOUND_COUNT] = {
        "data/start.wav",  "data/0_3.wav", "data/4_5.wav",   "data/6_8.wav",
        "data/eat.wav",    "data/red.wav", "data/blue.wav",  "data/win_lose.wav",
        "data/select.wav", "data/pat.wav", "data/error.wav", "data/can_eat.wav"};
    // Stops the test on a wrong count, since the loop below would otherwise compare slots that
    // were not filled.
    ASSERT_EQ(sounds.count, SOUND_COUNT);
    for (int id = 0; id < SOUND_COUNT; ++id) {
        // Slot and id coincide because the sounds are registered in id order into an empty table.
        EXPECT_EQ(sounds.ids[id], id);
        EXPECT_EQ(sounds.paths[id], files[id]) << soundName(id);
    }
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace shashki
