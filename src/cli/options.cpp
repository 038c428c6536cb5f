#include "cli/options.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "pdn/fen.h"
#include "record/board_text.h"
#include "rules/move.h"

namespace shashki::cli {

namespace {
// Digits only are the board's own form; anything with a colon is a FEN.
bool looksLikeFen(const std::string& text) { return text.find(':') != std::string::npos; }
}  // namespace

Board boardOption(const Args& args) {
    if (!args.has("--board")) {
        Board board;
        setStartPosition(board);
        return board;
    }
    const std::string text = args.get("--board", "");
    if (looksLikeFen(text)) {
        pdn::FenResult fen = pdn::parseFen(text);
        if (!fen.position) throw UsageError("--board: bad FEN: " + fen.error);
        return fen.position->board;
    }
    auto board = boardFromDigits(text);
    if (!board)
        throw UsageError(
            "--board must be 64 digits 0..5 in index order (column*8 + row), with 0 on every "
            "light square and no 0 on a dark one");
    if (auto problem = pdn::positionProblem(*board))
        throw UsageError("--board: impossible position: " + *problem);
    return *board;
}

int sideOption(const Args& args, const std::string& fallback) {
    std::string side = args.get("--side", fallback);
    if (side == "lower") return SIDE_LOWER;
    if (side == "upper") return SIDE_UPPER;
    throw UsageError("--side must be lower or upper, got '" + side + "'");
}

int boardSideOption(const Args& args, const std::string& fallback) {
    const std::string text = args.get("--board", "");
    if (!looksLikeFen(text)) return sideOption(args, fallback);
    pdn::FenResult fen = pdn::parseFen(text);
    if (!fen.position) throw UsageError("--board: bad FEN: " + fen.error);
    const int fenSide = fen.position->sideToMove;
    const char* fenName = fenSide == SIDE_UPPER ? "upper" : "lower";
    if (args.has("--side") && sideOption(args, fenName) != fenSide)
        throw UsageError("--side " + args.get("--side", "") + " contradicts the FEN given to " +
                         "--board, which has " + (fenSide == SIDE_UPPER ? "Black" : "White") +
                         " (the " + fenName + " side) to move");
    return fenSide;
}

int variantOption(const Args& args) {
    std::string variant = args.get("--variant", "russian");
    if (variant == "russian") return GAME_STANDARD;
    if (variant == "giveaway") return GAME_GIVEAWAY;
    throw UsageError("--variant must be russian or giveaway, got '" + variant + "'");
}

RuleSet rulesOption(const Args& args) {
    std::string name = args.get("--rules", "house");
    if (auto rules = parseRuleSet(name)) return *rules;
    throw UsageError("--rules must be house or official, got '" + name + "'");
}

double secondsOption(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value > 0) || value > 86400)
        throw UsageError("--time must be a number of seconds above 0, got '" + text + "'");
    return value;
}

std::string fileText(const std::string& path) {
    constexpr size_t kMaxFileBytes = 64u << 20;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    if (!in || buffer.str().size() > kMaxFileBytes) throw UsageError("cannot read " + path);
    return buffer.str();
}

}  // namespace shashki::cli
