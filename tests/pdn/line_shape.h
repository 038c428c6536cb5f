#pragma once
// A line of play as one string, so that whole trees compare with one
// EXPECT_EQ and show where they differ. Every field of every move counts:
// "<c>" a leading comment, "N.text" or "N...text" the move with its number
// and ellipsis, then its NAGs as they are, "{c}" its comments and
// "(...)" each of its variations. The form is not PDN: every move carries
// its number, so a number read wrong shows.

#include <string>

#include "pdn/pdn.h"

namespace shashki::pdn {

inline std::string lineShape(const PdnLine& line) {
    std::string out;
    auto add = [&out](const std::string& word) {
        if (!out.empty() && out.back() != '(') out += ' ';
        out += word;
    };
    for (const PdnMove& move : line) {
        for (const std::string& c : move.leadingComments) add("<" + c + ">");
        add(std::to_string(move.number) + (move.ellipsis ? "..." : ".") + move.text);
        for (const std::string& nag : move.nags) add(nag);
        for (const std::string& c : move.comments) add("{" + c + "}");
        for (const PdnLine& variation : move.variations) {
            add("(");
            out += lineShape(variation) + ")";
        }
    }
    return out;
}

}  // namespace shashki::pdn
