// The Master as a player: its engine searches for a time or to a depth and
// names its move by squares, which are looked up among the game's moves.

#include <atomic>

#include "master/engine.h"
#include "players/move_path.h"
#include "players/player.h"

namespace shashki {

namespace {

class MasterPlayer : public Player {
  public:
    // The engine's table is reserved now and taken page by page as the
    // search fills it.
    explicit MasterPlayer(const MasterBudget& budget)
        : engine_(std::make_unique<master::Engine>()) {
        if (budget.depth > 0)
            limits_.depth = budget.depth;
        else
            limits_.seconds = budget.seconds;
        limits_.threads = budget.threads;
        limits_.endgame = budget.endgame;
        limits_.weights = budget.weights;
    }

    void newGame() override { engine_->clear(); }

    int choose(const TurnPosition& position, CMoves& moves, TurnContext& turn) override {
        master::Position pos;
        pos.board = position.board;
        pos.sideToMove = position.side;
        pos.rules = position.rules;
        turn.nodes = 0;
        master::Limits limits = limits_;
        if (turn.seconds > 0 && limits.depth == 0) limits.seconds = turn.seconds;
        const master::Result result =
            engine_->search(pos, limits, [this, &turn](const master::Info& info) {
                turn.nodes = info.nodes;
                if (turn.onProgress) turn.onProgress(info.nodes);
                // The engine forgets a stop sent before its search began; once
                // an iteration is done the request is sent again.
                if (stopWanted_) engine_->stop();
            });
        turn.nodes = result.nodes;
        turn.score = result.score;
        const CMove* move = result.hasMove ? moveForPath(moves, result.path) : nullptr;
        return move ? moves.indexOf(move) : -1;
    }

    void moveNow() override {
        stopWanted_ = true;
        engine_->stop();
    }
    void ready() override { stopWanted_ = false; }

  private:
    master::Limits limits_;
    std::unique_ptr<master::Engine> engine_;
    std::atomic<bool> stopWanted_{false};
};

}  // namespace

std::unique_ptr<Player> makeMasterPlayer(const MasterBudget& budget) {
    return std::make_unique<MasterPlayer>(budget);
}

}  // namespace shashki
