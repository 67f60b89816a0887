// How well the live forecast foretells a run, measured on the simulated
// corpus (sim/oven.h): each board of the corpus is forecast from the nominal
// reference at four moments of its own run and the expected figures are
// set against the board's final ones, for the earlier forecast (shift and
// offset) and the fitted one side by side.
//
//   forecast_bench [BOARDS]     (default 500 boards, seeds 1 .. BOARDS)
//
// The moments, on channel 1: the end of the preheat (first at 150 °C), the
// middle of the soak (halfway in time from 150 °C to 200 °C), the end of the
// soak (first at 200 °C) and halfway up the final ramp (first at the
// temperature halfway from 200 °C to the reference's peak). Per moment and
// method: for channel 1's peak, time above liquidus, preheat time, max rise
// and max fall, the share of boards whose expected figure lies within the
// goal of the final one, the 95th percentile of the error, the share whose
// stated uncertainty covers the final figure and the median uncertainty;
// how often the expected verdict is the final one, over the boards whose
// final PWI is not within 95 to 105 % (an undecided "PASS or FAIL" counts
// as a miss, and is counted apart, as are the decided verdicts that turn
// out wrong), and the boards without a forecast.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/tests/live_curves.h"
#include "reference/live_analysis.h"
#include "reference/tests/simulated_runs.h"
#include "sim/oven.h"

namespace {

using core::analysis::AnalyseLive;
using core::analysis::ForecastMethod;
using core::analysis::LiveSettings;
using core::analysis::LiveSnapshot;
using core::analysis::Profile;
using core::analysis::Statistic;
using live_test::FirstReadings;
using simulated_test::ProfileOf;

std::size_t Reaching(const Profile& run, double temperature) {
    for (std::size_t i = 0; i < run.Channel1.size(); ++i) {
        if (run.Channel1[i] >= temperature) {
            return i + 1;
        }
    }
    return run.Channel1.size();
}

struct Figure {
    Statistic Of;
    const char* Name;
    double Goal;  // the error allowed
};

constexpr Figure kFigures[] = {{Statistic::Peak, "peak", 2},
                               {Statistic::TimeAboveLiquidus, "time above liquidus", 4},
                               {Statistic::PreheatTime, "preheat time", 4},
                               {Statistic::MaxRise, "max rise", 0.25},
                               {Statistic::MaxFall, "max fall", 0.25}};
constexpr int kFigureCount = static_cast<int>(sizeof(kFigures) / sizeof(kFigures[0]));
constexpr const char* kMoments[] = {"end of preheat", "mid-soak", "end of soak", "halfway up the final ramp"};
constexpr int kMomentCount = 4;

struct Tally {
    std::vector<double> Errors[kFigureCount];
    std::vector<double> Uncertainties[kFigureCount];
    int Covered[kFigureCount]{};
    int Judged{};     // boards whose final PWI is clear of 95 to 105 %
    int Agree{};
    int Undecided{};
    int Wrong{};  // decided, and not the final verdict
    int NoForecast{};
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
    return values[std::min(k, values.size() - 1)];
}

// The expected verdict of a running snapshot: 1 PASS, 0 FAIL, -1 undecided
// or none.
int Expected(const LiveSnapshot& live) {
    if (live.Early) {
        return 0;
    }
    if (live.Verdict.find("expected PASS") != std::string::npos) {
        return 1;
    }
    if (live.Verdict.find("expected FAIL") != std::string::npos) {
        return 0;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int boards = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const Profile reference = ProfileOf(sim::NominalReference());
    const auto window = *core::analysis::BuiltInWindow("sac305");
    const LiveSnapshot gold = AnalyseLive(reference, nullptr, &window, {}, true);
    const double referencePeak = *std::max_element(reference.Channel1.begin(), reference.Channel1.end());
    std::printf("reference: %zu readings, %s\n", reference.Channel1.size(), gold.Verdict.c_str());

    const ForecastMethod methods[] = {ForecastMethod::ShiftAndOffset, ForecastMethod::FitWithoutLag, ForecastMethod::Fit};
    const char* const names[] = {"shift+offset", "fit without lag", "fit"};
    constexpr int kMethods = 3;
    Tally tallies[kMethods][kMomentCount];
    int passes = 0;
    for (int seed = 1; seed <= boards; ++seed) {
        const Profile run = ProfileOf(sim::SimulatedBoard(static_cast<std::uint64_t>(seed)));
        const LiveSnapshot final = AnalyseLive(run, nullptr, &window, {}, true);
        const bool pass = final.State == core::analysis::LiveState::Pass;
        passes += pass ? 1 : 0;
        const bool clear = !final.Pwi || *final.Pwi < 95 || *final.Pwi > 105;
        const std::size_t at150 = Reaching(run, 150);
        const std::size_t at200 = Reaching(run, 200);
        const std::size_t moments[kMomentCount] = {at150, (at150 + at200) / 2, at200,
                                                   Reaching(run, (200 + referencePeak) / 2)};
        for (int m = 0; m < kMethods; ++m) {
            LiveSettings settings;
            settings.Forecast = methods[m];
            for (int k = 0; k < kMomentCount; ++k) {
                Tally& tally = tallies[m][k];
                const LiveSnapshot live = AnalyseLive(FirstReadings(run, moments[k]), &reference, &window, settings, false);
                if (!live.Forecast1) {
                    ++tally.NoForecast;
                }
                if (clear) {
                    ++tally.Judged;
                    const int expected = Expected(live);
                    tally.Agree += expected == (pass ? 1 : 0) ? 1 : 0;
                    tally.Undecided += expected < 0 ? 1 : 0;
                    tally.Wrong += expected >= 0 && expected != (pass ? 1 : 0) ? 1 : 0;
                }
                for (int f = 0; f < kFigureCount; ++f) {
                    const auto* row = live.Find(kFigures[f].Of, 1);
                    const auto* done = final.Find(kFigures[f].Of, 1);
                    if (row == nullptr || done == nullptr || !row->Expected || !done->SoFar) {
                        continue;
                    }
                    const double error = std::abs(*row->Expected - *done->SoFar);
                    tally.Errors[f].push_back(error);
                    if (row->Uncertainty) {
                        // As the window states it: rounded up to the figure's last digit.
                        const double step = kFigures[f].Of == Statistic::MaxRise || kFigures[f].Of == Statistic::MaxFall ? 0.01 : 1;
                        const double stated = std::ceil(*row->Uncertainty / step - 1e-9) * step;
                        tally.Uncertainties[f].push_back(stated);
                        tally.Covered[f] += error <= stated + 1e-9 ? 1 : 0;
                    }
                }
            }
        }
    }
    std::printf("%d boards, %d pass sac305 at the end\n\n", boards, passes);
    for (int k = 0; k < kMomentCount; ++k) {
        std::printf("== %s ==\n", kMoments[k]);
        std::printf("  %-22s %-16s %9s %9s %9s %9s\n", "figure (channel 1)", "method", "in goal", "p95 err", "covered",
                    "median ±");
        for (int f = 0; f < kFigureCount; ++f) {
            for (int m = 0; m < kMethods; ++m) {
                const Tally& t = tallies[m][k];
                const auto n = static_cast<double>(t.Errors[f].size());
                const double within = static_cast<double>(std::count_if(t.Errors[f].begin(), t.Errors[f].end(),
                    [&](double e) { return e <= kFigures[f].Goal + 1e-9; }));
                char goal[32];
                std::snprintf(goal, sizeof goal, "%s (±%g)", kFigures[f].Name, kFigures[f].Goal);
                char covered[16] = "-";
                char median[16] = "-";
                if (!t.Uncertainties[f].empty()) {
                    std::snprintf(covered, sizeof covered, "%.1f %%", 100.0 * t.Covered[f] / static_cast<double>(t.Uncertainties[f].size()));
                    std::snprintf(median, sizeof median, "%.2f", 0.0 + Percentile(t.Uncertainties[f], 0.5));
                }
                std::printf("  %-22s %-16s %7.1f %% %9.2f %9s %9s\n", m == 0 ? goal : "",
                            names[m], n > 0 ? 100.0 * within / n : NAN,
                            Percentile(t.Errors[f], 0.95), covered, median);
            }
        }
        for (int m = 0; m < kMethods; ++m) {
            const Tally& t = tallies[m][k];
            std::printf("  verdict %-15s agrees %5.1f %% of %d clear boards (%d undecided, %d wrong), no forecast %d\n",
                        names[m], t.Judged > 0 ? 100.0 * t.Agree / t.Judged : NAN, t.Judged, t.Undecided, t.Wrong,
                        t.NoForecast);
        }
        std::printf("\n");
    }
    return 0;
}
