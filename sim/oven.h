// A conveyor oven and the boards that ride through it: the simulated
// corpus the forecast is measured on.
//
// The oven is a row of zones along the conveyor, each holding its air at a
// set point; between zones the air blends over a few centimetres, and
// before the first zone and after the last the board is in the room. A
// board moves at the conveyor's speed and each of its two probes follows
// the air around it with a first-order lag, dT/dt = (air − T) / τ, τ
// growing with the mass around the probe (probe 2 sits at a heavier spot
// than probe 1). The recorder reads each probe once a second, with noise,
// in whole degrees, from the board's entry on the conveyor until it has
// left the oven and cooled a while in the room.
//
// `Board(seed)` draws one board of the corpus around the nominal recipe:
// its lag ±30 %, the conveyor ±10 %, all set points drifting together by up
// to ±5 °C and each by up to ±1.5 °C more, the board entering at 20 to 30
// °C, the probes' noise ±0.5 °C. The same seed always gives the same board
// and the same readings, on every platform (no standard distribution is
// used: their results differ between libraries).
#pragma once

#include <cstdint>
#include <vector>

namespace sim {

struct OvenZone {
    double Length{};    // cm along the conveyor
    double SetPoint{};  // °C of the air
};

struct OvenRecipe {
    std::vector<OvenZone> Zones;  // in the conveyor's direction
    double Conveyor{1.25};        // cm/s
    double Room{25};              // °C of the air outside the zones
    double Lead{15};              // cm of conveyor before the first zone
    double After{40};             // cm of room after the last zone
    double Blend{8};              // cm over which the air changes between zones
};

struct BoardTraits {
    double Lag1{32};   // s: probe 1's time constant
    double Lag2{42};   // s: probe 2's, at a heavier spot
    double Entry{25};  // °C of the board as it enters
    double Noise{0};   // °C: each reading off by up to this much either way
    std::uint64_t NoiseSeed{};
};

// Both probes' readings, element i at second i + 1.
struct SimulatedRun {
    std::vector<std::int32_t> Channel1;
    std::vector<std::int32_t> Channel2;
};

// The recipe the corpus varies around: a ramp through two preheat zones, a
// soak over three, a reflow over three, two cooling zones. Its nominal
// board passes sac305 with a peak near 244 °C.
OvenRecipe NominalRecipe();
BoardTraits NominalBoard();

// The readings of a board through the oven.
SimulatedRun RunThroughOven(const OvenRecipe& recipe, const BoardTraits& board);

// The reference run: the nominal board through the nominal recipe, with the
// noise of seed 0.
SimulatedRun NominalReference();

// Board `seed` of the corpus: its recipe as the oven held it and the board.
struct CorpusBoard {
    OvenRecipe Recipe;
    BoardTraits Traits;
};
CorpusBoard Board(std::uint64_t seed);

// Board `seed`'s readings.
SimulatedRun SimulatedBoard(std::uint64_t seed);

}  // namespace sim
