// The texts of a run's comparison with a reference and of the probe
// watchdog's findings: RunTexts' sentences about the types of this folder.
#include "analysis/run_texts.h"

#include "reference/deviation.h"
#include "reference/live_analysis.h"
#include "reference/watchdog.h"
#include "state/int_text.h"

namespace core::analysis {

std::string RunTexts::WarningLine(const RunWarning& warning) const {
    const std::string channel = ChannelName(warning.Channel);
    if (warning.Text.starts_with(channel + " ")) {
        return Say(KORVALEN_TEXT("RunTexts", "%1 s  %2"), {IntToStr(warning.Second), warning.Text});
    }
    return Say(KORVALEN_TEXT("RunTexts", "%1 s  %2  %3"), {IntToStr(warning.Second), channel, warning.Text});
}

std::string RunTexts::Shift(const ReferenceComparison& compared, const LiveSettings& settings) const {
    if (!compared.Aligned) {
        return Say(KORVALEN_TEXT("RunTexts", "not aligned: %1"), {compared.AlignmentWhy});
    }
    const std::string shift = SignedText(compared.Aligned->Shift);
    return settings.AlignTemperature ? Say(KORVALEN_TEXT("RunTexts", "shift %1 s"), {shift})
                                     : Say(KORVALEN_TEXT("RunTexts", "shift %1 s (seconds from the start)"), {shift});
}

std::string RunTexts::DeviationFigures(const std::optional<ProbeDeviation>& deviation) const {
    if (!deviation) {
        return Say(KORVALEN_TEXT("RunTexts", "nothing to compare"));
    }
    return Say(KORVALEN_TEXT("RunTexts", "max %1 at %2 s, RMS %3 °C"),
               {Temperature(deviation->AtLargest), IntToStr(deviation->Figures.SecondOfLargest),
                DecimalText(deviation->Figures.Rms, 1)});
}

std::string RunTexts::AgainstReference(const std::string& reference, const ReferenceComparison& compared,
                                       const LiveSettings& settings) const {
    return Say(KORVALEN_TEXT("RunTexts", "against the reference %1 (%2, tolerance %3): %4"),
               {reference, AlignmentSetting(settings.AlignTemperature), Temperature(settings.Tolerance.Tolerance),
                Shift(compared, settings)});
}

std::string RunTexts::DeviationLine(int channel, const std::optional<ProbeDeviation>& deviation) const {
    return Say(KORVALEN_TEXT("RunTexts", "%1  %2"), {ChannelName(channel), DeviationFigures(deviation)});
}

std::string RunTexts::LegendDeviation(const std::optional<ProbeDeviation>& deviation, std::int64_t shift) const {
    const std::string figures = DeviationFigures(deviation);
    return shift == 0 ? figures : Say(KORVALEN_TEXT("RunTexts", "%1, shift %2 s"), {figures, SignedText(shift)});
}

}  // namespace core::analysis
