/*
 * Finds and sets a game's tags by a scan in file order, and tells a Black move or a result from
 * its text.
 */
#include "pdn/pdn.h"

namespace shashki::pdn {

const std::string* PdnGame::tag(const std::string& name) const {
    for (const Tag& t : tags)
        if (t.name == name) return &t.value;
    return nullptr;
}

// Changes the first tag of that name, the one tag() finds; later duplicates keep their values.
void PdnGame::setTag(const std::string& name, const std::string& value) {
    for (Tag& t : tags)
        if (t.name == name) {
            t.value = value;
            return;
        }
    tags.push_back({name, value});
}

bool blackByNumbering(bool ellipsis, int number, bool afterWhite, int previousNumber) {
    return ellipsis || (afterWhite && number == previousNumber);
}

bool isResult(const std::string& text) {
    for (const char* r : {"1-0", "0-1", "1/2-1/2", "2-0", "0-2", "1-1", "0-0", "*"})
        if (text == r) return true;
    return false;
}

}  // namespace shashki::pdn
