// The run analysis window's update for one new reading: the core's snapshot
// over a 1000-reading run and a 1000-reading reference with sac305, and the
// window showing it (table, verdict, warnings, chart), as after each drawn
// reading, and the same with the window repainted whole. Goal: median under
// 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>

#include "app/analysis_follower.h"

using namespace station;

namespace {

// A reflow-like curve: a ramp, a soak, a peak and the cooling.
std::int32_t Curve(int second, int offset) {
    const double t = second;
    double v = 25 + 1.5 * t;
    if (t > 83) v = 150 + 0.5 * (t - 83);
    if (t > 183) v = 200 + 1.2 * (t - 183);
    if (t > 223) v = 248 - 1.5 * (t - 223);
    return static_cast<std::int32_t>(std::lround(std::max(v, 30.0))) + offset;
}

// paint: the window also repainted whole after each update, as the screen
// would show it.
void AnalysisWindowUpdate(benchmark::State& state, bool paint) {
    core::RecorderState recorder;
    for (int k = 1; k <= core::kLastReading; ++k) {
        recorder.Channel1[static_cast<std::size_t>(k)] = Curve(k, 0);
        recorder.Channel2[static_cast<std::size_t>(k)] = Curve(k, -4);
    }
    AnalysisStart start;
    start.window = core::analysis::BuiltInWindow("sac305");
    start.state = &recorder;
    core::analysis::Profile reference;
    for (int k = 1; k <= core::kLastReading; ++k) {
        reference.Channel1.push_back(Curve(k + 3, 2));
        reference.Channel2.push_back(Curve(k + 3, -1));
    }
    reference.Count = core::kLastReading;
    start.reference = reference;
    LiveAnalysisFollower follower(start, {});
    follower.RunStarted();  // a run, not the wait before one
    follower.View()->show();
    recorder.PlottedCount = 900;
    follower.Update();
    QApplication::processEvents();
    for (auto _ : state) {
        // The next reading of a run near its end; back to 900 now and then.
        recorder.PlottedCount = recorder.PlottedCount >= 999 ? 900 : recorder.PlottedCount + 1;
        follower.Update();
        if (paint) {
            follower.View()->repaint();
        }
        benchmark::DoNotOptimize(follower.Snapshot().Verdict.data());
    }
}
void BM_AnalysisWindowUpdate(benchmark::State& state) { AnalysisWindowUpdate(state, false); }
void BM_AnalysisWindowUpdateAndPaint(benchmark::State& state) { AnalysisWindowUpdate(state, true); }
BENCHMARK(BM_AnalysisWindowUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AnalysisWindowUpdateAndPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
