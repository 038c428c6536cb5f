#pragma once
// Portable Draughts Notation: the games of a PDN file as they are written,
// before any rules are applied. Reading (reader.h) checks only the syntax;
// replaying (replay.h) checks every move against the rules; writing
// (writer.h) turns a game back into text.
//
// How this game marks what a file does not say by itself:
//   [GameType "25"]       Russian draughts on 8x8 (the board, numbering and
//                         men's moves). Other game types are refused. A
//                         missing GameType is taken as 25.
//   [Rules "house"]       the game's own capture rules (a king lands right
//                         behind the piece it takes, captured pieces leave at
//                         once, a side that cannot move passes);
//   [Rules "official"]    the rules of the Russian draughts federation.
//                         With no Rules tag a file is replayed under the
//                         official rules when they are available, else under
//                         the house rules.
//   [Variant "giveaway"]  giveaway draughts (the side that loses all its
//                         pieces wins); the moves are the same, only the
//                         reading of the end differs. A missing Variant, or
//                         "russian", is ordinary draughts.
//   {[%score S]}          a comment right after a move holding the score the
//                         computer's search gave its first hop, so that a
//                         game written and read back saves to the same bytes.
// White is the side at the bottom of the board (rows 1..3, the game's lower
// side) and Black the side at the top.
//
// A pass. Under the house rules a side that cannot move passes and the other
// side moves again. Nothing is written for the pass itself: replay finds it
// from the position (the side to move has no legal move, the game is not
// over). The numbering goes on as if the missing move had been played, so a
// side moving twice in a row shows in the numbers:
//   1. e3-f4 2. f4-g5        White again: Black could not move after e3-f4
//   1. c3-d4 f6-e5 2... e5-f4  Black again: White could not move after f6-e5
// Each of the two moves is a move of its own, written and replayed apart,
// even when the second one moves the same piece on from where it stopped.

#include <string>
#include <utility>
#include <vector>

namespace shashki::pdn {

struct Tag {
    std::string name;
    std::string value;
};

struct PdnMove {
    std::string text;                     // as written: "c3-d4", "C3xE5", "9-13"
    int number = 0;                       // the move number in force when it was read
    bool ellipsis = false;                // written right after "N...": a Black move
    std::vector<std::string> nags;        // "$1", "!", "?!" ...
    std::vector<std::string> comments;    // the text inside {...} or after ';'
    std::vector<std::string> variations;  // the text inside each (...), kept verbatim
};

struct PdnGame {
    std::vector<Tag> tags;              // in file order, duplicates kept
    std::vector<std::string> comments;  // comments before the first move
    std::vector<PdnMove> moves;
    std::string result = "*";  // the termination marker ("*" when missing)
    int line = 1;              // where the game starts in the file

    // The value of the first tag with this name (names compared exactly).
    const std::string* tag(const std::string& name) const;
    void setTag(const std::string& name, const std::string& value);
};

// The results a game may end with.
bool isResult(const std::string& text);

}  // namespace shashki::pdn
