#include "analysis_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "state/errors.h"

#ifndef KORVALEN_MODULE_DIR
#define KORVALEN_MODULE_DIR "../lib/korvalen/modules"
#endif

namespace {

// Where the module is looked for: beside the program (the build), then the
// install's folder for it, relative to the program's.
QStringList ModuleCandidates() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QString::fromLatin1(kAnalysisModuleName)),
            QDir::cleanPath(programDir.filePath(QStringLiteral(KORVALEN_MODULE_DIR "/") +
                                                QString::fromLatin1(kAnalysisModuleName)))};
}

QLibrary& Module() {
    static QLibrary library;  // never unloaded: its code runs until the program ends
    return library;
}

}  // namespace

std::unique_ptr<AnalysisFollower> LoadAnalysis(const AnalysisStart& start) {
    QLibrary& library = Module();
    QString reasons;
    if (!library.isLoaded()) {
        for (const QString& candidate : ModuleCandidates()) {
            library.setFileName(candidate);
            if (library.load()) {
                break;
            }
            reasons += QStringLiteral("\n  ") + library.errorString();
        }
    }
    if (!library.isLoaded()) {
        throw core::SystemError("the run analysis module cannot be loaded:" + reasons.toStdString());
    }
    const auto make = reinterpret_cast<MakeAnalysisFunction>(library.resolve(kMakeAnalysisSymbol));
    if (make == nullptr) {
        throw core::SystemError("the run analysis module cannot be used: " + library.errorString().toStdString());
    }
    return std::unique_ptr<AnalysisFollower>(make(start));
}

bool AnalysisModuleLoaded() { return Module().isLoaded(); }
