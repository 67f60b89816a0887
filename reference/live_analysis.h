// A run analysed while it happens, and the same analysis of a finished run:
// one call over the readings so far, an optional reference run and an
// optional process window gives everything the analysis window shows.
//
// - Rows: every statistic of the check for each probe (see run_summary.h):
//   its value over the readings so far, or why there is none; its expected
//   value, that of the expected run (forecast.h), with its uncertainty, or
//   why there is none; with
//   a window, the limits, and the share and in or out of the expected value
//   while the run goes on (none without a forecast), of the final value once
//   it has ended. A finished run is not forecast: its expected value is its
//   final one when there is a reference.
// - Verdict: while running, a statistic already out for good (see
//   early_verdict.h) gives "FAIL at 231 s: peak 253 °C above 230 to 250 °C";
//   otherwise, with a run that departs from the reference's shape (forecast.h),
//   "Running: no forecast, the run departs from the reference since 103 s";
//   otherwise, with a window and a forecast, "Running: expected PASS, PWI
//   64 %" when every checked statistic's expected value and its uncertainty
//   lie inside the window, "Running: expected FAIL, PWI 190 %" when one
//   lies wholly outside, else "Running: PASS or FAIL, peak 248 ± 4 °C near
//   the top" for the statistic whose band crosses an edge with the largest
//   share; otherwise "Running". Once finished, with a window,
//   "PASS, PWI 64 %" or "FAIL, PWI 123 %" ("PWI n/a" when a checked
//   statistic cannot be computed); without a window, "Finished". The PWI is
//   written as the check writes it (PercentText).
// - Warnings: the probe watchdog's findings (watchdog.h) and, with a
//   reference, each probe's deviation warnings (alignment.h), by second.
// - With a reference: the alignment (or why there is none yet), the forecast
//   curve of each probe, and each probe's deviation at the last reading.
//
// No clock, no state: the same readings give the same snapshot. One call
// over a 1000-reading run and a 1000-reading reference takes well under a
// millisecond (see bench/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "analysis/run_texts.h"
#include "reference/alignment.h"
#include "reference/deviation.h"
#include "reference/early_verdict.h"
#include "reference/forecast.h"
#include "reference/watchdog.h"

namespace core::analysis {

struct LiveSettings {
    std::optional<std::int32_t> AlignTemperature{100};  // none: compare by seconds from the start
    ToleranceSettings Tolerance;
    std::int64_t ForecastReadings{10};
    ForecastMethod Forecast{ForecastMethod::Fit};
    WatchdogSettings Watchdog;
    Limits Statistics;  // the statistics' settings without a window; a window brings its own
};

// A run against its reference, over all the readings it holds: the
// alignment (or why there is none: the reference never reaches the
// temperature; a run still going is not yet at it, a finished one never
// reaches it), each probe's deviation over the aligned seconds
// (deviation.h: the largest with its sign and second, the RMS), the
// tolerance warnings of both probes by second.
struct ReferenceComparison {
    std::optional<Alignment> Aligned;
    std::string AlignmentWhy;                // without an alignment
    std::optional<ProbeDeviation> Channel1;  // none without an alignment or a second in common
    std::optional<ProbeDeviation> Channel2;  // also none when either run lacks channel 2
    std::vector<RunWarning> Warnings;
    const std::optional<ProbeDeviation>& Of(int channel) const { return channel == 2 ? Channel2 : Channel1; }
};

ReferenceComparison CompareRuns(const Profile& run, const Profile& reference, const LiveSettings& settings,
                                bool finished, const RunTexts& texts = {});

// What a finished run shows beside its statistics, the same figures as
// AnalyseLive(..., finished = true): the watchdog's findings and, with a
// reference, the comparison with it. The companion's table, JSON, report
// and overlay read these.
struct FinishedFigures {
    std::vector<RunWarning> Watchdog;
    std::optional<ReferenceComparison> Reference;
};

FinishedFigures AnalyseFinishedRun(const Profile& run, const Profile* reference, const LiveSettings& settings,
                                   const RunTexts& texts = {});

enum class LiveState { Running, Pass, Fail, Finished };

struct LiveRow {
    Statistic Of{};
    int Channel{1};  // 0 for the probe difference
    std::optional<double> SoFar;
    std::string SoFarWhy;
    std::optional<double> Expected;
    std::string ExpectedWhy;
    std::optional<Range> Limits;  // when the window checks it
    std::optional<double> Share;  // percent, signed
    std::optional<bool> In;
    // How far the final value may lie from the expected one either way
    // (forecast.h); infinite when an edge of the band has no value.
    std::optional<double> Uncertainty;
    bool operator==(const LiveRow&) const = default;
};

struct LiveSnapshot {
    std::vector<LiveRow> Rows;
    LiveState State{LiveState::Running};
    std::string Verdict;
    std::optional<double> Pwi;        // the expected run's while running, the final one once finished
    std::optional<EarlyFail> Early;   // only while running
    std::vector<RunWarning> Warnings;
    std::optional<Alignment> Aligned;
    std::string AlignmentWhy;         // with a reference and no alignment
    std::optional<ReferenceComparison> Compared;  // with a reference
    std::optional<ChannelForecast> Forecast1;
    std::optional<ChannelForecast> Forecast2;
    std::string ForecastWhy;          // while running with a reference and no forecast
    std::optional<Departure> Departed;  // a running run that has left the reference's shape
    std::optional<Profile> ExpectedRun;  // while forecast: the readings taken, then the forecast
    std::optional<std::int64_t> Deviation1;  // at the last reading
    std::optional<std::int64_t> Deviation2;
    // The row of a statistic and channel, or null.
    const LiveRow* Find(Statistic statistic, int channel) const;
};

// Its texts (verdict, reasons, warnings) in the language of `texts`.
LiveSnapshot AnalyseLive(const Profile& run, const Profile* reference, const ProcessWindow* window,
                         const LiveSettings& settings, bool finished, const RunTexts& texts = {});

}  // namespace core::analysis
