#include "game/computer_players.h"

#include <algorithm>

namespace shashki {

Player& ComputerPlayers::forMove(const GameOptions& options, const Rules& rules) {
    const int threads = options.masterDepth > 0 ? 1 : std::max(1, options.masterThreads);
    // The eight levels never look at tables; the Master reads them the
    // first time it plays under these rules.
    std::shared_ptr<const egtb::TableSet> oracle =
        options.masterSeconds > 0 ? tables(options, rules) : nullptr;
    const std::tuple<int, int, int, int, const void*> level{
        options.searchDepth, options.masterSeconds, options.masterDepth, threads, oracle.get()};
    if (!computer_ || level != computerLevel_) {
        // The thinker may be using the old player.
        thinker_.abandon();
        if (options.masterSeconds > 0)
            computer_ = makeMasterPlayer(MasterBudget{options.masterDepth,
                                                      static_cast<double>(options.masterSeconds),
                                                      threads, oracle.get()});
        else
            computer_ = makeLevelPlayer(options.searchDepth);
        computerLevel_ = level;
        computerTables_ = oracle;
    }
    return *computer_;
}

Player& ComputerPlayers::forHint(const GameOptions& options, const Rules& rules) {
    const int depth = options.masterDepth;
    std::shared_ptr<const egtb::TableSet> oracle = tables(options, rules);
    const std::tuple<int, int, const void*> budget{
        depth, depth > 0 ? 1 : std::max(1, options.masterThreads), oracle.get()};
    if (!hinter_ || hinterBudget_ != budget) {
        thinker_.abandon();
        hinter_ = makeMasterPlayer(MasterBudget{depth, 1, std::get<1>(budget), oracle.get()});
        hinterBudget_ = budget;
        hinterTables_ = oracle;
    }
    return *hinter_;
}

std::shared_ptr<const egtb::TableSet> ComputerPlayers::tables(const GameOptions& options,
                                                              const Rules& rules) {
    return endgames_.tablesFor(options.endgameFolders, rules, tell_);
}

}  // namespace shashki
