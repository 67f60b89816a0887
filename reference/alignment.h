// A live run against a reference run of the same recipe: where the two are
// aligned, and how far each probe lies from the reference from there on.
//
// - Alignment: each run's first second at or above the alignment temperature
//   T on channel 1 (the probe the reference's tolerance band is drawn
//   around; one shift serves both probes, so the two channels keep the
//   timing they had against each other). The shift s = (the reference's
//   second at T) − (the run's second at T); the run is compared from its
//   second at T on. Without an alignment temperature the runs are compared
//   second by second from the start: s = 0, from second 1. No alignment
//   while the run has not reached T, or when the reference never does.
// - Deviation at second t: L(t) − R(t + s), for the seconds where the
//   reference holds t + s.
// - Deviation warning: a probe more than the tolerance away from the
//   reference (strictly beyond, on the same side) at every one of 5 seconds
//   running gives one warning, at the first of them, with the deviation
//   there: "channel 1 12 °C below the reference from 143 s". It may warn
//   again once it has come back within the tolerance (or crossed to the
//   other side).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/profile.h"
#include "analysis/run_texts.h"
#include "reference/watchdog.h"

namespace core::analysis {

struct Alignment {
    std::int64_t From{1};  // the run's first compared second
    std::int64_t Shift{};  // s: the run's second t compares with the reference's t + s
    bool operator==(const Alignment&) const = default;
};

// The first second whose reading is at or above `temperature`, or none.
std::optional<std::int64_t> SecondReaching(std::span<const std::int32_t> readings, std::int32_t temperature);

// Channel 1 of both runs aligned at `temperature`; without one, s = 0 from
// second 1.
std::optional<Alignment> Align(const Profile& run, const Profile& reference, std::optional<std::int32_t> temperature);

// L(t) − R(t + s), or none where either run lacks the second or t is before
// the alignment.
std::optional<std::int64_t> DeviationAt(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                        const Alignment& alignment, std::int64_t second);

struct ToleranceSettings {
    std::int32_t Tolerance{10};  // °C
    std::int64_t Seconds{5};     // seconds running beyond it
};

// One channel's deviation warnings, in order of second.
std::vector<RunWarning> DeviationWarnings(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                          const Alignment& alignment, int channel,
                                          const ToleranceSettings& settings = {}, const RunTexts& texts = {});

}  // namespace core::analysis
