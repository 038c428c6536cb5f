// The evaluation's tuning: its training positions survive their file, its
// self-play is reproducible and labels every position by its game's end,
// and its fit moves the weights towards those that made the results.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <stdexcept>

#include "evaltune/fit.h"
#include "evaltune/samples.h"
#include "evaltune/self_play.h"
#include "master/eval.h"

namespace shashki::evaltune {
namespace {

// A random quiet position of a few men and kings a side.
master::Pos randomQuietPosition(std::mt19937& rng, const Rules& rules) {
    std::uniform_int_distribution<int> roll(0, 99);
    for (;;) {
        master::Pos pos;
        for (int sq = 0; sq < 64; ++sq) {
            if (!(master::kTables.dark & master::bit(sq))) continue;
            const int r = roll(rng), row = sq % 8;
            if (r < 12 && row != 0)
                pos.pieces[0] |= master::bit(sq);
            else if (r < 24 && row != 7)
                pos.pieces[1] |= master::bit(sq);
            else if (r < 27)
                pos.pieces[0] |= master::bit(sq), pos.kings |= master::bit(sq);
            else if (r < 30)
                pos.pieces[1] |= master::bit(sq), pos.kings |= master::bit(sq);
        }
        pos.stm = roll(rng) % 2;
        if (pos.pieces[0] && pos.pieces[1] && isQuiet(pos, rules)) return pos;
    }
}

TEST(EvaltuneSamples, LinesReadBackAsWritten) {
    std::mt19937 rng(3);
    std::vector<Sample> written;
    for (int i = 0; i < 50; ++i)
        written.push_back(
            {randomQuietPosition(rng, Rules::house()), i % 3 == 0, static_cast<uint8_t>(i % 3)});
    std::stringstream file;
    file << "# a comment\n";
    for (const Sample& s : written) file << sampleLine(s) << '\n';
    std::vector<Sample> read;
    readSamples(file, read);
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].pos, written[i].pos) << i;
        EXPECT_EQ(read[i].official, written[i].official) << i;
        EXPECT_EQ(read[i].halfPoints, written[i].halfPoints) << i;
    }
}

TEST(EvaltuneSamples, ABadLineIsNamed) {
    for (const char* bad :
         {"house 3 W:Wc3:Bf6", "club 1 W:Wc3:Bf6", "house 1 W:Wz9:Bf6", "official"}) {
        std::stringstream file(std::string("house 1 W:Wc3:Bf6\n") + bad + "\n");
        std::vector<Sample> read;
        try {
            readSamples(file, read);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}

std::vector<std::vector<Sample>> selfPlay(int jobs) {
    SelfPlayConfig config;
    config.rules = Rules::official();
    config.games = 4;
    config.depth = 2;
    config.jobs = jobs;
    config.seed = 7;
    std::vector<std::vector<Sample>> games(config.games);
    playSelfPlay(config,
                 [&](int game, const std::vector<Sample>& samples) { games.at(game) = samples; });
    return games;
}

TEST(EvaltuneSelfPlay, GamesAreTheSameOnAnyNumberOfThreadsAndLabelledByTheirEnd) {
    const auto one = selfPlay(1), two = selfPlay(2);
    ASSERT_EQ(one.size(), two.size());
    for (size_t g = 0; g < one.size(); ++g) {
        ASSERT_FALSE(one[g].empty()) << g;
        ASSERT_EQ(one[g].size(), two[g].size()) << g;
        for (size_t i = 0; i < one[g].size(); ++i) {
            const Sample& s = one[g][i];
            EXPECT_EQ(s.pos, two[g][i].pos);
            EXPECT_TRUE(s.official);
            EXPECT_TRUE(isQuiet(s.pos, Rules::official()));
            // One result for the whole game: a side's positions all carry
            // its score, and the two sides' scores add up to a point.
            const Sample& first = one[g][0];
            const int expected =
                s.pos.stm == first.pos.stm ? first.halfPoints : 2 - first.halfPoints;
            EXPECT_EQ(s.halfPoints, expected) << "game " << g << " position " << i;
        }
    }
}

TEST(EvaltuneFit, MovesTheWeightsTowardsThoseThatMadeTheResults) {
    // Results made by a centre worth 30 and a guard of the back row worth 40
    // (the hand-set weights say 5 and 6): a side wins when that evaluation
    // gives it more than half a man, loses below minus half a man, and draws
    // between.
    master::EvalWeights truth = master::kHandSetWeights;
    truth.russian.centre = 30;
    truth.russian.backGuard = 40;
    const Rules house = Rules::house();
    std::mt19937 rng(11);
    std::vector<Sample> samples;
    for (int i = 0; i < 4000; ++i) {
        const master::Pos pos = randomQuietPosition(rng, house);
        const int value = master::evaluate(pos, house, truth);
        samples.push_back({pos, false, static_cast<uint8_t>(value > 50 ? 2 : value < -50 ? 0 : 1)});
    }
    const master::EvalWeights start = master::kHandSetWeights;
    const double scale = fitScale(samples, GAME_STANDARD, start);
    EXPECT_GT(scale, 0);
    const master::EvalWeights tuned = fitWeights(samples, GAME_STANDARD, start, scale, 30);
    EXPECT_LT(meanError(samples, GAME_STANDARD, tuned, scale),
              meanError(samples, GAME_STANDARD, start, scale));
    EXPECT_GT(tuned.russian.centre, 15);
    EXPECT_GT(tuned.russian.backGuard, 20);
    // Only the variant's fitted weights move: not the other variant's, nor
    // the kings' values, nor the official king's terms, nor the hunt of a
    // lone king.
    EXPECT_EQ(tuned.giveaway, start.giveaway);
    EXPECT_EQ(tuned.russian.houseKing.value, start.russian.houseKing.value);
    EXPECT_EQ(tuned.russian.officialKing, start.russian.officialKing);
    EXPECT_EQ(tuned.russian.hunt, start.russian.hunt);
    // A weight held keeps its starting value while the others still move.
    const master::EvalWeights held =
        fitWeights(samples, GAME_STANDARD, start, scale, 30, {}, {"centre"});
    EXPECT_EQ(held.russian.centre, start.russian.centre);
    EXPECT_GT(held.russian.backGuard, 20);
}

TEST(EvaltuneFit, PrintsTheFittedWeightsAsInitializers) {
    master::EvalWeights w = master::kHandSetWeights;
    w.giveaway.king = 123;
    const std::string text = weightsText(w, GAME_GIVEAWAY);
    EXPECT_EQ(text.rfind(".giveaway = {.man = 100, .king = 123, ", 0), 0u) << text;
    EXPECT_EQ(text.back(), '}');
    // The house king's terms print as the nested initializer of the source.
    w.russian.houseKing.mobility = -7;
    const std::string russian = weightsText(w, GAME_STANDARD);
    EXPECT_NE(russian.find(".nearCrowning = 0, .houseKing = {.value = 250, .mobility = -7, "
                           ".mainDiagonal = 12, .doubleDiagonal = 4}, .tradeDown = 8}"),
              std::string::npos)
        << russian;
}

}  // namespace
}  // namespace shashki::evaltune
