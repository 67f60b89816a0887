/*
 * Turns a recipe and a board's traits into two series of whole-degree readings by stepping both
 * probes through the air temperature along the conveyor. Air answers what the probes meet at a
 * position, RunThroughOven integrates their lag and samples it each second, and Draws supplies the
 * noise. Board uses a generator of its own to vary the nominal recipe and traits, then hands a
 * drawn noise seed on to the run. Results depend on the order of the draws, so moving or adding
 * one changes the readings.
 */
#include "sim/oven.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double kStep = 0.1;  // s of the integration
constexpr int kBlendSamples = 8;

// SplitMix64: a small generator whose sequence is fixed by its seed.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1).
    double Signed() { return static_cast<double>(Next() >> 11) * 0x1.0p-52 - 1.0; }
    // Uniform in [low, high).
    double Between(double low, double high) { return low + (high - low) * (Signed() + 1.0) / 2.0; }

private:
    std::uint64_t state_;
};

// The air at `x` cm along the conveyor: each zone's set point, blended over
// `Blend` cm around its edges.
class Air {
public:
    // Keeps a reference to the recipe, which must outlive this object. The edges are running sums,
    // one more than the zones: 15, 55, 95 and so on to 415 cm for the nominal recipe.
    explicit Air(const OvenRecipe& recipe) : recipe_(recipe) {
        double edge = recipe.Lead;
        edges_.push_back(edge);
        for (const OvenZone& zone : recipe.Zones) {
            edge += zone.Length;
            edges_.push_back(edge);
        }
    }
    // Averages the unblended air at the midpoints of eight equal slices centred on x. At x = 53
    // with the nominal recipe, six samples fall in the 110 zone and two in the 160 zone, giving
    // 122.5.
    double At(double x) const {
        double sum = 0;
        for (int k = 0; k < kBlendSamples; ++k) {
            sum += Held(x - recipe_.Blend / 2 + recipe_.Blend * (k + 0.5) / kBlendSamples);
        }
        return sum / kBlendSamples;
    }
    double End() const { return edges_.back() + recipe_.After; }

private:
    double Held(double x) const {
        if (x < edges_.front() || x >= edges_.back()) {
            return recipe_.Room;
        }
        // The check above keeps this index within the zones. An edge belongs to the zone that
        // starts there: x = 55 finds 95 at index 2, hence zone 1.
        const auto zone = std::upper_bound(edges_.begin(), edges_.end(), x) - edges_.begin() - 1;
        return recipe_.Zones[static_cast<std::size_t>(zone)].SetPoint;
    }
    const OvenRecipe& recipe_;
    std::vector<double> edges_;
};

std::int32_t Read(double temperature, double noise, Draws& draws) {
    return static_cast<std::int32_t>(std::lround(temperature + noise * draws.Signed()));
}

}  // namespace

OvenRecipe NominalRecipe() {
    OvenRecipe recipe;
    recipe.Zones = {{40, 110}, {40, 160}, {40, 185}, {40, 195}, {40, 205},
                    {40, 230}, {40, 255}, {40, 245}, {40, 80},  {40, 60}};
    return recipe;
}

BoardTraits NominalBoard() { return BoardTraits{}; }

SimulatedRun RunThroughOven(const OvenRecipe& recipe, const BoardTraits& board) {
    const Air air(recipe);
    Draws draws(board.NoiseSeed);
    SimulatedRun run;
    // The floor lets the loop below end: at zero or negative speed the board would never pass the
    // end of the air.
    const double speed = std::max(recipe.Conveyor, 0.01);
    const auto steps = static_cast<int>(std::lround(1.0 / kStep));
    // The share of the gap to the air left after one step, exact while the air is constant:
    // exp(-0.1 / 32) is about 0.9969. The lower bound on the lag avoids dividing by zero.
    const double keep1 = std::exp(-kStep / std::max(board.Lag1, kStep));
    const double keep2 = std::exp(-kStep / std::max(board.Lag2, kStep));
    double t1 = board.Entry;
    double t2 = board.Entry;
    for (int second = 1; speed * second <= air.End(); ++second) {
        for (int i = 0; i < steps; ++i) {
            // The air is taken at the middle of the step, so the first step looks at 0.05 s.
            const double around = air.At(speed * ((second - 1) + (i + 0.5) * kStep));
            t1 = around + (t1 - around) * keep1;
            t2 = around + (t2 - around) * keep2;
        }
        run.Channel1.push_back(Read(t1, board.Noise, draws));
        run.Channel2.push_back(Read(t2, board.Noise, draws));
    }
    return run;
}

SimulatedRun NominalReference() {
    BoardTraits board = NominalBoard();
    board.Noise = 0.5;
    board.NoiseSeed = 0;
    return RunThroughOven(NominalRecipe(), board);
}

CorpusBoard Board(std::uint64_t seed) {
    Draws draws(seed * 0x2545F4914F6CDD1DULL + 1);
    CorpusBoard board{NominalRecipe(), NominalBoard()};
    // One factor for both lags, so the ratio between the probes stays the same on every board.
    const double lag = 1.0 + 0.3 * draws.Signed();
    board.Traits.Lag1 *= lag;
    board.Traits.Lag2 *= lag;
    board.Recipe.Conveyor *= 1.0 + 0.1 * draws.Signed();
    const double drift = 5.0 * draws.Signed();
    for (OvenZone& zone : board.Recipe.Zones) {
        zone.SetPoint += drift + 1.5 * draws.Signed();
    }
    board.Traits.Entry = draws.Between(20, 30);
    board.Traits.Noise = 0.5;
    board.Traits.NoiseSeed = draws.Next();
    return board;
}

SimulatedRun SimulatedBoard(std::uint64_t seed) {
    const CorpusBoard board = Board(seed);
    return RunThroughOven(board.Recipe, board.Traits);
}

}  // namespace sim
