// The live analysis of one new reading: statistics so far and expected,
// alignment, deviation, forecast, watchdog and early verdict over a run of
// up to 1000 readings against a 1000-reading reference, checked against
// sac305. Goal: a median under 1 ms per reading.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "reference/live_analysis.h"

namespace {

using core::analysis::Profile;

// A reflow-like curve of 1000 readings: up to a soak plateau, up to a peak,
// down again; `late` seconds behind and `warmer` degrees above, with a
// degree of wobble so nothing is perfectly flat.
Profile MakeRun(int late, int warmer) {
    Profile run;
    for (int k = 1; k <= 1000; ++k) {
        const int t = k - late;
        const double c = t <= 75 ? 25 + 2.0 * t : t <= 150 ? 175 : t <= 185 ? 175 + 2.0 * (t - 150)
                         : t <= 205 ? 245 : std::max(40.0, 245 - 2.5 * (t - 205));
        const auto reading = static_cast<std::int32_t>(c) + warmer + (k % 3 == 0 ? 1 : 0);
        run.Channel1.push_back(reading);
        run.Channel2.push_back(reading - 3);
    }
    run.Count = 1000;
    return run;
}

Profile FirstReadings(const Profile& profile, std::size_t count) {
    Profile part = profile;
    part.Channel1.resize(count);
    part.Channel2.resize(count);
    part.Count = static_cast<std::int32_t>(count);
    return part;
}

// The snapshot after reading N (the argument) of the run.
void BM_LiveOneReading(benchmark::State& state) {
    const Profile reference = MakeRun(0, 0);
    const Profile run = FirstReadings(MakeRun(12, 4), static_cast<std::size_t>(state.range(0)));
    const auto window = *core::analysis::BuiltInWindow("sac305");
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::analysis::AnalyseLive(run, &reference, &window, {}, false));
    }
}
BENCHMARK(BM_LiveOneReading)
    ->Arg(100)
    ->Arg(500)
    ->Arg(999)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A whole run of 1000 readings, one snapshot per reading (the readings
// appended as the station would), and the finished run's at the end.
void BM_LiveWholeRun(benchmark::State& state) {
    const Profile reference = MakeRun(0, 0);
    const Profile full = MakeRun(12, 4);
    const auto window = *core::analysis::BuiltInWindow("sac305");
    for (auto _ : state) {
        Profile run;
        for (std::size_t k = 0; k < 1000; ++k) {
            run.Channel1.push_back(full.Channel1[k]);
            run.Channel2.push_back(full.Channel2[k]);
            benchmark::DoNotOptimize(core::analysis::AnalyseLive(run, &reference, &window, {}, false));
        }
        benchmark::DoNotOptimize(core::analysis::AnalyseLive(run, &reference, &window, {}, true));
    }
}
BENCHMARK(BM_LiveWholeRun)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
