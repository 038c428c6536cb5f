// The endgame tables' verdict in the player's words, on the hint and on the
// analysis board: for the side to move, in the winner's moves, and nothing
// where the tables do not reach.

#include "game/endgame_verdict.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "egtb/files.h"
#include "egtb/generator.h"
#include "game/fixture.h"

namespace shashki {
namespace {

TEST(EndgameVerdict, WordsCountTheWinnersMovesInRussian) {
    struct Case {
        egtb::Verdict verdict;
        const char* words;
    };
    using egtb::Result;
    const Case cases[] = {
        {{Result::Draw, 0}, "ничья"},
        {{Result::Win, 1}, "выигрыш за 1 ход"},
        {{Result::Win, 3}, "выигрыш за 2 хода"},
        {{Result::Win, 9}, "выигрыш за 5 ходов"},
        {{Result::Win, 21}, "выигрыш за 11 ходов"},
        {{Result::Win, 41}, "выигрыш за 21 ход"},
        {{Result::Win, 43}, "выигрыш за 22 хода"},
        // The loser's longest defence: the winner answers each of its moves.
        {{Result::Loss, 2}, "проигрыш за 1 ход"},
        {{Result::Loss, 4}, "проигрыш за 2 хода"},
        {{Result::Loss, 24}, "проигрыш за 12 ходов"},
        // Giveaway counts plies of the other parity the same way.
        {{Result::Win, 2}, "выигрыш за 1 ход"},
        {{Result::Loss, 3}, "проигрыш за 1 ход"},
    };
    for (const Case& c : cases) EXPECT_EQ(verdictWords(c.verdict), c.words) << c.verdict.plies;
    EXPECT_EQ(movesWord(111), "ходов");
    EXPECT_EQ(movesWord(102), "хода");
}

// The official tables of up to three pieces, built once into a folder.
class TablesVerdict : public testing::GameTest {
  protected:
    static void SetUpTestSuite() {
        // One folder per process: CTest runs the cases side by side.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("shashki-verdict-tables-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        const Rules rules = Rules::official();
        egtb::TableSet set(rules);
        egtb::buildTables(set, 3, [&](const egtb::BuildStep& step) {
            egtb::writeTable(folder_, rules, step.material, *set.bytes(step.material));
        });
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

    void SetUp() override {
        GameTest::SetUp();
        game.setRules(RuleSet::Official);
        game.endgameFolders = {folder_.string()};
        game.masterDepth = 4;
        game.newTwoPlayerGame();
    }
    // The position of a FEN, whoever is to move, as a pasted game gives it.
    void startFrom(const std::string& fen) {
        ASSERT_TRUE(game.files().importPdnText("[FEN \"" + fen + "\"]\n*\n")) << fen;
        host.clear();
    }

    static inline std::filesystem::path folder_;
};

TEST_F(TablesVerdict, HintTellsTheVerdictForTheSideToMove) {
    struct Case {
        const char* fen;
        const char* words;  // empty: the tables do not know it
    };
    const Case cases[] = {
        {"W:WKb2:Bg7", "выигрыш за 1 ход"},  // the king takes g7 at once
        {"B:WKb2:Bg7", "проигрыш за 2 хода"},
        {"W:WKa1:BKh8", "проигрыш за 1 ход"},  // kings face each other: taken next
        {"W:WKa1:BKb8", "ничья"},
        {"W:Wc3,e3,g3:Bb6,d6", ""},  // five pieces: beyond these tables
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        startFrom(c.fen);
        game.computer().askHint();
        ASSERT_TRUE(game.computer().hintThinking());
        settle();
        ASSERT_FALSE(game.computer().hint().empty());
        EXPECT_EQ(game.computer().hintVerdict(), c.words);
        // Stepping on drops the hint and its verdict together.
        game.computer().abandon();
        EXPECT_TRUE(game.computer().hintVerdict().empty());
    }
}

TEST_F(TablesVerdict, AnalysisShowsTheVerdictAndTheTablesLine) {
    startFrom("W:WKa1,Kc1:Bh8");
    game.analysis().enter();
    ASSERT_TRUE(game.analysis().active());
    EXPECT_EQ(game.analysis().tablesVerdict(), "выигрыш за 2 хода");
    host.tasks.runUntil([&] { return !game.analysis().lines().empty(); });
    const AnalysisLine& best = game.analysis().lines().front();
    EXPECT_TRUE(best.value.forced);
    EXPECT_TRUE(best.value.whiteWins);
    EXPECT_EQ(best.value.winnerMoves, 2);
    game.analysis().leave();
    EXPECT_TRUE(game.analysis().tablesVerdict().empty());

    // No folder, no verdict.
    game.endgameFolders = {};
    game.analysis().enter();
    EXPECT_TRUE(game.analysis().tablesVerdict().empty());
    game.analysis().leave();
}

}  // namespace
}  // namespace shashki
