#pragma once
// The game's pseudo-random generator, which breaks ties between equally
// scored moves (CMoves::best): a 32-bit linear congruential generator. It is
// a plain value owned by whoever draws from it (a game, a match game, a
// search run from the command line), so separate games never share draws
// and a copy replays the same choices.

#include <cstdint>

namespace shashki {

// Start-up seeds the generator with 1 and discards one value, so every run
// replays the same choices: this is the state before the first draw.
constexpr uint32_t RANDOM_START_STATE = 22695478u;

class TieBreakRandom {
  public:
    static constexpr uint32_t MULTIPLIER = 22695477u;
    static constexpr uint32_t INCREMENT = 1u;

    constexpr TieBreakRandom() = default;
    constexpr explicit TieBreakRandom(uint32_t state) : state_(state) {}

    constexpr uint32_t state() const { return state_; }
    constexpr void set(uint32_t state) { state_ = state; }

    // The next value, 0 .. 32767.
    constexpr int next() {
        state_ = state_ * MULTIPLIER + INCREMENT;
        return static_cast<int>((state_ >> 16) & 32767u);
    }

    // Moves on by `draws` values at once (the fast search knows how many
    // draws the reference would have made without making them).
    constexpr void skip(uint64_t draws) { state_ = stateAfter(state_, draws); }

    // The state after `draws` more draws from `state`: powers of the map
    // x -> a*x + c, composed by repeated squaring.
    static constexpr uint32_t stateAfter(uint32_t state, uint64_t draws) {
        uint32_t mul = MULTIPLIER, add = INCREMENT;
        uint32_t accMul = 1u, accAdd = 0u;
        for (; draws; draws >>= 1) {
            if (draws & 1) {
                accMul *= mul;
                accAdd = accAdd * mul + add;
            }
            add = (mul + 1u) * add;
            mul *= mul;
        }
        return accMul * state + accAdd;
    }

    bool operator==(const TieBreakRandom&) const = default;

  private:
    uint32_t state_ = RANDOM_START_STATE;
};

}  // namespace shashki
