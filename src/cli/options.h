#pragma once
// Option values shared by several subcommands.

#include <optional>
#include <string>

#include "cli/args.h"
#include "rules/board.h"
#include "rules/rules.h"

namespace shashki::cli {

// --board: 64 digits or a PDN FEN; the start position when absent.
Board boardOption(const Args& args);
// The side to move a FEN given to --board names; nothing for digits.
std::optional<int> boardSide(const Args& args);
// --side lower|upper.
int sideOption(const Args& args, const std::string& fallback);
// --variant russian|giveaway, as GAME_STANDARD / GAME_GIVEAWAY.
int variantOption(const Args& args);
// --rules house|official; the house rules when absent.
RuleSet rulesOption(const Args& args);

}  // namespace shashki::cli
