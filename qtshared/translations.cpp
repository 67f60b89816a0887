#include "qtshared/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace qtshared {

namespace {

// The folder of the running program, known before any application exists.
QString ProgramFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// The language the texts are written in ("C" is the system's lack of one).
bool IsSourceLanguage(const QString& uiLanguage) {
    return uiLanguage == QStringLiteral("C") || uiLanguage == QStringLiteral("en") ||
           uiLanguage.startsWith(QStringLiteral("en-")) || uiLanguage.startsWith(QStringLiteral("en_"));
}

}  // namespace

QString Translations::DefaultFolder() {
    const QDir programs(ProgramFolder());
    const QString built = programs.absoluteFilePath(QStringLiteral("../l10n"));
    if (QFileInfo(built).isDir()) {
        return QDir::cleanPath(built);
    }
    return QDir::cleanPath(programs.absoluteFilePath(QStringLiteral("../share/korvalen/translations")));
}

Translations::Translations() : Translations(DefaultFolder()) {}

Translations::Translations(const QString& folder) : Translations(QLocale::system().uiLanguages(), folder) {}

Translations::Translations(const QStringList& uiLanguages, const QString& folder) {
    for (const QString& language : uiLanguages) {
        if (IsSourceLanguage(language)) {
            break;
        }
        // Also a catalogue of the language alone: "de-AT" finds korvalen_de.
        if (program_.load(QLocale(language), QStringLiteral("korvalen"), QStringLiteral("_"), folder)) {
            loaded_ = true;
            break;
        }
    }
    if (loaded_) {
        // Qt's own texts only for a language the programs speak, so that
        // dialogs never mix two languages.
        static_cast<void>(qt_.load(QLocale(program_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
}

QString Translations::Translate(const char* context, const char* text) const {
    if (loaded_) {
        const QString translated = program_.translate(context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

std::string CoreTranslator::Translate(std::string_view context, const char* text) const {
    const std::string name(context);  // ended by a zero, as Qt wants it
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::translate(name.c_str(), text).toStdString();
    }
    if (before_ != nullptr) {
        return before_->Translate(name.c_str(), text).toStdString();
    }
    static const Translations user;
    return user.Translate(name.c_str(), text).toStdString();
}

void Translations::Install() {
    if (loaded_) {
        QCoreApplication::installTranslator(&program_);
        if (!qt_.isEmpty()) {
            QCoreApplication::installTranslator(&qt_);
        }
    }
}

}  // namespace qtshared
