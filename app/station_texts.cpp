#include "app/station_texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace station {

namespace {

// The core's fixed texts the window shows, for lupdate; each is looked up
// as it comes. The serial component's and the guard's own error texts are
// marked where they are written (serial_comm.cpp, error_box.h).
[[maybe_unused]] constexpr std::array kFixedTexts{
    // status texts (link/): waiting, polling, running, stopped, no answer
    QT_TRANSLATE_NOOP("StationTexts", "Waitting For Command"),
    QT_TRANSLATE_NOOP("StationTexts", "Waitting..."),
    QT_TRANSLATE_NOOP("StationTexts", "Running..."),
    //: The status once the recorder has confirmed the stop (not the command).
    QT_TRANSLATE_NOOP("StationTexts", "Stop"),
    QT_TRANSLATE_NOOP("StationTexts", "fault"),
    // the message at the run's end
    QT_TRANSLATE_NOOP("StationTexts", "Finished!"),
    // a file's errors (history/)
    QT_TRANSLATE_NOOP("StationTexts", "Invalid filename"),
    QT_TRANSLATE_NOOP("StationTexts", "File not found"),
    QT_TRANSLATE_NOOP("StationTexts", "Too many open files"),
    QT_TRANSLATE_NOOP("StationTexts", "File access denied"),
    QT_TRANSLATE_NOOP("StationTexts", "Read-only file system"),
    QT_TRANSLATE_NOOP("StationTexts", "Disk full"),
    // the printer's (print/)
    QT_TRANSLATE_NOOP("StationTexts", "There is no default printer currently selected"),
    QT_TRANSLATE_NOOP("StationTexts", "Operation not supported on selected printer"),
    QT_TRANSLATE_NOOP("StationTexts", "Printer selected is not valid"),
    QT_TRANSLATE_NOOP("StationTexts", "Printing in progress"),
};

// The core's texts with a varying part, as whole sentences.
constexpr std::array<const char*, 8> kForms{
    QT_TRANSLATE_NOOP("StationTexts", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("StationTexts", "'%1' is not a valid date"),
    QT_TRANSLATE_NOOP("StationTexts", "'%1' is not a valid time"),
    QT_TRANSLATE_NOOP("StationTexts", "'%1' is not a valid reading count"),
    QT_TRANSLATE_NOOP("StationTexts", "I/O error %1"),
    //: The current temperature's label above the chart.
    QT_TRANSLATE_NOOP("StationTexts", "Temp:  %1 ℃"),
    //: The chart's hover hint: second and temperature.
    QT_TRANSLATE_NOOP("StationTexts", "%1S       Temp:%2℃"),
    //: The label of --record: the file the run goes into (a name, as it is).
    QT_TRANSLATE_NOOP("StationTexts", "Record: %1"),
};
//: The label of --record when a write failed: the reason.
constexpr const char* kNotRecorded = QT_TRANSLATE_NOOP("StationTexts", "Not recorded: %1");

QString Translate(const char* text) { return QCoreApplication::translate("StationTexts", text); }

int Code(QChar c) { return c.unicode(); }
int Code(char c) { return static_cast<unsigned char>(c); }

template <typename Text, typename Parts>
Text FilledText(const Text& pattern, const Parts& parts) {
    Text text;
    text.reserve(pattern.size());
    const auto size = static_cast<std::size_t>(pattern.size());
    for (std::size_t i = 0; i < size; ++i) {
        const int next = i + 1 < size ? Code(pattern[i + 1]) : 0;
        const bool mark = Code(pattern[i]) == '%' && next >= '1' && next <= '9';
        const auto number = mark ? static_cast<std::size_t>(next - '0') : 0;
        if (number >= 1 && number <= static_cast<std::size_t>(parts.size())) {
            text += parts[number - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

QString Filled(const QString& pattern, const QStringList& parts) { return FilledText(pattern, parts); }

std::string Filled(const std::string& pattern, const std::vector<std::string>& parts) {
    return FilledText(pattern, parts);
}

std::optional<QStringList> PartsOf(const QString& form, const QString& text) {
    QStringList pieces;  // the fixed pieces around the placeholders
    QList<int> numbers;  // the placeholders' numbers, in the order they appear
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < form.size(); ++i) {
        const int number = form[i] == u'%' ? form[i + 1].digitValue() : -1;
        if (number >= 1) {
            pieces << form.mid(start, i - start);
            numbers << number;
            start = i + 2;
            ++i;
        }
    }
    pieces << form.mid(start);
    if (numbers.isEmpty() || !text.startsWith(pieces.front())) {
        return std::nullopt;
    }
    QStringList parts(*std::max_element(numbers.begin(), numbers.end()));
    qsizetype at = pieces.front().size();
    for (qsizetype k = 1; k < pieces.size(); ++k) {
        const QString& piece = pieces[k];
        qsizetype end = -1;
        if (k + 1 == pieces.size()) {
            if (text.endsWith(piece) && text.size() - piece.size() >= at) {
                end = text.size() - piece.size();
            }
        } else if (!piece.isEmpty()) {  // two placeholders side by side cannot be told apart
            end = text.indexOf(piece, at);
        }
        if (end < 0) {
            return std::nullopt;
        }
        parts[numbers[k - 1] - 1] = text.mid(at, end - at);
        at = end + piece.size();
    }
    return parts;
}

std::optional<QString> TranslateByForm(const QString& text, std::span<const char* const> forms,
                                       const std::function<QString(const char* form)>& translate) {
    for (const char* form : forms) {
        const QString written = QString::fromUtf8(form);
        if (const std::optional<QStringList> parts = PartsOf(written, text)) {
            const QString translated = translate(form);
            return translated == written ? text : Filled(translated, *parts);
        }
    }
    return std::nullopt;
}

QString StationText(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    const QString translated = Translate(text.toUtf8().constData());
    if (translated != text) {
        return translated;
    }
    // A reason inside: "Not recorded: Disk full".
    const QString notRecorded = QString::fromUtf8(kNotRecorded);
    if (const std::optional<QStringList> parts = PartsOf(notRecorded, text)) {
        const QString form = Translate(kNotRecorded);
        const QString reason = StationText(parts->front());
        return form == notRecorded && reason == parts->front() ? text : Filled(form, {reason});
    }
    return TranslateByForm(text, kForms, Translate).value_or(text);
}

QString StationText(const std::string& utf8) {
    return StationText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace station
