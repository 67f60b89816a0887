/*
 * Finds the analysis plugin, checks it and hands out its one object, then ties a follower made
 * from it to the main window. LoadAnalysisModule comes first; its plugin makes the follower from
 * what AnalysisStartFor gathers, and FollowAnalysis attaches that follower to the recording and
 * the window. A failed check throws core::SystemError with a reason for the user.
 */
#include "app/analysis_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include "app/main_window.h"
#include "app/run_recording.h"
#include "state/errors.h"

namespace station {

#ifndef KORVALEN_MODULE_DIR
#define KORVALEN_MODULE_DIR "../lib/korvalen/modules"
#endif

namespace {

#ifdef Q_OS_WIN
constexpr const char* kModuleSuffix = ".dll";
#else
constexpr const char* kModuleSuffix = ".so";
#endif

// Where the module is looked for: beside the program (the build), then the
// install's folder for it, relative to the program's.
QStringList ModuleCandidates() {
    // Order matters, as the first file found wins. With the program in /opt/k/bin and the default
    // folder, the second candidate lies in /opt/k/lib/korvalen/modules, cleanPath having folded
    // the "..".
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString file = QString::fromLatin1(kAnalysisModuleName) + QString::fromLatin1(kModuleSuffix);
    return {QDir::toNativeSeparators(programDir.filePath(file)),
            QDir::toNativeSeparators(
                QDir::cleanPath(programDir.filePath(QStringLiteral(KORVALEN_MODULE_DIR "/") + file)))};
}

// The program prints the reason before any window opens, in the user's language.
QString Say(const char* text) { return QCoreApplication::translate("AnalysisModule", text); }

[[noreturn]] void Refuse(const QString& reason) { throw core::SystemError(reason.toLocal8Bit().toStdString()); }

// The module's version from its interface identifier, or -1 when it is not
// one of the station's analysis modules at all.
int ContractVersion(const QString& iid) {
    // What follows the stem must be a whole number of 0 or more: "3" gives 3, while nothing, "x"
    // or "-2" gives -1, which the caller takes as no analysis module.
    const QString stem = QStringLiteral(KORVALEN_ANALYSIS_IID_STEM);
    if (!iid.startsWith(stem)) {
        return -1;
    }
    bool ok = false;
    const int version = iid.mid(stem.size()).toInt(&ok);
    return ok && version >= 0 ? version : -1;
}

}  // namespace

AnalysisPlugin& LoadAnalysisModule() {
    static QPluginLoader loader;  // never unloaded: its code runs until the program ends
    // Once loaded, later calls skip the search and the checks; after a refusal ahead of a
    // successful load() the next call starts over.
    if (!loader.isLoaded()) {
        const QStringList candidates = ModuleCandidates();
        QString path;
        for (const QString& candidate : candidates) {
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                break;
            }
        }
        if (path.isEmpty()) {
            Refuse(Say(QT_TRANSLATE_NOOP("AnalysisModule",
                                         "the run analysis module is missing: neither %1 nor %2 exists"))
                       .arg(candidates.value(0), candidates.value(1)));
        }
        loader.setFileName(path);
        // Read from the file: none of the module's code runs before it is known good.
        const QJsonObject metaData = loader.metaData();
        if (metaData.isEmpty()) {
            Refuse(Say(QT_TRANSLATE_NOOP("AnalysisModule", "the run analysis module %1 is damaged (%2); install it again"))
                       .arg(path, loader.errorString()));
        }
        const QString iid = metaData.value(QStringLiteral("IID")).toString();
        const int version = ContractVersion(iid);
        if (version < 0) {
            Refuse(Say(QT_TRANSLATE_NOOP("AnalysisModule", "%1 is no run analysis module (a Qt plugin of \"%2\")"))
                       .arg(path, iid));
        }
        // Must match exactly: a newer module is refused just like an older one, before load() runs
        // any of its code.
        if (version != kAnalysisContractVersion) {
            Refuse(Say(QT_TRANSLATE_NOOP("AnalysisModule",
                                         "the run analysis module %1 is of version %2, this program takes version "
                                         "%3: they come from different builds; install them together"))
                       .arg(path, QString::number(version), QString::number(kAnalysisContractVersion)));
        }
        if (!loader.load()) {
            Refuse(Say(QT_TRANSLATE_NOOP("AnalysisModule", "the run analysis module %1 cannot be loaded: %2"))
                       .arg(path, loader.errorString()));
        }
    }
    // instance() gives null when no root object can be made, and the cast passes null on, so one
    // test covers both that and an object without the interface. The loader owns the object;
    // callers must not delete it.
    auto* plugin = qobject_cast<AnalysisPlugin*>(loader.instance());
    if (plugin == nullptr) {
        Refuse(Say(QT_TRANSLATE_NOOP("AnalysisModule", "the run analysis module %1 makes no run analysis"))
                   .arg(loader.fileName()));
    }
    return *plugin;
}

AnalysisStart AnalysisStartFor(const AnalysisRequest& request, MainWindow& window) {
    AnalysisStart start;
    start.window = request.window;
    start.windowName = request.windowName;
    start.reference = request.reference;
    start.referenceName = request.referenceName;
    start.alignAt = request.alignAt;
    start.tolerance = request.tolerance;
    start.identity = request.identity;
    start.state = &window.State();
    // Without a recording the folder stays empty and recordedFile has no target, which WriteReport
    // tests for. The lambda holds the bare pointer, so the recording must outlive its use.
    if (const RunRecording* recording = window.Recording()) {
        start.recordFolder = recording->Record().Folder();
        start.recordedFile = [recording] { return recording->Record().Path(); };
    }
    return start;
}

AnalysisFollower& FollowAnalysis(MainWindow& window, std::unique_ptr<AnalysisFollower> follower) {
    // Taken first, since the move below gives the pointer away and both the lambda and the return
    // value still need the object. The connection lasts as long as `recording`, so the follower
    // must exist for as long as RunRecorded can be emitted.
    AnalysisFollower& analysis = *follower;
    if (RunRecording* recording = window.Recording()) {
        QObject::connect(recording, &RunRecording::RunRecorded, recording,
                         [&analysis](const std::string& historyFile) { analysis.RunRecorded(historyFile); });
    }
    window.Follow(std::move(follower));
    return analysis;
}

}  // namespace station
