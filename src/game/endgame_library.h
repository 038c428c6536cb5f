#pragma once
// The endgame tables the game's Master, hint and analysis consult: read
// from a list of folders (the tables installed with the game, then the
// player's own, where «Базы окончаний…» and «shashki-engine egtb build» put
// them) the first time a rule set and variant asks for them, and kept until
// the folders change or a build asks to read them again. A file that is
// missing is simply not there; one that is partial or corrupt is refused by
// its checksum, and the player is told so once per rule set and variant.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "egtb/tables.h"
#include "rules/rules.h"

namespace shashki {

class EndgameLibrary {
  public:
    using Tell = std::function<void(const std::string& text)>;

    // The tables of `rules` in `folders` (loaded now if not yet), or null
    // when no folder holds a usable table for them. A class found in
    // several folders is taken from the first that has a sound file. A
    // search keeps its own reference, so that forget() never pulls tables
    // from under it.
    std::shared_ptr<const egtb::TableSet> tablesFor(const std::vector<std::string>& folders,
                                                    const Rules& rules, const Tell& tell);
    // How many table files were loaded for `rules` (0 before the first ask).
    int loaded(const Rules& rules) const;
    // Reads every folder again at the next ask (new tables were built).
    void forget();

  private:
    struct Entry {
        std::shared_ptr<const egtb::TableSet> tables;
        int loaded = 0;
    };
    std::vector<std::string> folders_;
    std::map<std::pair<RuleSet, int>, Entry> entries_;
};

}  // namespace shashki
