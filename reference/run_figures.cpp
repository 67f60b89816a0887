#include "reference/run_figures.h"

#include <array>
#include <charconv>

#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

// One decimal, "." as its mark whatever the locale.
std::string OneDecimal(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    return result.ec == std::errc() ? std::string(buffer.data(), result.ptr) : std::string("n/a");
}

std::string ChannelWord(int channel) { return channel == 0 ? std::string("run") : "channel " + IntToStr(channel); }

}  // namespace

std::string AlignmentSettingText(const LiveSettings& settings) {
    return settings.AlignTemperature ? "aligned at " + IntToStr(*settings.AlignTemperature) + " °C"
                                     : std::string("not aligned, seconds from the start");
}

std::string ShiftText(const ReferenceComparison& compared, const LiveSettings& settings) {
    if (!compared.Aligned) {
        return "not aligned: " + compared.AlignmentWhy;
    }
    const std::int64_t shift = compared.Aligned->Shift;
    return "shift " + std::string(shift > 0 ? "+" : "") + IntToStr(shift) + " s" +
           (settings.AlignTemperature ? "" : " (seconds from the start)");
}

std::string DeviationFiguresText(const std::optional<ProbeDeviation>& deviation) {
    if (!deviation) {
        return "nothing to compare";
    }
    return "max " + IntToStr(deviation->AtLargest) + " °C at " + IntToStr(deviation->Figures.SecondOfLargest) +
           " s, RMS " + OneDecimal(deviation->Figures.Rms) + " °C";
}

std::vector<RunWarning> AllWarnings(const FinishedFigures& figures) {
    std::vector<RunWarning> all = figures.Watchdog;
    if (figures.Reference) {
        all.insert(all.end(), figures.Reference->Warnings.begin(), figures.Reference->Warnings.end());
    }
    SortWarnings(all);
    return all;
}

// A deviation warning names its channel itself ("channel 1 12 °C below the
// reference from 143 s"); a watchdog finding does not ("spike").
std::string WarningLine(const RunWarning& warning) {
    const std::string channel = ChannelWord(warning.Channel);
    const bool named = warning.Text.starts_with(channel + " ");
    return IntToStr(warning.Second) + " s  " + (named ? warning.Text : channel + "  " + warning.Text);
}

FigureLines LinesOf(const FinishedFigures& figures, const std::string& reference, const LiveSettings& settings) {
    FigureLines lines;
    if (figures.Reference) {
        const ReferenceComparison& compared = *figures.Reference;
        lines.Reference.push_back("against the reference " + Visible(reference) + " (" +
                                  AlignmentSettingText(settings) + ", tolerance " +
                                  IntToStr(settings.Tolerance.Tolerance) + " °C): " + ShiftText(compared, settings));
        for (int channel = 1; channel <= 2; ++channel) {
            if (compared.Aligned && (channel == 1 || compared.Channel2)) {
                lines.Reference.push_back(ChannelWord(channel) + "  " + DeviationFiguresText(compared.Of(channel)));
            }
        }
    }
    for (const RunWarning& warning : AllWarnings(figures)) {
        lines.Warnings.push_back(WarningLine(warning));
    }
    return lines;
}

std::string FormatFigures(const FinishedFigures& figures, const std::string& reference, const LiveSettings& settings) {
    const FigureLines lines = LinesOf(figures, reference, settings);
    std::string text;
    for (std::size_t i = 0; i < lines.Reference.size(); ++i) {
        text += (i == 0 ? "  " : "    ") + lines.Reference[i] + "\n";
    }
    text += "  warnings" + std::string(lines.Warnings.empty() ? "  none" : "") + "\n";
    for (const std::string& warning : lines.Warnings) {
        text += "    " + warning + "\n";
    }
    return text;
}

JsonValue WarningsJson(std::span<const RunWarning> warnings) {
    JsonArray list;
    for (const RunWarning& warning : warnings) {
        list.emplace_back(JsonObject{{"second", warning.Second}, {"channel", warning.Channel}, {"text", warning.Text}});
    }
    return list;
}

JsonValue ReferenceJson(const ReferenceComparison& compared, const std::string& reference,
                        const LiveSettings& settings) {
    const auto channelJson = [&](int channel) -> JsonValue {
        if (channel == 2 && !compared.Channel2) {
            return JsonValue();
        }
        const std::optional<ProbeDeviation>& deviation = compared.Of(channel);
        const auto figure = [&](auto field) { return deviation ? JsonValue(field(*deviation)) : JsonValue(); };
        std::vector<RunWarning> warnings;
        for (const RunWarning& warning : compared.Warnings) {
            if (warning.Channel == channel) {
                warnings.push_back(warning);
            }
        }
        return JsonObject{{"seconds", figure([](const ProbeDeviation& d) { return d.Figures.Seconds; })},
                          {"max_deviation", figure([](const ProbeDeviation& d) { return d.AtLargest; })},
                          {"max_deviation_second", figure([](const ProbeDeviation& d) { return d.Figures.SecondOfLargest; })},
                          {"rms", figure([](const ProbeDeviation& d) { return d.Figures.Rms; })},
                          {"warnings", WarningsJson(warnings)}};
    };
    return JsonObject{
        {"file", reference},
        {"align", settings.AlignTemperature ? JsonValue(*settings.AlignTemperature) : JsonValue()},
        {"tolerance", settings.Tolerance.Tolerance},
        {"shift", compared.Aligned ? JsonValue(compared.Aligned->Shift) : JsonValue()},
        {"shift_why", compared.Aligned ? JsonValue() : JsonValue(compared.AlignmentWhy)},
        {"channel1", channelJson(1)},
        {"channel2", channelJson(2)}};
}

}  // namespace core::analysis
