/*
 * Turns the readings of a run, finished or still going, into one LiveSnapshot. AnalyseLive drives
 * the work: it gathers the watchdog's warnings, compares with the reference and forecasts the
 * rest, summarises the readings so far and the expected run with its band, then joins these into
 * rows and picks the state and verdict. CompareRuns serves both AnalyseLive and
 * AnalyseFinishedRun, so the two give the same comparison. The snapshot is passed along by
 * reference and later steps read what earlier ones wrote there, so their order matters.
 */
#include "reference/live_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/report.h"
#include "analysis/run_summary.h"

namespace core::analysis {

namespace {

RunSummary Summary(const Profile& profile, const ProcessWindow* window, const Limits& settings,
                   const RunTexts& texts) {
    return SummariseRun(AnalyseProfile({}, profile, settings), window, texts);
}

// The comparison and, while running, the forecast. Returns the expected run
// while running, when there is one.
std::optional<RunForecast> CompareWithReference(const Profile& run, const Profile& reference,
                                            const LiveSettings& settings, bool finished, const RunTexts& texts,
                                            LiveSnapshot& snapshot) {
    // The alignment is copied out of the comparison because the deviations and the forecast below
    // need it. The comparison's warnings are appended to those already in the snapshot, and
    // AnalyseLive sorts the joined list afterwards.
    snapshot.Compared = CompareRuns(run, reference, settings, finished, texts);
    snapshot.Aligned = snapshot.Compared->Aligned;
    snapshot.AlignmentWhy = snapshot.Compared->AlignmentWhy;
    const auto& warnings = snapshot.Compared->Warnings;
    snapshot.Warnings.insert(snapshot.Warnings.end(), warnings.begin(), warnings.end());
    if (!snapshot.Aligned) {
        snapshot.ForecastWhy = texts.NoAlignment();
        return std::nullopt;
    }
    const Alignment& aligned = *snapshot.Aligned;
    const auto last = static_cast<std::int64_t>(ReadingCount(run));
    for (int channel = 1; channel <= 2; ++channel) {
        const auto own = ChannelReadings(run, channel);
        const auto theirs = ChannelReadings(reference, channel);
        if (!own.empty() && !theirs.empty()) {
            (channel == 1 ? snapshot.Deviation1 : snapshot.Deviation2) = DeviationAt(own, theirs, aligned, last);
        }
    }
    // A finished run leaves here with its comparison and deviations set and ForecastWhy still
    // empty.
    if (finished) {
        return std::nullopt;
    }
    const ForecastSettings forecastSettings{settings.ForecastReadings, settings.Forecast, settings.Tolerance.Tolerance};
    // ForecastRun is also given ForecastWhy and Departed to write to. AnalyseLive reads both for
    // the verdict, even when no forecast comes back.
    auto forecast = ForecastRun(run, reference, aligned, snapshot.ForecastWhy, forecastSettings, texts, &snapshot.Departed);
    if (!forecast) {
        return std::nullopt;
    }
    snapshot.Forecast1 = forecast->Channel1;
    snapshot.Forecast2 = forecast->Channel2;
    return forecast;
}

// The expected run's figures and those of its band's edges.
struct ExpectedSummaries {
    RunSummary Expected;
    std::optional<RunSummary> Upper;
    std::optional<RunSummary> Lower;
};

// How far a figure of the band's edges lies from the expected one; infinite
// when an edge has none.
std::optional<double> UncertaintyOf(const StatisticLine& expected, const ExpectedSummaries& summaries) {
    // Without a value to measure from, or without both edges, the doubt is unknown rather than
    // zero; RunningVerdict then lets the expected check decide.
    if (!expected.Value || !summaries.Upper || !summaries.Lower) {
        return std::nullopt;
    }
    double largest = 0;
    for (const RunSummary* edge : {&*summaries.Upper, &*summaries.Lower}) {
        const StatisticLine* line = edge->Find(expected.Of, expected.Channel);
        if (line == nullptr || !line->Value) {
            return std::numeric_limits<double>::infinity();
        }
        // The larger distance counts for both sides: with 245 expected and edges at 248 and 243
        // the distances are 3 and 2, and the result is 3. The absolute value is needed because the
        // upper curve need not give the higher figure.
        largest = std::max(largest, std::abs(*line->Value - *expected.Value));
    }
    return largest;
}

// The running verdict from the expected figures and their doubt: PASS when
// every checked band lies inside its window, FAIL when one lies wholly
// outside, otherwise either, named by the band across an edge with the
// largest share. Without the doubt (the earlier forecast) the expected
// check decides alone.
std::string RunningVerdict(const RunSummary& expected, const std::vector<LiveRow>& rows, const RunTexts& texts) {
    const LiveRow* across = nullptr;
    bool towardTop = false;
    for (const LiveRow& row : rows) {
        if (!row.Limits) {
            continue;
        }
        // The first checked row without a value or a doubt ends the loop and drops a crossing
        // found before it. A row wholly outside that came earlier has already returned FAIL.
        if (!row.Expected || !row.Uncertainty) {
            return texts.ExpectedVerdict(expected.Pwi, expected.Pass);
        }
        const double low = *row.Expected - *row.Uncertainty;
        const double high = *row.Expected + *row.Uncertainty;
        // Touching an edge is not outside, as the comparisons are strict. An infinite doubt
        // stretches the band without end both ways, so it never counts as wholly outside and is
        // taken as a crossing below.
        if (high < row.Limits->Low || low > row.Limits->High) {
            return texts.ExpectedVerdict(expected.Pwi, false);
        }
        // For a window of 230 to 250, 248 ± 4 spans 244 to 252 and crosses the top. A missing
        // share counts as 0, and on equal shares the earlier row stays.
        if ((low < row.Limits->Low || high > row.Limits->High) &&
            (across == nullptr || std::abs(row.Share.value_or(0)) > std::abs(across->Share.value_or(0)))) {
            across = &row;
            // A band across both edges is named by the half its expected value lies in: 238 ± 15
            // spans 223 to 253 around a window of 230 to 250, and 238 lies below the middle, 240,
            // so the bottom is named.
            towardTop = high > row.Limits->High &&
                        (low >= row.Limits->Low || *row.Expected >= (row.Limits->Low + row.Limits->High) / 2);
        }
    }
    if (across == nullptr) {
        return texts.ExpectedVerdict(expected.Pwi, true);
    }
    return texts.EitherVerdict(across->Of, across->Channel, *across->Expected, *across->Uncertainty, towardTop);
}

void FillRows(const RunSummary& soFar, const RunSummary* expected, const ExpectedSummaries* band,
              const std::string& expectedWhy, bool finished, const RunTexts& texts, LiveSnapshot& snapshot) {
    for (const StatisticLine& line : soFar.Lines) {
        LiveRow row{line.Of, line.Channel, line.Value, line.Why, std::nullopt, expectedWhy,
                    line.Limits, std::nullopt, std::nullopt, std::nullopt};
        // The line whose share and in or out the row shows: the final one for a finished run, the
        // expected one while running. With neither, both fields stay empty, so a figure still in
        // the making is not judged.
        const StatisticLine* judged = finished ? &line : nullptr;
        if (expected != nullptr) {
            if (const StatisticLine* e = expected->Find(line.Of, line.Channel)) {
                row.Expected = e->Value;
                row.ExpectedWhy = e->Why;
                if (band != nullptr) {
                    row.Uncertainty = UncertaintyOf(*e, *band);
                }
                judged = finished ? judged : e;
            } else {
                row.ExpectedWhy = texts.NotForecast();
            }
        }
        if (judged != nullptr && judged->Limits) {
            row.Share = judged->Share;
            row.In = judged->In;
        }
        snapshot.Rows.push_back(std::move(row));
    }
}

}  // namespace

ReferenceComparison CompareRuns(const Profile& run, const Profile& reference, const LiveSettings& settings,
                                bool finished, const RunTexts& texts) {
    ReferenceComparison compared;
    compared.Aligned = Align(run, reference, settings.AlignTemperature);
    if (!compared.Aligned) {
        const std::int32_t t = settings.AlignTemperature.value_or(0);
        // The reference is asked first, because its shortfall stands whatever the run still does.
        // After that, a finished run can no longer reach the temperature, while a running one may.
        compared.AlignmentWhy = !SecondReaching(ChannelReadings(reference, 1), t) ? texts.ReferenceNeverReaches(t)
                                : finished                                         ? texts.NeverReaches(t)
                                                                                   : texts.NotYetAt(t);
        return compared;
    }
    for (int channel = 1; channel <= 2; ++channel) {
        // The two calls below take their readings in different orders: AlignedDeviation the
        // reference's first, DeviationWarnings the run's first. Both lists have the same type, so
        // the compiler would not notice a swap.
        const auto own = ChannelReadings(run, channel);
        const auto theirs = ChannelReadings(reference, channel);
        if (own.empty() || theirs.empty()) {
            continue;
        }
        (channel == 1 ? compared.Channel1 : compared.Channel2) = AlignedDeviation(theirs, own, *compared.Aligned);
        const auto warnings = DeviationWarnings(own, theirs, *compared.Aligned, channel, settings.Tolerance, texts);
        compared.Warnings.insert(compared.Warnings.end(), warnings.begin(), warnings.end());
    }
    SortWarnings(compared.Warnings);
    return compared;
}

FinishedFigures AnalyseFinishedRun(const Profile& run, const Profile* reference, const LiveSettings& settings,
                                   const RunTexts& texts) {
    FinishedFigures figures;
    figures.Watchdog = WatchProbes(run, settings.Watchdog, texts);
    if (reference != nullptr) {
        figures.Reference = CompareRuns(run, *reference, settings, true, texts);
    }
    return figures;
}

// The pointer leads into Rows, so it holds no longer than the snapshot does, and adding rows can
// invalidate it.
const LiveRow* LiveSnapshot::Find(Statistic statistic, int channel) const {
    const auto found = std::find_if(Rows.begin(), Rows.end(), [&](const LiveRow& row) {
        return row.Of == statistic && row.Channel == channel;
    });
    return found == Rows.end() ? nullptr : &*found;
}

LiveSnapshot AnalyseLive(const Profile& run, const Profile* reference, const ProcessWindow* window,
                         const LiveSettings& settings, bool finished, const RunTexts& texts) {
    LiveSnapshot snapshot;
    const Limits& limits = window != nullptr ? window->Settings : settings.Statistics;
    snapshot.Warnings = WatchProbes(run, settings.Watchdog, texts);

    std::optional<RunForecast> forecast;
    if (reference != nullptr) {
        forecast = CompareWithReference(run, *reference, settings, finished, texts, snapshot);
        SortWarnings(snapshot.Warnings);
    }
    const RunSummary soFar = Summary(run, window, limits, texts);
    std::optional<ExpectedSummaries> band;
    if (forecast) {
        // The summary has to be made before forecast->Expected is moved into the snapshot below.
        // The edges are summarised as a pair or not at all, as UncertaintyOf needs both.
        band = ExpectedSummaries{Summary(forecast->Expected, window, limits, texts), std::nullopt, std::nullopt};
        if (forecast->Upper && forecast->Lower) {
            band->Upper = Summary(*forecast->Upper, window, limits, texts);
            band->Lower = Summary(*forecast->Lower, window, limits, texts);
        }
    }
    // Points into band, which has to stay unchanged until the verdict is made.
    const RunSummary* expected = band ? &band->Expected : nullptr;
    if (forecast) {
        snapshot.ExpectedRun = std::move(forecast->Expected);
    }
    // A finished run has no forecast, so with a reference its own summary is passed as the
    // expected one too, and the expected column repeats the final values.
    const bool finalAsExpected = finished && reference != nullptr;
    const std::string expectedWhy = reference == nullptr ? texts.NoReference() : snapshot.ForecastWhy;
    FillRows(soFar, expected != nullptr ? expected : finalAsExpected ? &soFar : nullptr, band ? &*band : nullptr,
             expectedWhy, finished, texts, snapshot);

    if (finished) {
        snapshot.State = window == nullptr ? LiveState::Finished : soFar.Pass ? LiveState::Pass : LiveState::Fail;
        snapshot.Pwi = soFar.Pwi;
        snapshot.Verdict =
            window == nullptr ? texts.Word(RunWord::Finished) : texts.FinalVerdict(soFar.Pwi, soFar.Pass);
        return snapshot;
    }
    snapshot.State = LiveState::Running;
    // This verdict stands without a window, or when there is no expected run to judge; the steps
    // below may replace it.
    snapshot.Verdict = snapshot.Departed ? texts.NoForecastVerdict(snapshot.ForecastWhy) : texts.Word(RunWord::Running);
    if (window == nullptr) {
        return snapshot;
    }
    if (expected != nullptr) {
        snapshot.Pwi = expected->Pwi;
        snapshot.Verdict = RunningVerdict(*expected, snapshot.Rows, texts);
    }
    // Comes last so that a statistic already out for good overrides the verdict drawn from the
    // forecast. The PWI of the expected run is kept beside it.
    snapshot.Early = FindEarlyFail(run, *window, texts);
    if (snapshot.Early) {
        snapshot.State = LiveState::Fail;
        snapshot.Verdict = snapshot.Early->Text;
    }
    return snapshot;
}

}  // namespace core::analysis
