/*
 * Puts the figures of a statistic line into display text, with the unit behind the number. A line
 * without a value shows its stored reason instead, and one without a window or share gives an
 * empty string, so a caller can fill its cells without testing first.
 */
#include "statistic_text.h"

#include <cmath>

namespace companion {

namespace {

// Slopes need the decimals: a limit of 1.25 °C/s would otherwise read as 1.
int DecimalsFor(const std::string& unit) { return unit == "°C/s" ? 2 : 0; }

QString Unit(const std::string& unit) { return QString::fromStdString(unit); }

}  // namespace

QString NumberText(double value, const std::string& unit) {
    return QString::number(value, 'f', DecimalsFor(unit)) + QLatin1Char(' ') + Unit(unit);
}

QString ValueText(const core::analysis::StatisticLine& line) {
    return line.Value ? NumberText(*line.Value, line.Unit) : QString::fromStdString(line.Missing);
}

QString WindowText(const core::analysis::StatisticLine& line) {
    if (!line.Window) {
        return {};
    }
    const int decimals = DecimalsFor(line.Unit);
    return QString::number(line.Window->Low, 'f', decimals) + QStringLiteral(" to ") +
           QString::number(line.Window->High, 'f', decimals) + QLatin1Char(' ') + Unit(line.Unit);
}

QString ShareText(const core::analysis::StatisticLine& line) {
    if (!line.Share) {
        return {};
    }
    const double rounded = std::round(*line.Share) + 0.0;  // no "-0"
    // The sign follows the rounded number: 0.4 gives "0 %", 0.6 gives "+1 %".
    return (rounded > 0 ? QStringLiteral("+") : QString()) + QString::number(rounded, 'f', 0) + QStringLiteral(" %");
}

QString VerdictText(const core::analysis::StatisticLine& line) {
    if (!line.Window) {
        return {};
    }
    return QString::fromLatin1(line.In ? "in" : "out") + (line.Worst ? QStringLiteral(", worst") : QString());
}

// Channel 0 stands for both channels together.
QString ChannelText(int channel) { return channel == 0 ? QStringLiteral("1 and 2") : QString::number(channel); }

QString PwiText(const std::optional<double>& pwi) {
    return pwi ? QString::number(std::round(*pwi), 'f', 0) + QStringLiteral(" %") : QStringLiteral("n/a");
}

}  // namespace companion
