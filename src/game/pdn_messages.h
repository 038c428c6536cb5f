#pragma once
// The PDN reader and replay explain a refused game in English, for the
// command line and logs. The window speaks Russian: this words each reason
// for the player, keeping the pieces it quotes (squares, moves, tags).

#include <string>

namespace shashki {

// The reason in Russian; a reason it does not know becomes a general
// "the record has an error", never English.
std::string pdnReasonInRussian(const std::string& reason);

}  // namespace shashki
