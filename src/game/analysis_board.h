#pragma once
// The analysis board: the Master thinks about the position shown, with no
// time limit, while the player explores it by playing moves for either
// side. The moves played form variations that branch off the game at the
// position analysis started from; they are not the game's history, which
// stays as it was until a variation is made the main line. Leaving
// analysis shows the game again, unchanged.

#include <optional>
#include <string>
#include <vector>

#include "game/analysis_engine.h"
#include "game/board_input.h"
#include "game/host.h"
#include "game/overlay.h"
#include "record/notation.h"

namespace shashki {

class Game;

class AnalysisBoard {
  public:
    AnalysisBoard(Game& game, GameHost& host);

    // Analysis may start: the game waits for no computer move, no position
    // is being set up and no capture is half made.
    bool mayEnter() const;
    bool active() const { return active_; }
    // Starts on the position the game shows, or moves the start to the
    // position after history entry `entry` (-1: before the first move),
    // dropping the variations.
    void enter();
    void enterAt(int entry);
    void leave();

    // --- the board as analysis shows it
    const Board& board() const { return board_; }
    int sideToMove() const { return side_; }
    const Select& selection() const { return selection_; }
    // The landing squares of the selected piece, and the best line's first
    // move as an arrow.
    BoardOverlay overlay() const;
    // Picks a piece of the side to move, or plays the selected piece's move
    // to the square (the whole capture when the square ends one).
    void click(std::optional<Square> square);

    // --- the variations: each a list of moves from the start position
    int variationCount() const { return static_cast<int>(variations_.size()); }
    int currentVariation() const { return current_; }
    // Moves of the current variation on the board (0: the start position).
    int ply() const { return ply_; }
    // The moves of variation `v`, numbered as the protocol numbers them
    // ("12. c3-d4", "12... f6-g5").
    std::vector<std::string> variationMoves(int v) const;
    void select(int variation, int ply);
    void stepBack();
    void stepForward();
    bool canStepBack() const { return active_ && ply_ > 0; }
    bool canStepForward() const {
        return active_ && current_ >= 0 &&
               ply_ < static_cast<int>(variations_[current_].moves.size());
    }
    void deleteVariation();
    // The game's history up to the start position, then the variation;
    // the game goes on from its end (the computer moves if it is to). False
    // when there is no variation or it does not fit the history.
    bool makeMainLine();

    // --- the Master's lines for the position shown, best first
    const std::vector<AnalysisLine>& lines() const { return lines_; }
    // A line's first moves in the protocol's notation.
    static constexpr size_t kShownPlies = 8;
    std::string lineMoves(const AnalysisLine& line) const;
    // The endgame tables' verdict on the position shown for the side to
    // move («выигрыш за 5 ходов»), when they know it; empty otherwise.
    const std::string& tablesVerdict() const { return tablesVerdict_; }
    // How many lines the Master looks for (1..5).
    void setLineCount(int count);
    int lineCount() const { return lineCount_; }

  private:
    struct Variation {
        std::vector<review::Path> moves;
    };
    // Puts the board at `ply` moves into the current variation and asks the
    // Master about it.
    void show();
    void play(const review::Path& path);
    // The position after `plies` moves of `moves` from the start, and the
    // moves as the rules list them.
    struct Replay {
        Board board{};
        int side = SIDE_LOWER;
        std::vector<MovePtr> moves;
    };
    Replay replay(const std::vector<review::Path>& moves, size_t plies) const;
    std::string moveText(const CMove& move) const;
    // The protocol's number of the first move after the start position.
    int startNumber() const;

    Game& game_;
    GameHost& host_;
    AnalysisEngine engine_;
    bool active_ = false;
    int startEntry_ = -1;
    Board startBoard_{};
    int startSide_ = SIDE_LOWER;
    Board board_{};
    int side_ = SIDE_LOWER;
    Select selection_;
    std::vector<Variation> variations_;
    int current_ = -1;  // -1: no variation, the start position shown
    int ply_ = 0;
    std::vector<AnalysisLine> lines_;
    std::string tablesVerdict_;
    int lineCount_ = 3;
};

}  // namespace shashki
