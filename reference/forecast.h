// The rest of a live run, forecast from a reference run of the same recipe.
//
// Once the run has 10 readings from its alignment on (see alignment.h), each
// probe's remaining curve is expected to follow the reference's under a
// mapping fitted to the readings so far. The run's second t is the
// reference's second u(t) = N + s + b·(t − N), N the last reading: the shift
// s (the run's lead on the reference at N, in seconds), the stretch b (how
// fast the run goes through the reference's course; 1.05 is 5 % faster,
// as a faster conveyor) and, for the temperatures, the offset d (°C, as set
// points all a little higher) and the lag g (the probe's time constant over
// the reference's, as a heavier board; 1 is the reference's own).
//
// The lag needs a model of the board: the reference's probe is taken to
// follow the oven's air with a first-order lag of 30 s, so the air it saw
// was A(u) = R̃(u) + 30 s · R̃'(u), R̃ the reference smoothed over ±2 s. The
// run's probe follows A(u(t)) + d with the time constant 30 s · g / b (in
// its own seconds), from its reading at the fit's first second. With g = 1
// that is the reference shifted, stretched and offset. The forecast
// continues that board past N and adds back what the model misses of the
// reference's readings at u(t) (R(u) minus the model's own reference
// curve), so a run that is the reference shifted, stretched and offset is
// forecast close to R(u(t)) + d (the fit, on the model alone, rounds a
// hand-drawn curve's sharp corners a little).
//
// The four are fitted together by least squares (Gauss–Newton, the
// Jacobian carried along the board's recursion) over the readings from the
// alignment on (at most the last 160), each weighted by exp(−(N − t) / 120
// s), and robustly: a reading more than 3 °C off the fit counts less the
// further off it is, one beyond the tolerance not at all. The fit starts
// from the weighted median offset, or from the fit of all but the last 10
// readings (the departure's, below). Where the readings say little about a
// figure (a flat soak says little of the stretch), the fit keeps near its
// start: the alignment's shift (±10 s), stretch 1 (±0.03), lag 1 (its
// logarithm ±0.5); the stretch is held between 0.7 and 1.4, the lag
// between 0.5 and 2. The forecast F(t) for every second t after N up to
// the reference's end (u(t) within it), rounded to whole degrees as the
// recorder reads them. A run already past the reference's end has an
// empty curve. (FitWithoutLag fits s, b and d alone: F(t) = R(u(t)) + d.)
//
// Its doubt: each forecast second carries a half-width
//   U(t)² = 1² + (1.5·ρ)² + (0.03·max(0, F(t) − F(N)))² + (0.02·(t − N))²
//         + (0.03·(t − N)·|R'(u(t))|·b)² + (0.5·σF(t))²
// ρ the fit's weighted RMS residual, σF(t) the forecast's own spread from
// the doubt the fit leaves in its four figures (ρ² times the inverse of the
// fit's normal matrix, carried through the forecast's slope in each): the
// noise, what the readings do not follow, a share of every degree the curve
// has still to climb, a little for every second ahead, the doubt of when
// on a steep stretch, and what the readings have not yet settled. The
// factors are those the benchmark (bench/forecast_bench) found to cover
// the final peak of the simulated corpus in nine boards of ten or more.
// The expected run's statistics are taken on F and on the band's edges F ±
// U; a figure's uncertainty is the larger of its two distances to the
// edges' figures.
//
// A run that has left the reference's shape is not forecast: with the mapping
// fitted to the readings up to N − 10, each of the last 10 readings lying
// more than the tolerance from R(u(t)) + d means the run departs, since the
// first second of that stretch of readings beyond the tolerance. It is
// forecast again once a reading of the last 10 is back within.
//
// The expected run is the readings taken followed by F; its statistics are
// the "expected" ones. Channel 2 is forecast when the run has it; a run with
// channel 2 against a reference without it has no forecast.
//
// `ForecastMethod::ShiftAndOffset` is the earlier forecast, kept to be
// measured against: F(t) = R(t + s) + d, s the alignment's shift and d the
// mean of L(t) − R(t + s) over the last 10 readings, no doubt stated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/profile.h"
#include "analysis/run_texts.h"
#include "reference/alignment.h"

namespace core::analysis {

enum class ForecastMethod { Fit, FitWithoutLag, ShiftAndOffset };

struct ForecastSettings {
    std::int64_t Readings{10};       // from the alignment on, before any forecast
    ForecastMethod Method{ForecastMethod::Fit};
    std::int32_t Tolerance{10};      // °C: beyond it for 10 readings, the run departs
};

// The mapping of one probe: u(t) = Last + Shift + Stretch·(t − Last).
struct ForecastFit {
    double Shift{};      // s, at the last reading
    double Stretch{1};
    double Offset{};     // d, °C
    double Residual{};   // weighted RMS of the readings' residuals, °C
    std::int64_t Last{};  // N
    double Lag{1};       // the run's time constant over the reference's, in the reference's seconds
    // The reference's second that run second t maps to.
    double ReferenceSecond(double t) const { return static_cast<double>(Last) + Shift + Stretch * (t - static_cast<double>(Last)); }
    bool operator==(const ForecastFit&) const = default;
};

// The fit of readings `from` .. run.size() against the reference, starting
// from the shift `shift` (the alignment's); none when the reference holds
// none of the mapped seconds.
std::optional<ForecastFit> FitToReference(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                          std::int64_t from, double shift, bool lag = false);

struct ChannelForecast {
    double Offset{};                   // d, °C
    std::int64_t FirstSecond{};        // the second of Values[0]: N + 1
    std::vector<std::int32_t> Values;  // F(N + 1), F(N + 2), ...
    std::vector<double> Band;          // U(N + 1), U(N + 2), ... (empty for ShiftAndOffset)
    std::optional<ForecastFit> Fit;    // with the fitted method
    bool operator==(const ChannelForecast&) const = default;
};

// Where a probe has left the reference's shape: the first second of the
// stretch of readings beyond the tolerance.
struct Departure {
    int Channel{1};
    std::int64_t Since{};
    bool operator==(const Departure&) const = default;
};

struct RunForecast {
    ChannelForecast Channel1;
    std::optional<ChannelForecast> Channel2;  // when the run has channel 2
    Profile Expected;                         // the readings taken, then F
    // The band's edges: the readings taken, then F + U and F − U; none for
    // ShiftAndOffset.
    std::optional<Profile> Upper;
    std::optional<Profile> Lower;
};

// One channel's forecast, or none before `settings.Readings` readings from
// the alignment on.
std::optional<ChannelForecast> ForecastChannel(std::span<const std::int32_t> run,
                                               std::span<const std::int32_t> reference, const Alignment& alignment,
                                               const ForecastSettings& settings = {});

// A probe departing from the reference's shape at its last reading, or none.
std::optional<std::int64_t> DepartsSince(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                         const Alignment& alignment, std::int32_t tolerance,
                                         ForecastMethod method = ForecastMethod::Fit);

// Both channels and the expected run, or none with the reason in `why`; a
// departing run has none and its departure in `departed`.
std::optional<RunForecast> ForecastRun(const Profile& run, const Profile& reference, const Alignment& alignment,
                                       std::string& why, const ForecastSettings& settings = {},
                                       const RunTexts& texts = {}, std::optional<Departure>* departed = nullptr);

}  // namespace core::analysis
