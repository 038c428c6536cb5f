#pragma once
// Option values shared by several subcommands.

#include <optional>
#include <string>

#include "cli/args.h"
#include "rules/board.h"
#include "rules/rules.h"

namespace shashki::cli {

// --board: 64 digits or a PDN FEN; the start position when absent. A
// position play cannot start from (rules/possible.h) is refused with the
// reason, whichever form it is given in.
Board boardOption(const Args& args);
// --side lower|upper.
int sideOption(const Args& args, const std::string& fallback);
// The side to move for a command that takes --board: a FEN's own side, which
// --side may repeat but not contradict; otherwise --side, else `fallback`.
int boardSideOption(const Args& args, const std::string& fallback);
// --variant russian|giveaway, as GAME_STANDARD / GAME_GIVEAWAY.
int variantOption(const Args& args);
// --rules house|official; the house rules when absent.
RuleSet rulesOption(const Args& args);
// --time: seconds above 0 (fractions allowed), at most a day.
double secondsOption(const std::string& text);
// The text of the file a command was given, up to 64 MiB; anything else is
// a usage error ("cannot read PATH").
std::string fileText(const std::string& path);

}  // namespace shashki::cli
