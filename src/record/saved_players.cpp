/*
 * Puts a 12-byte block naming the players behind a saved game's bytes and takes it off again. The
 * writer expects bytes that already hold the finished game, since the block has to come last. The
 * reader works from the end of the same vector and cuts off what it accepts, so the bytes left
 * have the plain layout. The default players are written as no block at all, which reads back as
 * the same default.
 */
#include "record/saved_players.h"

namespace shashki {

namespace {
constexpr uint8_t kMagic[4] = {'S', 'H', 'P', 'L'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kTwoPlayers = 256;

void putWord(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t getWord(const Bytes& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return v;
}
}  // namespace

void appendSavedPlayers(Bytes& bytes, const SavedPlayers& players) {
    if (players == SavedPlayers{}) return;
    bytes.insert(bytes.end(), kMagic, kMagic + 4);
    putWord(bytes, kVersion);
    putWord(bytes,
            static_cast<uint32_t>(players.humanSide) + (players.twoPlayers ? kTwoPlayers : 0));
}

SavedPlayers takeSavedPlayers(Bytes& bytes) {
    // A plain file is the header plus whole hop records; only a file 12
    // bytes longer than that can carry the block.
    const size_t size = bytes.size();
    // The size test has to come first, because the unsigned subtraction after it would wrap on a
    // shorter file. 276 bytes pass (no hops), 316 pass (one hop), 304 do not.
    if (size < static_cast<size_t>(SAVE_HEADER_BYTES + SAVE_PLAYERS_BYTES) ||
        (size - SAVE_HEADER_BYTES - SAVE_PLAYERS_BYTES) % SAVE_HOP_BYTES != 0)
        return {};
    const size_t at = size - SAVE_PLAYERS_BYTES;
    for (int i = 0; i < 4; ++i)
        if (bytes[at + i] != kMagic[i]) return {};
    if (getWord(bytes, at + 4) != kVersion) return {};
    const uint32_t word = getWord(bytes, at + 8);
    const uint32_t side = word & ~kTwoPlayers;
    // Only the 256 bit was cleared, so a word with any other stray bit fails here: 258 gives side
    // 2 with two players, 514 is refused.
    if (side != SIDE_LOWER && side != SIDE_UPPER) return {};
    bytes.resize(at);
    return SavedPlayers{static_cast<int>(side), (word & kTwoPlayers) != 0};
}

}  // namespace shashki
