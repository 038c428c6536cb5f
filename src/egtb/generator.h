#pragma once
// Builds the tables by retrograde analysis under a Rules value (its rule
// set and variant; the scoring coefficients play no part).
//
// A class is solved together with its swapped class, since plain moves lead
// from one to the other; captures and crownings lead into classes solved
// before (materialsUpTo gives the order), whose tables must be in the set.
// Every position is first listed forward with the Master's move generator:
// a move into a solved class gives its value at once, the others are
// counted. Then values spread backwards by distance, shortest first, along
// plain moves taken back: a predecessor of a lost position is won one ply
// later; a predecessor all of whose moves lead to won positions is lost,
// at the longest of them. What is never reached is a draw.

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "egtb/material.h"
#include "egtb/tables.h"

namespace shashki::egtb {

// Thrown out of a build whose stop flag was raised; the set keeps the
// classes solved before.
struct BuildCancelled : std::runtime_error {
    BuildCancelled() : std::runtime_error("endgame table build cancelled") {}
};

// Solves `material` and its swapped class and adds both to `set`, whose
// rules they follow. Every class they lead to must already be in `set`.
// When `stop` is raised the solving ends soon with BuildCancelled.
void solvePair(TableSet& set, const Material& material, const std::atomic<bool>* stop = nullptr);

struct BuildStep {
    Material material;     // the class just solved
    int classesDone = 0;   // counting this one
    int classesTotal = 0;  // to be solved in this build
    uint64_t positionsDone = 0;
    uint64_t positionsTotal = 0;
};

// Solves every class of up to `pieces` pieces that `set` does not hold yet,
// in order, calling `onSolved` after each class. When `stop` is raised the
// build ends soon with BuildCancelled.
void buildTables(TableSet& set, int pieces,
                 const std::function<void(const BuildStep&)>& onSolved = {},
                 const std::atomic<bool>* stop = nullptr);

// The number of position numbers of every class of up to `pieces` pieces.
uint64_t positionsUpTo(int pieces);

}  // namespace shashki::egtb
