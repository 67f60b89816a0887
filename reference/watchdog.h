// The probe watchdog: signs in a run's readings that a probe, not the oven,
// is at fault. Each finding is said once, at the second where it begins.
//
// With readings T[1..N] of one channel (reading k at second k):
// - stuck: over seconds k .. k + 20 (twenty seconds) the probe's readings stay
//   within 1 °C (largest − smallest <= 1) while the other probe's readings
//   over the same seconds span 20 °C or more. The probe's flat stretch is
//   every such twenty seconds in a row that stay within 1 °C, whether the
//   other probe moved in them or not; the finding is at the stretch's first
//   second, said once the other probe has moved, and only a stretch that
//   begins after it ends is a new finding. A thermocouple that came loose reads the room or
//   the air, and the station's spike filter turns one that fell off into its
//   last good value: both look flat beside a probe that still moves.
// - spike: a single reading T[k] (1 < k < N) 15 °C or more away from both
//   neighbours while the neighbours are within 5 °C of each other. The last
//   reading is judged once the next one is there.
// - noisy: ten or more one-second steps T[k] − T[k − 1] in a row, each of
//   3 °C or more, each of the opposite sign to the one before: a probe
//   bouncing on its contact. The finding is at the second the first of them
//   ends on; steps that go on alternating belong to it.
// - implausible: a reading above 450 °C, beyond what a reflow oven reaches.
//   Said where a stretch of such readings begins.
//
// Channel 2 is watched only when the run has it (see HasChannel2); without
// it the stuck rule has no other probe and says nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/profile.h"
#include "analysis/run_texts.h"

namespace core::analysis {

// Something the analysis warns of, at a second of the run.
struct RunWarning {
    std::int64_t Second{};
    int Channel{};
    std::string Text;
    bool operator==(const RunWarning&) const = default;
};

// The watchdog's thresholds; the defaults are those described above.
struct WatchdogSettings {
    std::int64_t StuckSeconds{20};
    std::int32_t StuckWithin{1};
    std::int32_t OtherMoves{20};
    std::int32_t SpikeAway{15};
    std::int32_t SpikeNeighbours{5};
    std::int64_t NoisySteps{10};
    std::int32_t NoisyStep{3};
    std::int32_t Implausible{450};
};

// The findings' texts in English; a finding's Text is the template in the
// language of the RunTexts the watchdog is given.
inline constexpr const char* kStuckText =
    KORVALEN_TEXT("RunTexts", "stuck: loose probe, or readings replaced by the spike filter");
inline constexpr const char* kSpikeText = KORVALEN_TEXT("RunTexts", "spike");
inline constexpr const char* kNoisyText = KORVALEN_TEXT("RunTexts", "noisy");
inline constexpr const char* kImplausibleText = KORVALEN_TEXT("RunTexts", "implausible");

// One channel's findings, with the other probe's readings (empty when there
// is none) for the stuck rule; Channel set to `channel`, in order of second.
std::vector<RunWarning> WatchChannel(std::span<const std::int32_t> readings, std::span<const std::int32_t> other,
                                     int channel, const WatchdogSettings& settings = {}, const RunTexts& texts = {});

// Both channels' findings, ordered by second, channel 1 first at the same
// second.
std::vector<RunWarning> WatchProbes(const Profile& run, const WatchdogSettings& settings = {},
                                    const RunTexts& texts = {});

// Orders warnings by second, then channel, keeping the order of equals.
void SortWarnings(std::vector<RunWarning>& warnings);

}  // namespace core::analysis
