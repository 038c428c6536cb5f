#pragma once
// The computer's players and the one thread they think on: the player of
// the computer's side (a level or the Master, made again when the choice
// changes) and the Master that looks for hints.

#include <memory>
#include <tuple>

#include "game/endgame_library.h"
#include "game/game_options.h"
#include "players/player.h"
#include "players/thinker.h"

namespace shashki {

class ComputerPlayers {
  public:
    explicit ComputerPlayers(Thinker::Post post) : thinker_(std::move(post)) {}

    // The player for the level chosen in `options` now, playing under
    // `rules` (whose endgame tables the Master consults). A fixed Master
    // depth (tests, transcripts) makes the Master reproducible.
    Player& forMove(const GameOptions& options, const Rules& rules);
    // The Master that looks for hints, searching `masterDepth` deep when
    // above 0, else for a second on `threads` threads.
    Player& forHint(const GameOptions& options, const Rules& rules);
    // Where the refusal of a corrupt table file is told.
    void tellWith(EndgameLibrary::Tell tell) { tell_ = std::move(tell); }
    const EndgameLibrary& endgames() const { return endgames_; }
    // The tables of `rules` in the options' folders (read at the first ask),
    // or null.
    std::shared_ptr<const egtb::TableSet> tables(const GameOptions& options, const Rules& rules);
    // Reads the folders again at the next ask (new tables were built). A
    // search already running keeps the tables it started with.
    void rereadTables() { endgames_.forget(); }

    Thinker& thinker() { return thinker_; }
    const Thinker& thinker() const { return thinker_; }

  private:
    // Declared before the thinker, so they outlive it: its worker may be
    // using one of them (and the tables) until it is joined.
    EndgameLibrary endgames_;
    EndgameLibrary::Tell tell_;
    std::unique_ptr<Player> computer_;
    std::shared_ptr<const egtb::TableSet> computerTables_;  // what computer_ reads
    // Level, Master's seconds, depth, threads and tables.
    std::tuple<int, int, int, int, const void*> computerLevel_{};
    std::unique_ptr<Player> hinter_;
    std::shared_ptr<const egtb::TableSet> hinterTables_;
    std::tuple<int, int, const void*> hinterBudget_{};  // depth, threads, tables
    Thinker thinker_;
};

}  // namespace shashki
