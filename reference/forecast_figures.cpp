/*
 * Replays the start of a saved run as if it were still being measured, then writes the outcome as
 * a text block or as JSON. ForecastAt cuts the run to the wanted readings, hands the cut copy to
 * AnalyseLive as unfinished, and analyses the expected run that comes back. FormatForecast and
 * ForecastJson read the resulting ForecastFigures and compute no statistics of their own, so
 * ForecastAt has to run first. A missing forecast travels as empty optionals, which become reasons
 * in the table and nulls in the JSON.
 */
#include "reference/forecast_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

// Works on a copy, leaving the caller's run whole. The min keeps resize from lengthening a channel
// with readings that were never taken: with a count of 120, a channel of 80 stays at 80 and one of
// 300 drops to 120.
Profile FirstReadings(const Profile& run, std::size_t count) {
    Profile part = run;
    part.Channel1.resize(std::min(count, part.Channel1.size()));
    part.Channel2.resize(std::min(count, part.Channel2.size()));
    // Has to follow the two resizes, as it counts the cut copy; the cap keeps the conversion to 32
    // bits in range.
    part.Count = static_cast<std::int32_t>(std::min<std::size_t>(ReadingCount(part), 0x7fffffff));
    return part;
}

// A figure's uncertainty for JSON: null when unknown or unbounded.
JsonValue Doubt(const LiveRow* row) {
    // JSON has no number for infinity, which UncertaintyOf returns when an edge of the band lacks
    // the figure, so that becomes null too. The pointer is tested first because Find returns null
    // for a statistic without a row.
    return row != nullptr && row->Uncertainty && std::isfinite(*row->Uncertainty) ? JsonValue(*row->Uncertainty)
                                                                                  : JsonValue();
}

JsonValue ChannelDoubt(const LiveSnapshot& live, int channel) {
    JsonObject doubts;
    for (const StatisticName& name : kStatisticNames) {
        // The probe difference belongs to neither channel: its row carries channel 0, and
        // ForecastJson writes its doubt beside the two channels.
        if (name.Of != Statistic::ProbeDifference) {
            doubts.emplace_back(std::string(name.Key), Doubt(live.Find(name.Of, channel)));
        }
    }
    return doubts;
}

JsonValue FitJson(const std::optional<ChannelForecast>& forecast) {
    if (!forecast || !forecast->Fit) {
        return JsonValue();
    }
    const ForecastFit& fit = *forecast->Fit;
    return JsonObject{{"shift", fit.Shift},
                      {"stretch", fit.Stretch},
                      {"offset", fit.Offset},
                      {"lag", fit.Lag},
                      {"residual", fit.Residual}};
}

// Text cells padded to their columns' widths, two spaces apart.
std::string Rows(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line = "  ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) {
                // Widths are display widths, not bytes, since a degree sign takes more bytes than
                // columns. A cell 4 wide in a column 10 wide is followed by 6 + 2 = 8 spaces; the
                // difference can't go below zero because the first pass made the column at least
                // as wide as this cell.
                line += std::string(widths[i] - DisplayWidth(row[i]) + 2, ' ');
            }
        }
        // An empty last cell, such as the window of an unchecked statistic, would otherwise leave
        // the padding before it at the line's end.
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace

ForecastFigures ForecastAt(const Profile& run, const Profile& reference, const ProcessWindow* window,
                           const LiveSettings& settings, std::int64_t readings, const RunTexts& texts) {
    // The max with 0 comes before the cast: a negative number cast to size_t would turn huge and
    // take the whole run instead of none.
    const std::size_t count = std::min<std::size_t>(ReadingCount(run), static_cast<std::size_t>(std::max<std::int64_t>(readings, 0)));
    const Profile part = FirstReadings(run, count);
    // The false marks the run as unfinished; AnalyseLive makes no forecast for a finished one.
    ForecastFigures figures{static_cast<std::int64_t>(count), AnalyseLive(part, &reference, window, settings, false, texts),
                            std::nullopt, std::nullopt};
    if (figures.Live.ExpectedRun) {
        const Limits& limits = window != nullptr ? window->Settings : settings.Statistics;
        figures.Expected = AnalyseProfile({}, *figures.Live.ExpectedRun, limits);
        if (window != nullptr) {
            figures.ExpectedCheck = CheckRun(*figures.Expected, *window, texts);
        }
    }
    return figures;
}

std::string FormatForecast(const ForecastFigures& figures, const std::string& reference, const LiveSettings& settings,
                           const RunTexts& texts) {
    std::string text = texts.ForecastHeading(figures.Readings, Visible(reference), settings) + "\n";
    const LiveSnapshot& live = figures.Live;
    text += "  " + live.Verdict + "\n";
    std::vector<std::vector<std::string>> fits;
    for (int channel = 1; channel <= 2; ++channel) {
        const auto& forecast = channel == 1 ? live.Forecast1 : live.Forecast2;
        if (forecast && forecast->Fit) {
            fits.push_back({texts.FitOf(channel), texts.FitFigures(*forecast->Fit)});
        }
    }
    // Without a fit on either channel the list is empty and Rows adds nothing, so the table
    // follows the verdict directly.
    text += Rows(fits);
    std::vector<std::vector<std::string>> rows{{texts.Word(RunWord::StatisticColumn), texts.Word(RunWord::ChannelColumn),
                                                texts.SoFarColumn(), texts.ExpectedColumn(),
                                                texts.Word(RunWord::WindowColumn)}};
    for (const LiveRow& row : live.Rows) {
        rows.push_back({texts.Label(row.Of), texts.Channel(row.Channel),
                        row.SoFar ? texts.Value(row.Of, *row.SoFar) : row.SoFarWhy,
                        row.Expected ? texts.Expected(row.Of, *row.Expected, row.Uncertainty) : row.ExpectedWhy,
                        row.Limits ? texts.RangeOf(*row.Limits, NameOf(row.Of).Unit) : std::string()});
    }
    return text + Rows(rows);
}

JsonValue ForecastJson(const ForecastFigures& figures, const std::string& file, const std::string& reference) {
    const LiveSnapshot& live = figures.Live;
    JsonValue expected;
    JsonValue uncertainty;
    if (figures.Expected) {
        const ProfileReport& report = *figures.Expected;
        expected = JsonObject{{"length", report.Channel1.Length},
                              {"channel1", ChannelJson(report.Channel1)},
                              {"channel2", report.Channel2 ? ChannelJson(*report.Channel2) : JsonValue()},
                              {"probe_difference", report.ProbeDifference}};
        uncertainty = JsonObject{{"channel1", ChannelDoubt(live, 1)},
                                 {"channel2", report.Channel2 ? ChannelDoubt(live, 2) : JsonValue()},
                                 {"probe_difference", Doubt(live.Find(Statistic::ProbeDifference, 0))}};
    }
    JsonObject object{{"file", file},
                      {"reference", reference},
                      {"readings", figures.Readings},
                      {"expected", std::move(expected)},
                      {"uncertainty", std::move(uncertainty)}};
    // Without a check the key is left out altogether, unlike "pwi" or "departed_since", which are
    // written as null.
    if (figures.ExpectedCheck) {
        object.emplace_back("check", CheckJson(*figures.ExpectedCheck));
    }
    object.emplace_back("pwi", live.Pwi ? JsonValue(*live.Pwi) : JsonValue());
    object.emplace_back("verdict", live.Verdict);
    object.emplace_back("fit", JsonObject{{"channel1", FitJson(live.Forecast1)}, {"channel2", FitJson(live.Forecast2)}});
    object.emplace_back("departed_since", live.Departed ? JsonValue(live.Departed->Since) : JsonValue());
    object.emplace_back("why", live.ExpectedRun || live.ForecastWhy.empty() ? JsonValue() : JsonValue(live.ForecastWhy));
    return object;
}

}  // namespace core::analysis
