// How far a run lies from a reference run, second by second.
//
// Second k of both runs is compared: d(k) = run[k] - reference[k], over the
// seconds both hold (the shorter run's length). The largest |d(k)| and the
// first second where it occurs, and the root mean square of d over the
// compared seconds. Differences are formed in 64 bits, so any 32-bit readings
// are safe.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "analysis/profile.h"
#include "reference/alignment.h"

namespace core::analysis {

struct Deviation {
    std::int64_t Seconds{};          // seconds compared
    std::int64_t Largest{};          // largest |run - reference|, °C
    std::int64_t SecondOfLargest{};  // the first second it occurs
    double Rms{};                    // root mean square of run - reference, °C
    bool operator==(const Deviation&) const = default;
};

// Element i of each span is reading i + 1. None when the two share no second.
std::optional<Deviation> CompareWithReference(std::span<const std::int32_t> reference,
                                              std::span<const std::int32_t> run);

// One probe of a run against the reference aligned (alignment.h): the run's
// seconds t from the alignment on whose reference second t + s exists are
// compared, d(t) = run[t] − reference[t + s]; SecondOfLargest is the run's
// second. With the alignment {1, 0} ("off") this is CompareWithReference.
struct ProbeDeviation {
    Deviation Figures;
    std::int64_t AtLargest{};  // d at SecondOfLargest, with its sign: run minus reference
    bool operator==(const ProbeDeviation&) const = default;
};

// None when no second is compared.
std::optional<ProbeDeviation> AlignedDeviation(std::span<const std::int32_t> reference,
                                               std::span<const std::int32_t> run, const Alignment& alignment);

// Channel 1 or 2 of a run against the same channel of the reference, over
// the readings both hold; none when either lacks the channel (see
// HasChannel2) or they share no second.
std::optional<Deviation> ChannelDeviation(const Profile& reference, const Profile& run, int channel);

}  // namespace core::analysis
