// Statistics, CSV and process-window checks for 1000 profiles of 1000
// readings: in memory, and from 1000 real history files read through
// LoadProfile. Goal: the whole batch in well under a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/check.h"
#include "analysis/load_profile.h"
#include "analysis/process_window.h"
#include "analysis/report.h"
#include "history/history_file.h"
#include "history/open_save.h"
#include "testsupport/temp_folder.h"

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
            bytes += core::analysis::FormatTable(report, profile).size();
            bytes += core::analysis::FormatCsv(profile).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_StatisticsAndCsv1000x1000)->Unit(benchmark::kMillisecond);

// What `korvalen-history --check sac305` does per run after reading it: the
// statistics with the window's settings, the check, its table and its JSON
// tree.
std::size_t CheckOne(const std::string& name, const Profile& profile, const core::analysis::ProcessWindow& window) {
    const auto report = core::analysis::AnalyseProfile(name, profile, window.Settings);
    const auto check = core::analysis::CheckRun(report, window);
    const auto tree = core::analysis::CheckJson(check);
    return core::analysis::FormatCheck(check).size() + (check.Pass ? 1 : 0) + (tree.As<core::analysis::JsonObject>() ? 1 : 0);
}

void BM_Check1000x1000(benchmark::State& state) {
    const std::vector<Profile> profiles = MakeProfiles();
    const auto window = *core::analysis::BuiltInWindow("sac305");
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const Profile& profile : profiles) {
            bytes += CheckOne("run.txt", profile, window);
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Check1000x1000)->Unit(benchmark::kMillisecond);

void BM_StatisticsOnly1000x1000(benchmark::State& state) {
    const std::vector<Profile> profiles = MakeProfiles();
    for (auto _ : state) {
        for (const Profile& profile : profiles) {
            benchmark::DoNotOptimize(core::analysis::AnalyseProfile("run.txt", profile, {}));
        }
    }
}
BENCHMARK(BM_StatisticsOnly1000x1000)->Unit(benchmark::kMillisecond);

// The dates and times of these files are ASCII, which the GBK conversion
// passes on as it is.
class AsciiText : public core::FileText {
public:
    std::string ToFile(const std::string& utf8) override { return utf8; }
    std::string FromFile(const std::string& bytes) override { return bytes; }
};

// 1000 history files of 1000 readings, saved by the station's Save into a
// temporary folder that goes again with the fixture.
class HistoryFiles {
public:
    HistoryFiles() : folder_(testsupport::MakeTempFolder("korvalen-analysis-bench")) {
        core::HeldProfile held{true};
        for (const Profile& profile : MakeProfiles()) {
            Paths.push_back((folder_ / ("run" + std::to_string(Paths.size()) + ".txt")).string());
            core::SaveHistory(core::analysis::OpenedState(profile), held, Format, Text, Paths.back());
        }
    }
    ~HistoryFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    HistoryFiles(const HistoryFiles&) = delete;
    HistoryFiles& operator=(const HistoryFiles&) = delete;

    std::string Csv(std::size_t i) const { return (folder_ / ("run" + std::to_string(i) + ".csv")).string(); }

    std::vector<std::string> Paths;
    core::DateTimeFormat Format;
    AsciiText Text;

private:
    std::filesystem::path folder_;
};

// What `korvalen-history --json` and `--csv` do per file, minus the process:
// read, statistics, JSON and CSV text; with writeCsv also each CSV file
// written as Save writes.
void ReadStatisticsAndCsv(benchmark::State& state, bool writeCsv) {
    HistoryFiles files;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < files.Paths.size(); ++i) {
            const Profile profile = core::analysis::LoadProfile(files.Paths[i], files.Format, files.Text);
            const auto report = core::analysis::AnalyseProfile(files.Paths[i], profile, {});
            bytes += core::analysis::FormatTable(report, profile).size();
            const std::string csv = core::analysis::FormatCsv(profile);
            bytes += csv.size();
            if (writeCsv) {
                core::ReplaceFile(files.Csv(i), csv);
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}

// The check of 1000 saved runs, each read from its file.
void BM_FilesReadAndCheck1000x1000(benchmark::State& state) {
    HistoryFiles files;
    const auto window = *core::analysis::BuiltInWindow("sac305");
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::string& path : files.Paths) {
            bytes += CheckOne(path, core::analysis::LoadProfile(path, files.Format, files.Text), window);
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_FilesReadAndCheck1000x1000)->Unit(benchmark::kMillisecond);

void BM_FilesReadStatisticsAndCsv1000x1000(benchmark::State& state) { ReadStatisticsAndCsv(state, false); }
BENCHMARK(BM_FilesReadStatisticsAndCsv1000x1000)->Unit(benchmark::kMillisecond);

void BM_FilesReadStatisticsAndCsvWritten1000x1000(benchmark::State& state) { ReadStatisticsAndCsv(state, true); }
BENCHMARK(BM_FilesReadStatisticsAndCsvWritten1000x1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
