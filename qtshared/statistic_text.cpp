/*
 * Turns a statistic's numbers into display strings: the shared core texts format each one as
 * UTF-8, and Text converts it to a QString. A missing value gives its stored reason; missing
 * limits or share give an empty string.
 */
#include "qtshared/statistic_text.h"

#include "qtshared/translations.h"

namespace qtshared {

namespace {

std::string_view UnitOf(const core::analysis::StatisticLine& line) { return core::analysis::NameOf(line.Of).Unit; }

}  // namespace

const core::analysis::RunTexts& Texts() {
    // Built once, on first use; the translator comes first because the texts are constructed from
    // it, and so it is destroyed after them.
    static const qtshared::CoreTranslator translator;
    static const core::analysis::RunTexts texts(translator);
    return texts;
}

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString NumberText(double value, std::string_view unit) { return Text(Texts().Figure(value, unit)); }

QString ValueText(const core::analysis::StatisticLine& line) {
    return line.Value ? NumberText(*line.Value, UnitOf(line)) : Text(line.Why);
}

QString WindowText(const core::analysis::StatisticLine& line) {
    return line.Limits ? Text(Texts().RangeOf(*line.Limits, UnitOf(line))) : QString();
}

QString ShareText(const core::analysis::StatisticLine& line) {
    return line.Share ? Text(Texts().Share(*line.Share, true)) : QString();
}

QString VerdictText(const core::analysis::StatisticLine& line) {
    // Limits decides whether there is a verdict; In and Worst alone cannot show that the statistic
    // went unchecked.
    return line.Limits ? Text(Texts().LineVerdict(line.In, line.Worst)) : QString();
}

QString LabelText(const core::analysis::StatisticLine& line) { return Text(Texts().Heading(line.Of)); }

QString ChannelText(int channel) { return Text(Texts().Channel(channel)); }

QString PwiText(const std::optional<double>& pwi) { return Text(Texts().PwiFigure(pwi)); }

}  // namespace qtshared
