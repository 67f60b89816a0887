// The trend with its rules, timed (run by hand):
//   build/runsets/bench/runsets_bench
// Goal: a product's trend over its last 1000 runs, from their kept figures
// (as the run browser's list holds them), with the Western Electric rules on
// every statistic against a baseline, the rules' lines as text and JSON and
// the CSV, under 100 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/process_window.h"
#include "runsets/trend.h"

namespace {

using core::analysis::RunSummary;
using core::analysis::Statistic;
using core::analysis::StatisticLine;
using core::analysis::TrendRun;

// A checked run's kept figures: steady noise around the line's values, and
// a drift in the last fifth, so the rules find points to flag.
RunSummary Figures(int i, const core::analysis::ProcessWindow& window) {
    const double noise = std::sin(i * 12.9898) * 43758.5453;
    const double wobble = noise - std::floor(noise) - 0.5;  // -0.5 … 0.5
    const double drift = i > 800 ? (i - 800) * 0.02 : 0.0;
    RunSummary summary;
    const auto line = [&](Statistic statistic, double value) {
        StatisticLine l;
        l.Of = statistic;
        l.Channel = 1;
        l.Value = value;
        summary.Lines.push_back(l);
    };
    line(Statistic::Peak, 242 + 3 * wobble + drift);
    line(Statistic::TimeAboveLiquidus, 60 + 8 * wobble);
    line(Statistic::PreheatTime, 90 + 10 * wobble);
    line(Statistic::MaxRise, 2.0 + 0.3 * wobble);
    line(Statistic::MaxFall, -2.5 + 0.4 * wobble + drift / 10);
    summary.Window = window;
    summary.Pwi = 55 + 20 * wobble + drift;
    summary.Pass = true;
    return summary;
}

void BM_TrendWithRulesOverThousandRuns(benchmark::State& bench) {
    const core::analysis::ProcessWindow window = *core::analysis::BuiltInWindow("sac305");
    std::vector<TrendRun> runs;
    for (int i = 0; i < 1000; ++i) {
        runs.push_back({"line-3/run" + std::to_string(i) + ".txt", 39580.0 + i * 0.01, "2008-5-12", "9:41:07",
                        Figures(i, window)});
    }
    std::size_t flagged = 0;
    for (auto _ : bench) {
        const core::analysis::TrendTable table = core::analysis::BuildTrend(runs, 1, {}, 100);
        benchmark::DoNotOptimize(core::analysis::FormatTrendCsv(table).size());
        benchmark::DoNotOptimize(core::analysis::FormatTrendRules(table).size());
        benchmark::DoNotOptimize(core::analysis::TrendRulesJson(table).size());
        flagged = 0;
        for (const auto& column : table.Columns) {
            for (const auto rules : column.Rules) {
                flagged += rules != 0 ? 1 : 0;
            }
        }
    }
    bench.counters["flagged"] = static_cast<double>(flagged);
}
BENCHMARK(BM_TrendWithRulesOverThousandRuns)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
