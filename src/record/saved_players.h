#pragma once
// Who played which colour in a saved game. A game of the human with ivory
// against the computer is saved exactly as always. Any other game gets a
// 12-byte block after the last hop record: the characters "SHPL", the
// block's version 1, and a little-endian 32-bit word holding the human's
// side (2 ivory, 3 red) plus 256 when two people played. A reader that
// knows only the plain layout refuses such a file as not a saved game
// (its length is no longer the header plus whole hop records), so it is
// never misread as a game against the computer.

#include "record/save_file.h"

namespace shashki {

inline constexpr int SAVE_PLAYERS_BYTES = 12;

struct SavedPlayers {
    int humanSide = SIDE_LOWER;
    bool twoPlayers = false;
    bool operator==(const SavedPlayers&) const = default;
};

// Appends the block unless the players are the plain ones.
void appendSavedPlayers(Bytes& bytes, const SavedPlayers& players);
// Takes a well-formed block off the end of `bytes` and gives its players;
// bytes without one give the plain players and stay as they are.
SavedPlayers takeSavedPlayers(Bytes& bytes);

}  // namespace shashki
