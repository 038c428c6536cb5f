#pragma once
// Test helpers: a list of moves written out hop by hop, so that expectations
// read like the positions they describe.

#include <string>
#include <vector>

#include "rules/move.h"

namespace shashki::testing {

// "(1,6)-(3,4)-(5,2)" for a chain, in column/row coordinates.
inline std::string chainText(const CMove& move) {
    auto square = [](int col, int row) {
        std::string s = "(";
        s += std::to_string(col);
        s += ',';
        s += std::to_string(row);
        s += ')';
        return s;
    };
    std::string text = square(move.fromCol, move.fromRow);
    for (const CMove* hop = &move; hop; hop = hop->next.get()) {
        text += '-';
        text += square(hop->toCol, hop->toRow);
    }
    return text;
}

inline std::vector<std::string> listText(const CMoves& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(chainText(*list.at(i)));
    return out;
}

}  // namespace shashki::testing
