/*
 * Turns the figures of a finished run into text lines and JSON. The short English functions
 * forward to a default RunTexts, while LinesOf and FormatFigures use the texts their caller
 * passes. FormatFigures gets its content from LinesOf, which takes its warnings from AllWarnings,
 * so block and report share one order. ReferenceJson builds on WarningsJson and reads the
 * comparison directly. No state is kept between calls.
 */
#include "reference/run_figures.h"

#include "state/errors.h"

namespace core::analysis {

std::string AlignmentSettingText(const LiveSettings& settings) {
    return RunTexts().AlignmentSetting(settings.AlignTemperature);
}

std::string ShiftText(const ReferenceComparison& compared, const LiveSettings& settings) {
    return RunTexts().Shift(compared, settings);
}

std::string DeviationFiguresText(const std::optional<ProbeDeviation>& deviation) {
    return RunTexts().DeviationFigures(deviation);
}

// Copies the watchdog's list and appends the reference's, so the figures passed in stay as they
// were. Without a reference the result is the watchdog's warnings alone.
std::vector<RunWarning> AllWarnings(const FinishedFigures& figures) {
    std::vector<RunWarning> all = figures.Watchdog;
    if (figures.Reference) {
        all.insert(all.end(), figures.Reference->Warnings.begin(), figures.Reference->Warnings.end());
    }
    // Sorting must follow the append: two lists joined end to end are not in order by second.
    SortWarnings(all);
    return all;
}

std::string WarningLine(const RunWarning& warning) { return RunTexts().WarningLine(warning); }

FigureLines LinesOf(const FinishedFigures& figures, const std::string& reference, const LiveSettings& settings,
                    const RunTexts& texts) {
    FigureLines lines;
    if (figures.Reference) {
        const ReferenceComparison& compared = *figures.Reference;
        lines.Reference.push_back(texts.AgainstReference(Visible(reference), compared, settings));
        for (int channel = 1; channel <= 2; ++channel) {
            // Channel 1 gets a line whenever the runs are aligned; channel 2 also needs its own
            // comparison. Unaligned runs leave only the heading line.
            if (compared.Aligned && (channel == 1 || compared.Channel2)) {
                lines.Reference.push_back(texts.DeviationLine(channel, compared.Of(channel)));
            }
        }
    }
    for (const RunWarning& warning : AllWarnings(figures)) {
        lines.Warnings.push_back(texts.WarningLine(warning));
    }
    return lines;
}

std::string FormatFigures(const FinishedFigures& figures, const std::string& reference, const LiveSettings& settings,
                          const RunTexts& texts) {
    const FigureLines lines = LinesOf(figures, reference, settings, texts);
    std::string text;
    for (std::size_t i = 0; i < lines.Reference.size(); ++i) {
        // The first line is the heading, indented by two; the channel lines under it get four.
        text += (i == 0 ? "  " : "    ") + lines.Reference[i] + "\n";
    }
    text += "  " + texts.Word(lines.Warnings.empty() ? RunWord::NoWarnings : RunWord::WarningsHeading) + "\n";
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
        // A channel 2 that was not compared is null as a whole, not an object of nulls.
        if (channel == 2 && !compared.Channel2) {
            return JsonValue();
        }
        const std::optional<ProbeDeviation>& deviation = compared.Of(channel);
        // Without a deviation each figure becomes null, so the channel's object keeps the same
        // keys.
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
    // Exactly one of shift and shift_why is filled, depending on whether the runs were aligned.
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
