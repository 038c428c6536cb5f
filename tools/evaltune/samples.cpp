/*
 * Turns samples into lines of text and back, and tells which positions are quiet enough to become
 * samples. Writer and reader share one field order, rules, half points, FEN, and must change
 * together, or files already written stop loading.
 */
#include "evaltune/samples.h"

#include <istream>
#include <sstream>
#include <stdexcept>

#include "master/movegen.h"
#include "pdn/fen.h"

namespace shashki::evaltune {

std::string sampleLine(const Sample& sample) {
    const int side = master::sideCode(sample.pos.stm);
    return std::string(sample.official ? "official " : "house ") +
           std::to_string(sample.halfPoints) + ' ' +
           pdn::writeFen(master::toBoard(sample.pos), side);
}

void readSamples(std::istream& in, std::vector<Sample>& samples) {
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string rules, fen;
        // Stays -1 when the line ends before the number, as in "house" alone, and so fails the
        // range check.
        int halfPoints = -1;
        words >> rules >> halfPoints >> fen;
        const pdn::FenResult parsed = pdn::parseFen(fen);
        if ((rules != "house" && rules != "official") || halfPoints < 0 || halfPoints > 2 ||
            !parsed.position)
            throw std::runtime_error("line " + std::to_string(number) +
                                     " is not a sample: " + line);
        Sample sample;
        sample.pos = master::toPos(parsed.position->board, parsed.position->sideToMove);
        sample.official = rules == "official";
        sample.halfPoints = static_cast<uint8_t>(halfPoints);
        samples.push_back(sample);
    }
}

bool isQuiet(const master::Pos& pos, const Rules& rules) {
    // hasCapture looks at the side to move, so the second test runs on a copy with the turn
    // passed.
    master::Pos other = pos;
    other.stm ^= 1;
    return !master::hasCapture(pos, rules) && !master::hasCapture(other, rules);
}

}  // namespace shashki::evaltune
