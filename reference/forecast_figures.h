// What the station would have shown after the first N readings of a saved
// run against its reference: the live analysis of those readings
// (live_analysis.h), with the expected run's statistics and check, as the
// companion's table and JSON write them (`korvalen-history --forecast-at`).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/check.h"
#include "analysis/json_value.h"
#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "analysis/report.h"
#include "analysis/run_texts.h"
#include "reference/live_analysis.h"

namespace core::analysis {

struct ForecastFigures {
    std::int64_t Readings{};  // the readings analysed: N, or all the run holds when fewer
    LiveSnapshot Live;        // running
    // With a forecast: the expected run's statistics, and its check with a
    // window.
    std::optional<ProfileReport> Expected;
    std::optional<RunCheck> ExpectedCheck;
};

// The snapshot after min(N, the run's readings) readings, the run still
// going; the statistics' settings are the window's, else
// `settings.Statistics`.
ForecastFigures ForecastAt(const Profile& run, const Profile& reference, const ProcessWindow* window,
                           const LiveSettings& settings, std::int64_t readings, const RunTexts& texts = {});

// The table's block after a run's name:
//   after 120 readings, against the reference gold.txt (aligned at 100 °C, tolerance 10 °C)
//     Running: expected PASS, PWI 64 %
//     fit of channel 1  shift -20.1 s, stretch 1.002, offset 0.3 °C, lag 1.00, residual 0.4 °C
//     statistic            channel  so far   expected     window
//     peak                 1        181 °C   245 ± 3 °C   230 to 250 °C
//     …
std::string FormatForecast(const ForecastFigures& figures, const std::string& reference, const LiveSettings& settings,
                           const RunTexts& texts = {});

// {"file", "reference", "readings", "expected" (shaped as a run's own
// figures: "length", "channel1", "channel2", "probe_difference"; null
// without a forecast), "uncertainty" (the same statistics' keys per channel,
// null where unknown), "check" (the expected check, with a window), "pwi",
// "verdict", "fit" ("channel1", "channel2": shift, stretch, offset, lag,
// residual), "departed_since", "why" (why there is no forecast)}.
JsonValue ForecastJson(const ForecastFigures& figures, const std::string& file, const std::string& reference);

}  // namespace core::analysis
