// Statistics and CSV for 1000 profiles of 1000 readings, all in memory.
// Goal: the whole batch in well under a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "analysis/report.h"

namespace {

using core::analysis::Profile;

// A reflow-like run per profile, shifted a little from one to the next.
std::vector<Profile> MakeProfiles() {
    std::vector<Profile> profiles(1000);
    for (std::size_t p = 0; p < profiles.size(); ++p) {
        const auto shift = static_cast<std::int32_t>(p % 17);
        for (std::int32_t k = 1; k <= 1000; ++k) {
            const std::int32_t t = k <= 225 ? 25 + k : k <= 450 ? 475 - k : 25;
            profiles[p].Channel1.push_back(t + shift);
            profiles[p].Channel2.push_back(t - shift + 3);
        }
        profiles[p].Count = 1000;
    }
    return profiles;
}

void BM_StatisticsAndCsv1000x1000(benchmark::State& state) {
    const std::vector<Profile> profiles = MakeProfiles();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const Profile& profile : profiles) {
            const auto report = core::analysis::AnalyseProfile("run.txt", profile, {});
            bytes += core::analysis::FormatJson(report, profile).size();
            bytes += core::analysis::FormatCsv(profile).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_StatisticsAndCsv1000x1000)->Unit(benchmark::kMillisecond);

void BM_StatisticsOnly1000x1000(benchmark::State& state) {
    const std::vector<Profile> profiles = MakeProfiles();
    for (auto _ : state) {
        for (const Profile& profile : profiles) {
            benchmark::DoNotOptimize(core::analysis::AnalyseProfile("run.txt", profile, {}));
        }
    }
}
BENCHMARK(BM_StatisticsOnly1000x1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
