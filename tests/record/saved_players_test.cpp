#include "record/saved_players.h"

#include <gtest/gtest.h>

namespace shashki {
namespace {

// A saved game of one plain move, C3:D4, from the start position.
Bytes plainGame() {
    Board board;
    setStartPosition(board);
    CMoveList list;
    list.addMove(std::make_unique<CMove>(2, 5, 3, 4, 0, 0, 0, false, nullptr, CELL_EMPTY, false));
    return saveGameBytes(board, list);
}

TEST(SavedPlayers, PlainPlayersAddNothing) {
    Bytes bytes = plainGame();
    const Bytes before = bytes;
    appendSavedPlayers(bytes, SavedPlayers{});
    EXPECT_EQ(bytes, before);
    EXPECT_EQ(takeSavedPlayers(bytes), SavedPlayers{});
    EXPECT_EQ(bytes, before);
}

TEST(SavedPlayers, EveryOtherPairingRoundTrips) {
    for (SavedPlayers p : {SavedPlayers{SIDE_UPPER, false}, SavedPlayers{SIDE_LOWER, true},
                           SavedPlayers{SIDE_UPPER, true}}) {
        Bytes bytes = plainGame();
        const Bytes plain = bytes;
        appendSavedPlayers(bytes, p);
        ASSERT_EQ(bytes.size(), plain.size() + SAVE_PLAYERS_BYTES);
        // A reader of the plain layout refuses the longer file outright.
        EXPECT_EQ(parseSavedGame(bytes), nullptr);
        EXPECT_EQ(takeSavedPlayers(bytes), p);
        EXPECT_EQ(bytes, plain);
        EXPECT_NE(parseSavedGame(bytes), nullptr);
    }
}

TEST(SavedPlayers, DamagedBlocksAreLeftInPlace) {
    struct Case {
        const char* name;
        size_t at;  // byte of the block to change
        uint8_t value;
    };
    for (Case c : {Case{"magic", 0, 'X'}, Case{"version", 4, 2}, Case{"side", 8, 7}}) {
        Bytes bytes = plainGame();
        appendSavedPlayers(bytes, SavedPlayers{SIDE_UPPER, false});
        bytes[bytes.size() - SAVE_PLAYERS_BYTES + c.at] = c.value;
        const Bytes damaged = bytes;
        EXPECT_EQ(takeSavedPlayers(bytes), SavedPlayers{}) << c.name;
        EXPECT_EQ(bytes, damaged) << c.name;  // and the game reader then refuses it
        EXPECT_EQ(parseSavedGame(bytes), nullptr) << c.name;
    }
    // A block where the length cannot hold one is not looked for.
    Bytes shortFile(SAVE_HEADER_BYTES + 5, 0);
    EXPECT_EQ(takeSavedPlayers(shortFile), SavedPlayers{});
    EXPECT_EQ(shortFile.size(), static_cast<size_t>(SAVE_HEADER_BYTES + 5));
}

}  // namespace
}  // namespace shashki
