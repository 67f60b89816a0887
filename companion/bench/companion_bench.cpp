// The companion's pictures, timed (run by hand):
//   build/companion/bench/companion_bench
// Goals: a report of a 1000-reading run under 200 ms; a trend over 1000 runs
// (each run's statistics, the order, the summaries, the CSV and the PNG)
// under 2 s.
#include <benchmark/benchmark.h>

#include <QBuffer>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "qtshared/profile_report.h"
#include "qtshared/trend_chart.h"
#include "runsets/trend.h"

using namespace qtshared;

namespace {

using core::analysis::Profile;

// A reflow-shaped run of 1000 readings; `shift` moves it a little.
Profile ThousandReadings(int shift) {
    Profile run;
    run.StartDate = 39580 + shift;
    run.StartDateText = "2008-5-12";
    run.StartTimeText = "9:41:07";
    run.Count = 1000;
    for (int k = 1; k <= 1000; ++k) {
        const double t = 25 + 225 * std::sin(3.14159 * k / 1000.0) + shift % 7;
        run.Channel1.push_back(static_cast<std::int32_t>(t));
        run.Channel2.push_back(static_cast<std::int32_t>(t) - 6);
    }
    return run;
}

// The run checked against sac305, so the window is drawn too.
core::analysis::RunSummary Summary(const Profile& run) {
    static const core::analysis::ProcessWindow window = *core::analysis::BuiltInWindow("sac305");
    return core::analysis::SummariseRun(core::analysis::AnalyseProfile("run.txt", run, window.Settings), &window);
}

void BM_ReportOfThousandReadingRun(benchmark::State& bench) {
    const Profile run = ThousandReadings(0);
    const std::vector<core::analysis::NamedRun> runs{{"run.txt", run, Summary(run)}};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(qtshared::ProfileReportPdf(runs).Pdf.size());
    }
}
BENCHMARK(BM_ReportOfThousandReadingRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TrendOverThousandRuns(benchmark::State& bench) {
    std::vector<Profile> profiles;
    for (int i = 0; i < 1000; ++i) {
        profiles.push_back(ThousandReadings(i));
    }
    for (auto _ : bench) {
        std::vector<core::analysis::TrendRun> runs;
        runs.reserve(profiles.size());
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            const Profile& run = profiles[i];
            runs.push_back({"run" + std::to_string(i) + ".txt", run.StartDate + run.StartTime, run.StartDateText,
                            run.StartTimeText, Summary(run)});
        }
        const core::analysis::TrendTable table = core::analysis::BuildTrend(runs, 1);
        benchmark::DoNotOptimize(core::analysis::FormatTrendCsv(table).size());
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        qtshared::TrendImage(table).save(&png, "PNG");
        benchmark::DoNotOptimize(png.size());
    }
}
BENCHMARK(BM_TrendOverThousandRuns)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
