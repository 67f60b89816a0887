#include "statistic_text.h"

namespace companion {

namespace {

int DecimalsFor(std::string_view unit) { return unit == "°C/s" ? 2 : 0; }

QString Unit(std::string_view unit) { return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size())); }

std::string_view UnitOf(const core::analysis::StatisticLine& line) { return core::analysis::NameOf(line.Of).Unit; }

}  // namespace

QString NumberText(double value, std::string_view unit) {
    return QString::number(value, 'f', DecimalsFor(unit)) + QLatin1Char(' ') + Unit(unit);
}

QString ValueText(const core::analysis::StatisticLine& line) {
    return line.Value ? NumberText(*line.Value, UnitOf(line)) : QString::fromStdString(line.Why);
}

QString WindowText(const core::analysis::StatisticLine& line) {
    if (!line.Limits) {
        return {};
    }
    const int decimals = DecimalsFor(UnitOf(line));
    return QString::number(line.Limits->Low, 'f', decimals) + QStringLiteral(" to ") +
           QString::number(line.Limits->High, 'f', decimals) + QLatin1Char(' ') + Unit(UnitOf(line));
}

QString ShareText(const core::analysis::StatisticLine& line) {
    if (!line.Share) {
        return {};
    }
    return QString::fromStdString(core::analysis::PercentText(*line.Share, true));
}

QString VerdictText(const core::analysis::StatisticLine& line) {
    if (!line.Limits) {
        return {};
    }
    return QString::fromLatin1(line.In ? "in" : "out") + (line.Worst ? QStringLiteral(", worst") : QString());
}

QString LabelText(const core::analysis::StatisticLine& line) {
    QString label = Unit(core::analysis::NameOf(line.Of).Label);
    if (!label.isEmpty()) {
        label[0] = label[0].toUpper();
    }
    return label;
}

QString ChannelText(int channel) { return channel == 0 ? QStringLiteral("1 and 2") : QString::number(channel); }

QString PwiText(const std::optional<double>& pwi) {
    return pwi ? QString::fromStdString(core::analysis::PercentText(*pwi, false)) : QStringLiteral("n/a");
}

}  // namespace companion
