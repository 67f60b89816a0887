// The texts in the user's language: the catalogue of the first language of
// the user's list (QLocale's uiLanguages: LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) that has one, and Qt's own texts (the dialogs' buttons) in that
// language where Qt's are installed. English, the language the texts are
// written in, ends the search: a list that names it before any language
// with a catalogue gets the texts as written, as does a list without one.
// Usable before the application exists (a program's --help), and installed
// into it once it does.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <string>
#include <string_view>

#include "analysis/run_texts.h"

namespace qtshared {

class Translations {
public:
    // Looks in `folder`; by default where the programs' catalogues are:
    // l10n/ beside the program's build folder, or the installed
    // share/korvalen/translations beside its bin/.
    Translations();
    explicit Translations(const QString& folder);
    // For the languages given, most wanted first, as uiLanguages writes
    // them ("de-DE", "zh-Hans-CN"); tests choose a language this way, since
    // the system's is read once per process.
    Translations(const QStringList& uiLanguages, const QString& folder);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The text in the user's language, or the text itself.
    QString Translate(const char* context, const char* text) const;
    // Whether a catalogue of the user's language was found.
    bool Loaded() const { return loaded_; }
    // So that tr() and QCoreApplication::translate find the texts: once the
    // application exists, and while it does.
    void Install();

    static QString DefaultFolder();

private:
    QTranslator program_;
    QTranslator qt_;
    bool loaded_ = false;
};

// The core's texts (analysis/run_texts.h: a run's, the history tool's) in
// the user's language, as UTF-8: asked of QCoreApplication::translate while
// an application exists, of `before` (the user's catalogue, read without
// one) until then; without `before`, of a catalogue of the default folder
// read on first need. A text without a translation comes back as written.
class CoreTranslator final : public core::analysis::Translator {
public:
    CoreTranslator() = default;
    explicit CoreTranslator(const Translations& before) : before_(&before) {}

    std::string Translate(std::string_view context, const char* text) const override;

private:
    const Translations* before_{};
};

}  // namespace qtshared
