#pragma once
// Saved games: a 256-byte board, the hop count H, the current index, then H
// hop records of 40 bytes; little-endian 32-bit integers, no header. A move
// of several hops is stored as consecutive records and joined again on
// reading.
//
// The rule set the game was played under is marked in the first of the two
// padding bytes of every hop record (byte 34: 0 the house rules, 1 the
// official ones), which readers that know nothing of rule sets skip; a file
// without hops carries no mark.
//
// Entry boundaries are not stored: a reader joins a hop that starts where the
// entry before it ends onto that entry, which rebuilds every capture chain.
// A move that starts there without belonging to the move before it (a side
// moving the same piece on after the other side passed) is marked in the
// second padding byte of its first hop (byte 35: 1), so that this reader
// keeps it apart; games without such a move are written exactly as before.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/file_replace.h"
#include "record/move_list.h"
#include "rules/board.h"
#include "rules/rules.h"

namespace shashki {

using Bytes = std::vector<uint8_t>;

constexpr int SAVE_HEADER_BYTES = 264;
constexpr int SAVE_HOP_BYTES = 40;
// More hops than 500 moves of 12 captures each cannot come from this game.
constexpr int SAVE_MAX_HOPS = CMoveList::CAPACITY * 12;

void writeBoard(const Board& board, Bytes& out);
void writeList(const CMoveList& list, Bytes& out, RuleSet rules = RuleSet::House);
Bytes saveGameBytes(const Board& board, const CMoveList& list, RuleSet rules = RuleSet::House);

// A saved game read and checked in full; nothing of the game is touched
// until the whole file has been accepted.
struct LoadedGame {
    Board board;
    CMoveList list;
    // The rule set the hops were marked with; none for a file without hops.
    std::optional<RuleSet> rules;
};
// Null when the bytes are not a well-formed saved game (wrong length, bad
// counts, cell codes, coordinates, flags or current index).
std::unique_ptr<LoadedGame> parseSavedGame(const Bytes& bytes);
// What the game loads: a well-formed saved game whose history is a legal
// game leading to its board (see historyFitsBoard) under the rules in force,
// but with the rule set the file is marked with when it carries a mark; null
// otherwise.
std::unique_ptr<LoadedGame> loadSavedGame(const Bytes& bytes, const Rules& rules);

// The file name the save command writes to: ".dv" appended unless the name
// already ends in it (compared without regard to case).
std::string withSaveExtension(const std::string& name);

// Writes the whole file all or nothing (see replaceFileContent): a failed or
// interrupted save leaves the old file as it was and no temporary file, and
// a save onto a symbolic link updates the file it leads to.
bool writeFileAtomically(const std::string& path, const Bytes& bytes,
                         const FileCalls& calls = FileCalls());
// Reads at most `limit` bytes of a regular file; nothing when the path names
// anything else (a FIFO, a device, a folder), cannot be read or holds more.
std::optional<Bytes> readFileLimited(const std::string& path, size_t limit);

}  // namespace shashki
