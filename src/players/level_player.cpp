// The game's levels 1..8 as players: the exact search to the level's depth,
// then one draw of the tie-break generator among the best-scored moves.

#include <atomic>

#include "ai/fast_search.h"
#include "ai/search.h"
#include "players/player.h"

namespace shashki {

namespace {

class LevelPlayer : public Player {
  public:
    explicit LevelPlayer(int level) : level_(level) {}

    int choose(const TurnPosition& position, CMoves& moves, TurnContext& turn) override {
        SearchState state;
        state.searchDepth = level_;
        state.nodeCount = 0;
        state.tickCount = turn.tickCount;
        state.rules = position.rules;
        state.stop = &abandoned_;
        if (turn.onProgress)
            state.onProgress = [&turn](int32_t nodes) {
                turn.onProgress(static_cast<uint32_t>(nodes));
            };
        // The generator is the game's: its state comes in with the turn and
        // goes back with the choice, whichever thread searched.
        state.random.set(turn.random);
        if (moves.count() != 1)
            fastScoreMoves(state, otherSide(position.side), 0, moves, position.board);
        const CMove* best = moves.best(state.random);
        turn.random = state.random.state();
        turn.tickCount = state.tickCount;
        turn.nodes = static_cast<uint32_t>(state.nodeCount);
        return best ? moves.indexOf(best) : -1;
    }
    // The exact search has no best move before it ends: only giving up
    // stops it.
    void abandon() override { abandoned_ = true; }
    void ready() override { abandoned_ = false; }

  private:
    int level_;
    std::atomic<bool> abandoned_{false};
};

}  // namespace

std::unique_ptr<Player> makeLevelPlayer(int level) { return std::make_unique<LevelPlayer>(level); }

}  // namespace shashki
