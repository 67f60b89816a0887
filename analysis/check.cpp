/*
 * Judges one run's statistics against a process window and words the result. CheckRun picks a
 * figure for each limit, Line compares it with the limits, and the finished lines give the pass,
 * the worst line and the PWI. A statistic that can't be computed travels along as an empty value
 * with its reason, so it stays in the result as a failed line instead of dropping out. FormatCheck
 * and CheckJson then read the same finished RunCheck.
 */
#include "analysis/check.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "state/errors.h"

namespace core::analysis {

namespace {

// A statistic's value, or why there is none.
struct Figure {
    std::optional<double> Value;
    std::string Why;
};

Figure Known(double value) { return {value, {}}; }
Figure Unknown(std::string why) { return {std::nullopt, std::move(why)}; }

// The test for an empty channel has to stay first: the peak below is dereferenced without a test
// of its own. The settings serve only to word the reasons, as the figures were computed before.
Figure ChannelFigure(Statistic statistic, const ChannelStatistics& s, const Limits& settings, const RunTexts& texts) {
    if (s.Length == 0) {
        return Unknown(texts.NoReadings());
    }
    switch (statistic) {
        case Statistic::PreheatTime:
            return s.PreheatSeconds ? Known(static_cast<double>(*s.PreheatSeconds))
                                    : Unknown(texts.NeverReaches(settings.SoakHigh));
        case Statistic::TimeAboveLiquidus: return Known(static_cast<double>(s.SecondsAboveLiquidus));
        case Statistic::Peak: return Known(s.PeakReading->Temperature);
        case Statistic::MaxRise:
        case Statistic::MaxFall:
            if (!s.Slope) {
                return Unknown(texts.NoSlope(settings.Window));
            }
            return Known(statistic == Statistic::MaxRise ? s.Slope->MaxRise : s.Slope->MaxFall);
        // A figure of the whole run has no value for a single channel; CheckRun sends it to
        // ProbeDifference instead, so this answer is only a fallback.
        case Statistic::ProbeDifference: break;
    }
    return Unknown(texts.NotOneChannel());
}

Figure ProbeDifference(const ProfileReport& report, const RunTexts& texts) {
    if (!report.Channel2) {
        return Unknown(texts.NoChannel2());
    }
    return report.ProbeDifference ? Known(static_cast<double>(*report.ProbeDifference)) : Unknown(texts.NoReadings());
}

// Without a value the line keeps an empty share and stays out, which is what makes the run fail
// and leaves the PWI empty.
CheckLine Line(const WindowLimit& limit, int channel, Figure figure) {
    CheckLine line{limit.Of, channel, limit.Limits, figure.Value, std::nullopt, false, std::move(figure.Why)};
    if (line.Value) {
        line.In = line.Limits.Low <= *line.Value && *line.Value <= line.Limits.High;
        // A value within the limits uses at most the whole window, whatever
        // the share's rounding (1.8 against 0.5 to 1.8 gives 100.00000000000001).
        const double share = WindowShare(*line.Value, line.Limits);
        // Only a value that is in gets clamped. One that is out keeps its full share, so the table
        // and the PWI show how far out it is.
        line.Share = line.In ? std::clamp(share, -100.0, 100.0) : share;
    }
    return line;
}

// How bad a line is: a missing value is worse than any share.
double Badness(const CheckLine& line) { return line.Share ? std::abs(*line.Share) : HUGE_VAL; }

}  // namespace

std::string StatisticValueText(Statistic statistic, double value) { return RunTexts().Value(statistic, value); }

std::string PercentText(double share, bool sign) { return RunTexts().Share(share, sign); }

// High must lie above Low, since half the range is the divisor. With limits 235 to 250 the centre
// is 242.5 and the half 7.5, so 247 gives 60 and 236.5 gives -80.
double WindowShare(double value, const Range& range) {
    const double centre = (range.Low + range.High) / 2;
    const double half = (range.High - range.Low) / 2;
    return 100 * (value - centre) / half;
}

RunCheck CheckRun(const ProfileReport& report, const ProcessWindow& window, const RunTexts& texts) {
    RunCheck check;
    check.Window = window.Name;
    for (const WindowLimit& limit : window.Checks) {
        // The difference needs both channels, so it makes one line under channel 0 and not a line
        // per channel.
        if (limit.Of == Statistic::ProbeDifference) {
            check.Lines.push_back(Line(limit, 0, ProbeDifference(report, texts)));
            continue;
        }
        check.Lines.push_back(Line(limit, 1, ChannelFigure(limit.Of, report.Channel1, window.Settings, texts)));
        if (report.Channel2) {
            check.Lines.push_back(Line(limit, 2, ChannelFigure(limit.Of, *report.Channel2, window.Settings, texts)));
        }
    }
    // With no lines at all this is true: a window without checks passes, with an empty PWI and
    // Worst left at 0.
    check.Pass = std::all_of(check.Lines.begin(), check.Lines.end(), [](const CheckLine& line) { return line.In; });
    // The first of equal lines wins. Shares of 40, -80 and 80 give the second line as the worst
    // and a PWI of 80.
    const auto worst = std::max_element(check.Lines.begin(), check.Lines.end(),
                                        [](const CheckLine& a, const CheckLine& b) { return Badness(a) < Badness(b); });
    if (worst != check.Lines.end()) {
        check.Worst = static_cast<std::size_t>(worst - check.Lines.begin());
        // Missing values rank above every finite share, so looking at the worst line alone tells
        // whether one is missing; then the PWI stays empty.
        if (worst->Share) {
            check.Pwi = std::abs(*worst->Share);
        }
    }
    return check;
}

// Works in two passes: all cells are made into text first, then padded, because a column's width
// is known only after its last row.
std::string FormatCheck(const RunCheck& check, const RunTexts& texts) {
    struct Row {
        std::string Cells[5];
        std::string Rest;
    };
    // The headings are the first row, so they count towards the column widths like any other cell.
    std::vector<Row> rows{{{texts.Word(RunWord::StatisticColumn), texts.Word(RunWord::ChannelColumn),
                            texts.Word(RunWord::ValueColumn), texts.Word(RunWord::WindowColumn),
                            texts.Word(RunWord::ShareColumn)},
                           {}}};
    for (std::size_t i = 0; i < check.Lines.size(); ++i) {
        const CheckLine& line = check.Lines[i];
        const std::string verdict = texts.InOrOut(line.In, line.Why);
        rows.push_back({{texts.Label(line.Of), texts.Channel(line.Channel),
                         line.Value ? texts.Value(line.Of, *line.Value) : texts.Word(RunWord::NotAvailable),
                         texts.RangeOf(line.Limits, NameOf(line.Of).Unit),
                         line.Share ? texts.Share(*line.Share, true) : ""},
                        i == check.Worst ? texts.Worst(verdict) : verdict});
    }
    // Widths come from DisplayWidth and not from the byte count, as "°" takes two bytes in UTF-8.
    // Each is the largest of its column, so the unsigned subtraction for the padding can't wrap.
    std::size_t widths[5] = {};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < 5; ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(row.Cells[c]));
        }
    }
    // Only the printed name goes through Visible; CheckJson hands on the name as it is.
    std::string text = "  " + texts.CheckAgainst(Visible(check.Window)) + "\n";
    for (const Row& row : rows) {
        std::string line = " ";
        for (std::size_t c = 0; c < 5; ++c) {
            // Numbers stand right in their columns, names left.
            const std::string padding(widths[c] - DisplayWidth(row.Cells[c]), ' ');
            const bool number = c == 2 || c == 4;
            line += " " + (number ? padding + row.Cells[c] : row.Cells[c] + padding) + " ";
        }
        line += " " + row.Rest;
        // A row with nothing after its cells, such as the headings, would otherwise end in
        // padding.
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += line + "\n";
    }
    text += "  " + texts.CheckVerdict(check.Pwi, check.Pass) + "\n";
    return text;
}

JsonValue CheckJson(const RunCheck& check) {
    JsonArray lines;
    for (const CheckLine& line : check.Lines) {
        lines.push_back(JsonObject{{"statistic", std::string(NameOf(line.Of).Key)},
                                   {"channel", line.Channel == 0 ? JsonValue(nullptr) : JsonValue(line.Channel)},
                                   {"value", line.Value},
                                   {"low", line.Limits.Low},
                                   {"high", line.Limits.High},
                                   {"share", line.Share},
                                   {"in", line.In},
                                   {"why", line.Why.empty() ? JsonValue(nullptr) : JsonValue(line.Why)}});
    }
    // Without lines there is no worst one, so null is written; a 0 would point at a line that
    // isn't there.
    return JsonObject{{"window", check.Window},
                      {"lines", std::move(lines)},
                      {"worst", check.Lines.empty() ? JsonValue(nullptr) : JsonValue(std::int64_t(check.Worst))},
                      {"pwi", check.Pwi},
                      {"pass", check.Pass}};
}

std::string OutList(const RunCheck& check, const RunTexts& texts) { return texts.OutList(check); }

}  // namespace core::analysis
