#pragma once
// Ids of the game's sound effects; the game logic plays them by id, the sound
// table maps them to files.

namespace shashki {

enum SoundId : int {
    SND_START = 0,     // the about box opens
    SND_0_3 = 1,       // a level from 1 to 3 is chosen
    SND_4_5 = 2,       // level 4 or 5 is chosen
    SND_6_8 = 3,       // a level from 6 to 8 is chosen
    SND_EAT = 4,       // registered, never played
    SND_RED = 5,       // the turn goes to the upper side
    SND_BLUE = 6,      // the turn goes to the lower side
    SND_WIN_LOSE = 7,  // a game ends
    SND_SELECT = 8,    // a piece of the side to move is clicked
    SND_PAT = 9,       // a side with pieces cannot move
    SND_ERROR = 10,    // a click or command is refused
    SND_CAN_EAT = 11,  // registered, never played
};

constexpr int SOUND_COUNT = 12;

// "SND_SELECT" and so on, for logs and transcripts.
inline const char* soundName(int id) {
    static const char* const names[SOUND_COUNT] = {
        "SND_START", "SND_0_3",      "SND_4_5",    "SND_6_8", "SND_EAT",   "SND_RED",
        "SND_BLUE",  "SND_WIN_LOSE", "SND_SELECT", "SND_PAT", "SND_ERROR", "SND_CAN_EAT"};
    return id >= 0 && id < SOUND_COUNT ? names[id] : "SND_UNKNOWN";
}

}  // namespace shashki
