// The station's texts that reach the window as data, in the user's
// language: what the core writes through core::Display (status texts, the
// "Finished!" message, the current temperature's label), the chart's hover
// hint, the record's label, and the error texts the core and the serial
// component throw, which the error box shows. The core writes them in
// English and knows nothing of languages; here each is looked up in the
// catalogue (context "StationTexts"). A text with a varying part ("'x' is
// not a valid integer value") is recognised by its fixed form and
// translated as a whole sentence, its parts put back in. Any other text,
// and every text without a catalogue, stays exactly as it came.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace station {

QString StationText(const QString& text);
QString StationText(const std::string& utf8);

// The parts of `text` that stand for the placeholders of `form`, the first
// for %1, the second for %2, …, or none when the text is not of that form.
// A part reaches to the first appearance of the fixed piece after it; the
// last one to the piece that ends the text.
// "'%1' is not a valid date" takes "'12.5.2008' is not a valid date" as
// {"12.5.2008"}.
std::optional<QStringList> PartsOf(const QString& form, const QString& text);

// `text` in the user's language when it is of one of the forms: that
// form's translation (`translate`) with the parts put in; none otherwise.
// Without a translation of the form the text comes back as it is.
// `pattern` with %1, %2, … replaced by the parts in one pass: a part that
// holds "%2" stays as it is.
QString Filled(const QString& pattern, const QStringList& parts);
// The same on bytes (UTF-8 pattern), for standard error: a file's name that
// is not UTF-8 stays its bytes.
std::string Filled(const std::string& pattern, const std::vector<std::string>& parts);

std::optional<QString> TranslateByForm(const QString& text, std::span<const char* const> forms,
                                       const std::function<QString(const char* form)>& translate);

}  // namespace station
