#include "egtb/verdict.h"

namespace shashki::egtb {

std::string verdictText(const Verdict& verdict) {
    switch (verdict.result) {
        case Result::Win:
            return "win " + std::to_string(verdict.plies);
        case Result::Loss:
            return "loss " + std::to_string(verdict.plies);
        case Result::Draw:
            break;
    }
    return "draw";
}

std::optional<uint8_t> encode(const Verdict& verdict, GameType variant) {
    if (verdict.result == Result::Draw) return uint8_t{0};
    bool win = verdict.result == Result::Win;
    int odd = win == winsAreOdd(variant) ? 1 : 0;
    int plies = verdict.plies;
    if (plies < 0 || plies % 2 != odd) return std::nullopt;
    int half = plies / 2;
    if (half > 126) return std::nullopt;
    return static_cast<uint8_t>(win ? 1 + half : 128 + half);
}

Verdict decode(uint8_t byte, GameType variant) {
    if (byte == 0) return {};
    bool win = byte < 128;
    int half = win ? byte - 1 : byte - 128;
    int odd = win == winsAreOdd(variant) ? 1 : 0;
    return {win ? Result::Win : Result::Loss, 2 * half + odd};
}

}  // namespace shashki::egtb
