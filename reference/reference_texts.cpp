// The texts of a run's comparison with a reference and of the probe
// watchdog's findings: RunTexts' sentences about the types of this folder.
#include "analysis/run_texts.h"

#include <cmath>

#include "analysis/process_window.h"
#include "reference/deviation.h"
#include "reference/forecast.h"
#include "reference/live_analysis.h"
#include "reference/watchdog.h"
#include "state/int_text.h"

namespace core::analysis {

std::string RunTexts::WarningLine(const RunWarning& warning) const {
    const std::string channel = ChannelName(warning.Channel);
    // A text that already opens with the channel's name does not get it a second time. The space
    // in the test keeps a longer word with the same beginning from matching.
    if (warning.Text.starts_with(channel + " ")) {
        return Say(KORVALEN_TEXT("RunTexts", "%1 s  %2"), {IntToStr(warning.Second), warning.Text});
    }
    return Say(KORVALEN_TEXT("RunTexts", "%1 s  %2  %3"), {IntToStr(warning.Second), channel, warning.Text});
}

std::string RunTexts::Shift(const ReferenceComparison& compared, const LiveSettings& settings) const {
    // Tested before the shift is read, as the optional is empty then; CompareRuns fills
    // AlignmentWhy in just that case.
    if (!compared.Aligned) {
        return Say(KORVALEN_TEXT("RunTexts", "not aligned: %1"), {compared.AlignmentWhy});
    }
    const std::string shift = SignedText(compared.Aligned->Shift);
    return settings.AlignTemperature ? Say(KORVALEN_TEXT("RunTexts", "shift %1 s"), {shift})
                                     : Say(KORVALEN_TEXT("RunTexts", "shift %1 s (seconds from the start)"), {shift});
}

std::string RunTexts::DeviationFigures(const std::optional<ProbeDeviation>& deviation) const {
    // DeviationLine and LegendDeviation both take their figures from here, so a probe without a
    // comparison reads the same in either.
    if (!deviation) {
        return Say(KORVALEN_TEXT("RunTexts", "nothing to compare"));
    }
    return Say(KORVALEN_TEXT("RunTexts", "max %1 at %2 s, RMS %3 °C"),
               {Temperature(deviation->AtLargest), IntToStr(deviation->Figures.SecondOfLargest),
                DecimalText(deviation->Figures.Rms, 1)});
}

// Shift supplies the last part, so the reason for a missing alignment appears in the place where
// the shift would stand.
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
    // A shift of 0 is left out of the legend; another one is added with its sign.
    return shift == 0 ? figures : Say(KORVALEN_TEXT("RunTexts", "%1, shift %2 s"), {figures, SignedText(shift)});
}

namespace {

// A figure's number as the tables write it: slopes to two decimals, others
// whole or to one decimal.
std::string Number(double value, std::string_view unit) {
    if (unit == "°C/s") {
        return DecimalText(value, 2);
    }
    // The small tolerance lets a value that is whole but for rounding error print without a
    // decimal: 245.0000000001 gives 245, while 245.3 keeps its one decimal.
    return DecimalText(value, std::abs(value - std::round(value)) < 1e-9 ? 0 : 1);
}

// The doubt rounded up to the figure's last digit.
double RoundedUp(double uncertainty, std::string_view unit) {
    // Rounding up keeps the printed doubt from looking smaller than it is: 3.2 °C becomes 4, and a
    // slope's 0.021 becomes 0.03. Taking off 1e-9 first stops rounding error from pushing an exact
    // 3 up to 4, and the max with 0 keeps that subtraction from giving a negative zero.
    const double step = unit == "°C/s" ? 0.01 : 1.0;
    return std::max(0.0, std::ceil(uncertainty / step - 1e-9) * step) + 0.0;
}

}  // namespace

std::string RunTexts::Departs(std::int64_t second) const {
    return Say(KORVALEN_TEXT("RunTexts", "the run departs from the reference since %1 s"), {IntToStr(second)});
}

// The reason is set in after a comma, so it has to read as a clause without a capital, as the text
// from Departs does.
std::string RunTexts::NoForecastVerdict(const std::string& why) const {
    return Say(KORVALEN_TEXT("RunTexts", "Running: no forecast, %1"), {why});
}

// Three cases: without a doubt the plain value, with an infinite one the value marked uncertain,
// otherwise value and doubt sharing one unit at the end. For a peak of 245 with a doubt of 2.4 the
// last gives "245 ± 3 °C".
std::string RunTexts::Expected(Statistic statistic, double value, const std::optional<double>& uncertainty) const {
    const std::string_view unit = NameOf(statistic).Unit;
    if (!uncertainty) {
        return Value(statistic, value);
    }
    // Has to come before the rounding, since infinity has no digits to print after the ± sign.
    if (!std::isfinite(*uncertainty)) {
        return Say(KORVALEN_TEXT("RunTexts", "%1, uncertain"), {Value(statistic, value)});
    }
    return Say(KORVALEN_TEXT("RunTexts", "%1 ± %2 %3"),
               {Number(value, unit), Number(RoundedUp(*uncertainty, unit), unit), unit});
}

std::string RunTexts::EitherVerdict(Statistic statistic, int channel, double value, double uncertainty,
                                    bool top) const {
    // Channel 1 goes unnamed, so a verdict without a channel refers to it; channel 0 stands for
    // the probe difference and is worded with the plural.
    const std::string name = channel == 1 ? Label(statistic)
                             : channel == 0
                                 ? Say(KORVALEN_TEXT("RunTexts", "%1 (channels %2)"), {Label(statistic), Channel(0)})
                                 : Say(KORVALEN_TEXT("RunTexts", "%1 (channel %2)"), {Label(statistic), Channel(channel)});
    // Uses the same wording as the table's expected column, so verdict and row show the same
    // rounded doubt.
    const std::string figure = Expected(statistic, value, uncertainty);
    return top ? Say(KORVALEN_TEXT("RunTexts", "Running: PASS or FAIL, %1 %2 near the top"), {name, figure})
               : Say(KORVALEN_TEXT("RunTexts", "Running: PASS or FAIL, %1 %2 near the bottom"), {name, figure});
}

std::string RunTexts::FitFigures(const ForecastFit& fit) const {
    // The plus is added from 0.05 on, the point where one decimal stops reading 0.0: a shift of
    // 0.04 prints without a sign and 0.3 as "+0.3".
    const std::string shift = (fit.Shift >= 0.05 ? "+" : "") + DecimalText(fit.Shift, 1);
    return Say(KORVALEN_TEXT("RunTexts", "shift %1 s, stretch %2, offset %3 °C, lag %4, residual %5 °C"),
               {shift, DecimalText(fit.Stretch, 3), DecimalText(fit.Offset, 1), DecimalText(fit.Lag, 2),
                DecimalText(fit.Residual, 1)});
}

// Takes the alignment setting from the settings, not from a comparison, so the heading can be
// written even when the runs could not be aligned.
std::string RunTexts::ForecastHeading(std::int64_t readings, const std::string& reference,
                                      const LiveSettings& settings) const {
    return Say(KORVALEN_TEXT("RunTexts", "after %1 readings, against the reference %2 (%3, tolerance %4)"),
               {IntToStr(readings), reference, AlignmentSetting(settings.AlignTemperature),
                Temperature(settings.Tolerance.Tolerance)});
}

// Becomes the first cell of a fit row in FormatForecast, with FitFigures as the second.
std::string RunTexts::FitOf(int channel) const {
    return Say(KORVALEN_TEXT("RunTexts", "fit of %1"), {ChannelName(channel)});
}

std::string RunTexts::SoFarColumn() const { return Say(KORVALEN_TEXT("RunTexts", "so far")); }

std::string RunTexts::ExpectedColumn() const { return Say(KORVALEN_TEXT("RunTexts", "expected")); }

}  // namespace core::analysis
