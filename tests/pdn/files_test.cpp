// The sample files beside this test, read and replayed as a whole.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pdn/reader.h"
#include "pdn/replay.h"

namespace shashki::pdn {
namespace {

std::string slurp(const std::string& name) {
    // Binary mode hands the reader the file's line ends as they are. A file that cannot be opened
    // yields an empty string, hence no games, and the comparison in the test fails.
    std::ifstream in(std::string(PDN_FILES_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One line per game, as a user would want to read it.
std::vector<std::string> summary(const std::string& name) {
    std::vector<std::string> lines;
    for (const ReadGame& entry : readPdn(slurp(name))) {
        std::optional<GameError> error = entry.error;
        ReplayOutcome out;
        // A game the reader refused is not replayed; faults of either stage are GameErrors and
        // share one form of line.
        if (!error) {
            out = replayGame(entry.game, Rules::house());
            error = out.error;
        }
        if (error)
            lines.push_back("error " + std::to_string(error->moveNumber) + " " + error->text);
        else
            lines.push_back(std::to_string(out.game->moves.size()) + " " + out.game->result);
    }
    return lines;
}

TEST(PdnFiles, SampleGamesAllReplay) {
    EXPECT_EQ(summary("games.pdn"), (std::vector<std::string>{"9 1-0", "3 2-0", "4 *"}));
}

TEST(PdnFiles, BrokenGamesAreNamedAndTheOthersStillRead) {
    // The first and third entries carry number 0 because their faults lie before any move: a tag
    // without quotes, and a white man placed on its promotion row.
    EXPECT_EQ(
        summary("broken.pdn"),
        (std::vector<std::string>{"error 0 [White Petrov]", "error 3 d2-e3", "error 0 W:Wb8:Bh2",
                                  "1 *", "error 1 {this comment never ends"}));
}

}  // namespace
}  // namespace shashki::pdn
