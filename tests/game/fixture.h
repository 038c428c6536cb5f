#pragma once
// A game driven through its click handler, with a recording host.

#include <gtest/gtest.h>

#include "ai/bench_positions.h"
#include "game/game.h"
#include "record/notation.h"
#include "support/moves_text.h"
#include "support/recording_host.h"

namespace shashki::testing {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.animStep = 0;
        game.showFinal = 1;
        game.showBrain = 1;
        game.searchDepth = 1;
        game.mnDamvarClick();
        game.mnFirstClick();
        host.clear();
    }

    // Clicks the centre of the named square ("c3").
    ClickResult click(const std::string& square) {
        int col = square[0] - 'a', row = 8 - (square[1] - '0');
        return game.formMouseDown(col * 64 + 32, row * 64 + 32);
    }
    // Plays a move given as squares ("c3 d4" or "c3 e5 g3"): one click on
    // the piece, one on each landing square.
    void play(std::initializer_list<const char*> squares) {
        for (const char* sq : squares) {
            ClickResult r = click(sq);
            ASSERT_TRUE(r == ClickResult::Selected || r == ClickResult::Hopped) << sq;
        }
    }
    // Starts from a custom position with the human to move.
    void position(Board board) { game.setBoard(board); }

    std::vector<std::string> history() const {
        std::vector<std::string> out;
        for (int i = 0; i < game.moveList().count(); ++i)
            out.push_back(moveNotation(*game.moveList().entry(i)));
        return out;
    }
    int cell(const std::string& square) const {
        return game.board()[cellIndex(square[0] - 'a', 8 - (square[1] - '0'))];
    }

    RecordingHost host;
    Game game{host};
};

}  // namespace shashki::testing
