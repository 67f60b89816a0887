// The simulated oven and its corpus of boards.
#include "sim/oven.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::int32_t Peak(const std::vector<std::int32_t>& readings) {
    return *std::max_element(readings.begin(), readings.end());
}

// The first second at or above `degrees`.
std::size_t Reaching(const std::vector<std::int32_t>& readings, std::int32_t degrees) {
    return static_cast<std::size_t>(std::find_if(readings.begin(), readings.end(),
                                                 [&](std::int32_t t) { return t >= degrees; }) -
                                    readings.begin()) +
           1;
}

TEST(Oven, TheNominalBoardFollowsTheAirWithItsLag) {
    sim::BoardTraits board = sim::NominalBoard();  // no noise
    const sim::SimulatedRun run = sim::RunThroughOven(sim::NominalRecipe(), board);
    // 15 cm of conveyor, ten 40 cm zones and 40 cm of room at 1.25 cm/s:
    // 455 cm in 364 s.
    EXPECT_EQ(run.Channel1.size(), 364U);
    EXPECT_EQ(run.Channel2.size(), 364U);
    EXPECT_EQ(run.Channel1.front(), 25);  // still in the room
    // Below the hottest zone (255 °C), and probe 2, heavier, cooler at its peak.
    EXPECT_GT(Peak(run.Channel1), 235);
    EXPECT_LT(Peak(run.Channel1), 255);
    EXPECT_LT(Peak(run.Channel2), Peak(run.Channel1));
    // Probe 2 lags: it reaches 150 °C later.
    EXPECT_GT(Reaching(run.Channel2, 150), Reaching(run.Channel1, 150));
    // A heavier board (lag + 30 %) peaks lower; a hotter oven higher.
    board.Lag1 *= 1.3;
    EXPECT_LT(Peak(sim::RunThroughOven(sim::NominalRecipe(), board).Channel1), Peak(run.Channel1));
    sim::OvenRecipe hotter = sim::NominalRecipe();
    for (sim::OvenZone& zone : hotter.Zones) {
        zone.SetPoint += 5;
    }
    EXPECT_GT(Peak(sim::RunThroughOven(hotter, sim::NominalBoard()).Channel1), Peak(run.Channel1));
    // A faster conveyor: a shorter run.
    sim::OvenRecipe faster = sim::NominalRecipe();
    faster.Conveyor = 1.375;
    EXPECT_LT(sim::RunThroughOven(faster, sim::NominalBoard()).Channel1.size(), run.Channel1.size());
}

TEST(Oven, NoiseStaysWithinHalfADegree) {
    sim::BoardTraits quiet = sim::NominalBoard();
    sim::BoardTraits noisy = quiet;
    noisy.Noise = 0.5;
    noisy.NoiseSeed = 42;
    const sim::SimulatedRun a = sim::RunThroughOven(sim::NominalRecipe(), quiet);
    const sim::SimulatedRun b = sim::RunThroughOven(sim::NominalRecipe(), noisy);
    ASSERT_EQ(a.Channel1.size(), b.Channel1.size());
    bool differs = false;
    for (std::size_t i = 0; i < a.Channel1.size(); ++i) {
        EXPECT_LE(std::abs(a.Channel1[i] - b.Channel1[i]), 1) << i;  // rounding either side
        differs = differs || a.Channel1[i] != b.Channel1[i];
    }
    EXPECT_TRUE(differs);
}

TEST(Corpus, EachSeedGivesItsOwnBoardAlways) {
    EXPECT_EQ(sim::SimulatedBoard(7).Channel1, sim::SimulatedBoard(7).Channel1);
    EXPECT_EQ(sim::SimulatedBoard(7).Channel2, sim::SimulatedBoard(7).Channel2);
    EXPECT_NE(sim::SimulatedBoard(7).Channel1, sim::SimulatedBoard(8).Channel1);
    EXPECT_EQ(sim::NominalReference().Channel1, sim::NominalReference().Channel1);
    // Fixed by the seed on every platform: board 1's first draws.
    const sim::CorpusBoard one = sim::Board(1);
    const sim::CorpusBoard again = sim::Board(1);
    EXPECT_EQ(one.Traits.Lag1, again.Traits.Lag1);
    EXPECT_EQ(one.Traits.NoiseSeed, again.Traits.NoiseSeed);
}

TEST(Corpus, BoardsVaryWithinTheirRanges) {
    const sim::OvenRecipe nominal = sim::NominalRecipe();
    const sim::BoardTraits board = sim::NominalBoard();
    double lowestLag = 2;
    double highestLag = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const sim::CorpusBoard b = sim::Board(seed);
        const double lag = b.Traits.Lag1 / board.Lag1;
        EXPECT_NEAR(lag, 1, 0.3) << seed;
        EXPECT_DOUBLE_EQ(b.Traits.Lag2 / board.Lag2, lag) << seed;
        EXPECT_NEAR(b.Recipe.Conveyor / nominal.Conveyor, 1, 0.1) << seed;
        EXPECT_GE(b.Traits.Entry, 20) << seed;
        EXPECT_LT(b.Traits.Entry, 30) << seed;
        EXPECT_EQ(b.Traits.Noise, 0.5);
        ASSERT_EQ(b.Recipe.Zones.size(), nominal.Zones.size());
        for (std::size_t z = 0; z < nominal.Zones.size(); ++z) {
            EXPECT_NEAR(b.Recipe.Zones[z].SetPoint, nominal.Zones[z].SetPoint, 6.5) << seed << " zone " << z;
        }
        lowestLag = std::min(lowestLag, lag);
        highestLag = std::max(highestLag, lag);
    }
    // The draws spread over the range, not around one value.
    EXPECT_LT(lowestLag, 0.75);
    EXPECT_GT(highestLag, 1.25);
}

}  // namespace
