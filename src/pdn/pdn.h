#pragma once
// Portable Draughts Notation: the games of a PDN file as they are written,
// before any rules are applied. Reading (reader.h) checks only the syntax;
// replaying (replay.h) checks every move against the rules; writing
// (writer.h) turns a game back into text.
//
// A game keeps its tags, its moves with their numbers as written, their
// NAGs and glyphs, its comments, and its variations as a tree: each
// variation is a line of moves of its own, with the same annotations and
// variations of its own, so that an annotated game (evaluations in
// comments, marks as NAGs, better lines as variations) reads, writes back
// and replays with its analysis. A variation written after move k is an
// alternative to move k: it is played from the position before move k.
// Escape lines ('%') are not kept.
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

struct PdnMove;
// A line of play: the game's main line, or a variation.
using PdnLine = std::vector<PdnMove>;

struct PdnMove {
    std::string text;  // as written: "c3-d4", "C3xE5", "9-13"
    // The move number in force when it was read. A variation's first move
    // written without one (or with 0) has that of the move it stands for.
    int number = 0;
    // Written right after "N...": a Black move. A variation's first move
    // that stands for a Black move is marked so however it was written.
    bool ellipsis = false;
    std::vector<std::string> nags;      // "$1", "!", "?!" ...
    std::vector<std::string> comments;  // after the move: the text inside {...} or after ';'
    // Written before the move where the line holds no earlier move (a
    // variation's opening comment). On the main line the game's comments
    // stand in their place, and reading puts them there.
    std::vector<std::string> leadingComments;
    // Alternatives to this move, each played from the position before it.
    std::vector<PdnLine> variations;
};

// Whether a move is Black's as the numbering shows: written after "N...",
// or carrying the number of the White move right before it in its line.
// `afterWhite` says the line has a move before this one and that it is
// White's, `previousNumber` that move's number. The reader and the writer
// tell a variation's colour by this: its first move is the colour of the
// move it stands for.
bool blackByNumbering(bool ellipsis, int number, bool afterWhite, int previousNumber);

struct PdnGame {
    std::vector<Tag> tags;              // in file order, duplicates kept
    std::vector<std::string> comments;  // comments before the first move
    PdnLine moves;                      // the main line
    std::string result = "*";           // the termination marker ("*" when missing)
    int line = 1;                       // where the game starts in the file

    // The value of the first tag with this name (names compared exactly).
    const std::string* tag(const std::string& name) const;
    void setTag(const std::string& name, const std::string& value);
};

// The results a game may end with.
bool isResult(const std::string& text);

}  // namespace shashki::pdn
