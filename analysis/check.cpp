#include "analysis/check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

// A statistic's value, or why there is none.
struct Figure {
    std::optional<double> Value;
    std::string Why;
};

Figure Known(double value) { return {value, {}}; }
Figure Unknown(std::string why) { return {std::nullopt, std::move(why)}; }

Figure ChannelFigure(Statistic statistic, const ChannelStatistics& s, const Limits& settings) {
    if (s.Length == 0) {
        return Unknown("no readings");
    }
    switch (statistic) {
        case Statistic::PreheatTime:
            return s.PreheatSeconds ? Known(static_cast<double>(*s.PreheatSeconds))
                                    : Unknown("never reaches " + IntToStr(settings.SoakHigh) + " °C");
        case Statistic::TimeAboveLiquidus: return Known(static_cast<double>(s.SecondsAboveLiquidus));
        case Statistic::Peak: return Known(s.PeakReading->Temperature);
        case Statistic::MaxRise:
        case Statistic::MaxFall:
            if (!s.Slope) {
                return Unknown("no slope: the run is not longer than the " + IntToStr(settings.Window) +
                               " s slope window");
            }
            return Known(statistic == Statistic::MaxRise ? s.Slope->MaxRise : s.Slope->MaxFall);
        case Statistic::ProbeDifference: break;
    }
    return Unknown("not a statistic of one channel");
}

Figure ProbeDifference(const ProfileReport& report) {
    if (!report.Channel2) {
        return Unknown("channel 2 not present");
    }
    return report.ProbeDifference ? Known(static_cast<double>(*report.ProbeDifference)) : Unknown("no readings");
}

CheckLine Line(const WindowLimit& limit, int channel, Figure figure) {
    CheckLine line{limit.Of, channel, limit.Limits, figure.Value, std::nullopt, false, std::move(figure.Why)};
    if (line.Value) {
        line.In = line.Limits.Low <= *line.Value && *line.Value <= line.Limits.High;
        // A value within the limits uses at most the whole window, whatever
        // the share's rounding (1.8 against 0.5 to 1.8 gives 100.00000000000001).
        const double share = WindowShare(*line.Value, line.Limits);
        line.Share = line.In ? std::clamp(share, -100.0, 100.0) : share;
    }
    return line;
}

// How bad a line is: a missing value is worse than any share.
double Badness(const CheckLine& line) { return line.Share ? std::abs(*line.Share) : HUGE_VAL; }


std::string ValueText(const CheckLine& line) { return line.Value ? StatisticValueText(line.Of, *line.Value) : "n/a"; }

std::string ChannelText(int channel) { return channel == 0 ? "1, 2" : IntToStr(channel); }


}  // namespace

std::string StatisticValueText(Statistic statistic, double value) {
    const std::string unit(NameOf(statistic).Unit);
    if (statistic == Statistic::MaxRise || statistic == Statistic::MaxFall) {
        char text[64];
        const int length = std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text, static_cast<std::size_t>(std::max(length, 0))) + " " + unit;
    }
    return NumberText(value) + " " + unit;
}

std::string PercentText(double share, bool sign) {
    double whole = std::round(std::min(std::abs(share), 1e15));
    if (std::abs(share) > 100 && whole <= 100) {
        whole = 101;
    }
    const bool negative = share < 0 && whole > 0;
    // Appended piece by piece: GCC 12 at -O3 takes "literal" + string for an
    // overlapping copy (-Wrestrict).
    std::string text = negative ? "-" : sign && whole > 0 ? "+" : "";
    text += IntToStr(static_cast<std::int64_t>(whole));
    text += " %";
    return text;
}

double WindowShare(double value, const Range& range) {
    const double centre = (range.Low + range.High) / 2;
    const double half = (range.High - range.Low) / 2;
    return 100 * (value - centre) / half;
}

RunCheck CheckRun(const ProfileReport& report, const ProcessWindow& window) {
    RunCheck check;
    check.Window = window.Name;
    for (const WindowLimit& limit : window.Checks) {
        if (limit.Of == Statistic::ProbeDifference) {
            check.Lines.push_back(Line(limit, 0, ProbeDifference(report)));
            continue;
        }
        check.Lines.push_back(Line(limit, 1, ChannelFigure(limit.Of, report.Channel1, window.Settings)));
        if (report.Channel2) {
            check.Lines.push_back(Line(limit, 2, ChannelFigure(limit.Of, *report.Channel2, window.Settings)));
        }
    }
    check.Pass = std::all_of(check.Lines.begin(), check.Lines.end(), [](const CheckLine& line) { return line.In; });
    const auto worst = std::max_element(check.Lines.begin(), check.Lines.end(),
                                        [](const CheckLine& a, const CheckLine& b) { return Badness(a) < Badness(b); });
    if (worst != check.Lines.end()) {
        check.Worst = static_cast<std::size_t>(worst - check.Lines.begin());
        if (worst->Share) {
            check.Pwi = std::abs(*worst->Share);
        }
    }
    return check;
}

std::string FormatCheck(const RunCheck& check) {
    struct Row {
        std::string Cells[5];
        std::string Rest;
    };
    std::vector<Row> rows{{{"statistic", "channel", "value", "window", "share"}, {}}};
    for (std::size_t i = 0; i < check.Lines.size(); ++i) {
        const CheckLine& line = check.Lines[i];
        const StatisticName& name = NameOf(line.Of);
        std::string rest = line.In ? "in" : "out";
        if (!line.Why.empty()) {
            rest += " (" + line.Why + ")";
        }
        if (i == check.Worst) {
            rest += "  <- worst";
        }
        rows.push_back({{std::string(name.Label), ChannelText(line.Channel), ValueText(line),
                         RangeText(line.Limits, name.Unit), line.Share ? PercentText(*line.Share, true) : ""},
                        rest});
    }
    std::size_t widths[5] = {};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < 5; ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(row.Cells[c]));
        }
    }
    std::string text = "  check against " + Visible(check.Window) + "\n";
    for (const Row& row : rows) {
        std::string line = " ";
        for (std::size_t c = 0; c < 5; ++c) {
            // Numbers stand right in their columns, names left.
            const std::string padding(widths[c] - DisplayWidth(row.Cells[c]), ' ');
            const bool number = c == 2 || c == 4;
            line += ' ';
            line += number ? padding + row.Cells[c] : row.Cells[c] + padding;
            line += ' ';
        }
        line += " " + row.Rest;
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += line + "\n";
    }
    text += "  PWI " + (check.Pwi ? PercentText(*check.Pwi, false) : std::string("n/a")) + "  " +
            (check.Pass ? "PASS" : "FAIL") + "\n";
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
    return JsonObject{{"window", check.Window},
                      {"lines", std::move(lines)},
                      {"worst", check.Lines.empty() ? JsonValue(nullptr) : JsonValue(std::int64_t(check.Worst))},
                      {"pwi", check.Pwi},
                      {"pass", check.Pass}};
}

std::string OutList(const RunCheck& check) {
    std::string list;
    for (const StatisticName& name : kStatisticNames) {
        std::vector<std::string> channels;
        for (const CheckLine& line : check.Lines) {
            if (line.Of == name.Of && !line.In) {
                channels.push_back(ChannelText(line.Channel));
            }
        }
        if (channels.empty()) {
            continue;
        }
        list += (list.empty() ? "" : ", ") + std::string(name.Label) + " (channel";
        list += channels.size() > 1 || channels.front().size() > 1 ? "s " : " ";
        for (std::size_t i = 0; i < channels.size(); ++i) {
            list += (i == 0 ? "" : ", ") + channels[i];
        }
        list += ")";
    }
    return list;
}

}  // namespace core::analysis
