#pragma once
// Rechecks tables one ply deep: every position's verdict must follow from
// the verdicts of the positions its moves lead to (a win one ply longer than
// the shortest lost successor, a loss one ply longer than the longest won
// one, a draw when no successor is lost and one is drawn), and a position
// without moves must be the end the rules make of it. Holding everywhere,
// this proves the tables right by induction on the distance, whatever built
// them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "egtb/tables.h"

namespace shashki::egtb {

struct VerifyReport {
    uint64_t positions = 0;  // positions rechecked
    uint64_t wrong = 0;
    std::vector<std::string> examples;  // the first few wrong ones, as FEN-like text
};

// Rechecks every loaded class whose successors are loaded too; `onClass` is
// called after each class.
VerifyReport verifyTables(const TableSet& set,
                          const std::function<void(const Material&)>& onClass = {});

// The verdict on `pos` worked out from its successors' table verdicts;
// nothing when a successor's class is not loaded.
std::optional<Verdict> verdictFromSuccessors(const TableSet& set, const Pos& pos);

}  // namespace shashki::egtb
