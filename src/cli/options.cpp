#include "cli/options.h"

#include "record/board_text.h"
#include "rules/move.h"

namespace shashki::cli {

Board boardOption(const Args& args) {
    if (!args.has("--board")) {
        Board board;
        setStartPosition(board);
        return board;
    }
    auto board = boardFromDigits(args.get("--board", ""));
    if (!board)
        throw UsageError(
            "--board must be 64 digits 0..5 in index order (column*8 + row), with 0 on every "
            "light square and no 0 on a dark one");
    return *board;
}

int sideOption(const Args& args, const std::string& fallback) {
    std::string side = args.get("--side", fallback);
    if (side == "lower") return SIDE_LOWER;
    if (side == "upper") return SIDE_UPPER;
    throw UsageError("--side must be lower or upper, got '" + side + "'");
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

}  // namespace shashki::cli
