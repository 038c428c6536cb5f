#pragma once
// Move generation on bit masks for the fast search and the fast perft. It
// produces the same complete moves as listMoves (every capture chain once,
// the capture rule applied, captured pieces leaving the board as they are
// jumped) with the same scores. Only the first move keeps the list's slot
// order: that is the one move whose place matters to the value of a list
// (see MoveSummary), and capture chains are found depth first, so the first
// chain found is the one the list keeps in slot 0.

#include <cstdint>
#include <vector>

#include "ai/bitboard.h"
#include "rules/official.h"
#include "rules/rules.h"

namespace shashki::fast {

// Scores are sums modulo 2^32, as the hops' wrapping arithmetic makes them,
// so the rules' coefficients are added as unsigned values.
inline uint32_t unsignedKoef(int32_t koef) { return static_cast<uint32_t>(koef); }

struct FastMove {
    uint64_t captured = 0;  // squares of every piece the chain jumps
    uint32_t score = 0;     // chain score
    uint8_t from = 0;
    uint8_t to = 0;
    bool endsAsKing = false;
};

// Appends the side's complete moves under `rules`, scored by its
// coefficients; the first one appended is the list's slot 0. Under the
// official rules capture paths are merged as the move list merges them
// unless every path is asked for.
void generateMoves(const Pos& pos, int side, const Rules& rules, std::vector<FastMove>& out,
                   Paths paths = Paths::Distinct);

// What a list of moves scored only by their own chains gives the search:
// how many there are, and the value `best` would pick (the highest score
// when it is at least -100000, otherwise the score of slot 0).
struct MoveSummary {
    uint32_t count = 0;
    int32_t value = 0;
};
// `scratch` is working space for the official rules' capture paths, kept
// by the caller so that a search does not allocate at every leaf.
MoveSummary summarizeMoves(const Pos& pos, int side, const Rules& rules,
                           std::vector<FastMove>& scratch);

// Number of complete moves of the side; `scratch` as for summarizeMoves.
uint32_t countMoves(const Pos& pos, int side, const Rules& rules, Paths paths,
                    std::vector<FastMove>& scratch);

Pos applyMove(const Pos& pos, int side, const FastMove& move);

// The value best() picks among values listed in slot order: the highest
// one when it reaches best()'s floor of -100000, otherwise (no entry matches
// the floor it starts from, so it falls back to slot 0) the first one.
class BestValue {
  public:
    void add(int32_t value) {
        if (count_++ == 0) first_ = value;
        if (value >= maximum_) {
            maximum_ = value;
            reached_ = true;
        }
    }
    bool any() const { return count_ != 0; }
    int32_t value() const { return reached_ ? maximum_ : first_; }

  private:
    int32_t maximum_ = -100000;
    int32_t first_ = 0;
    uint32_t count_ = 0;
    bool reached_ = false;
};

}  // namespace shashki::fast
