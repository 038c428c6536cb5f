#include "game/computer_players.h"

namespace shashki {

Player& ComputerPlayers::forMove(const GameOptions& options) {
    const std::tuple<int, int, int> level{options.searchDepth, options.masterSeconds,
                                          options.masterDepth};
    if (!computer_ || level != computerLevel_) {
        // The thinker may be using the old player.
        thinker_.abandon();
        if (options.masterSeconds > 0)
            computer_ = makeMasterPlayer(
                MasterBudget{options.masterDepth, static_cast<double>(options.masterSeconds)});
        else
            computer_ = makeLevelPlayer(options.searchDepth);
        computerLevel_ = level;
    }
    return *computer_;
}

Player& ComputerPlayers::forHint(int masterDepth) {
    if (!hinter_ || hinterDepth_ != masterDepth) {
        thinker_.abandon();
        hinter_ = makeMasterPlayer(MasterBudget{masterDepth, 1});
        hinterDepth_ = masterDepth;
    }
    return *hinter_;
}

}  // namespace shashki
