#pragma once
// Where the pictures, sounds and melody are found. A program may be started
// from any folder (a desktop launcher starts it in the home folder), so the
// data is looked for in several places, in this order:
//   1. SHASHKI_DATA_DIR, when set: taken as it is, nothing else is tried;
//   2. "data" in the starting folder (the portable layout);
//   3. "data" in the build folder, when the program runs from a build tree
//      (recognised by the CMakeCache.txt in one of its parent folders);
//   4. the installed data folder beside the program's bin folder
//      (share/shashki).

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace shashki::locate {

// What the search depends on, gathered once so that tests can fake it.
struct DataSearch {
    std::string override;       // SHASHKI_DATA_DIR; empty when unset
    std::string startDir;       // the folder the program was started in
    std::string executableDir;  // the folder of the running program; may be empty
};

// The search as this process sees it: the environment, the current folder
// and /proc/self/exe.
DataSearch currentSearch();

// The folders looked at, in order, as absolute paths.
std::vector<std::string> dataCandidates(const DataSearch& search);

// The text for a search that found nothing: every place looked at, one per
// line, or on one line for a command line's single error line.
std::string notFoundText(const std::vector<std::string>& places, bool oneLine = false);

class DataNotFound : public std::runtime_error {
  public:
    explicit DataNotFound(std::vector<std::string> looked)
        : std::runtime_error(notFoundText(looked)), places(std::move(looked)) {}
    std::vector<std::string> places;
};

// The first candidate that is a folder (the override is taken unchecked);
// throws DataNotFound with a message, in Russian, naming every candidate.
std::string findDataFolder(const DataSearch& search);

// The portable layout: a settings file "damvar.ini" beside a "data" folder in
// `dir`. Settings and saved games then stay in `dir`, as they always did.
bool isPortableLayout(const std::string& dir);

}  // namespace shashki::locate
