// Program start, shared by both executables: the user's language, the
// command line (read before any window, so --help and a wrong option need
// no display), then the desktop session a window needs (one line and
// status 1 without one), the
// application, with an analysis option the run analysis module (checked
// and loaded before any window: one that is missing, damaged or of another
// version ends the program with its reason and status 1), the serial
// component, the main window (which opens the port and creates the About
// box), the run analysis window beside it, and the event loop until the
// window closes, by the user or by the system's request to end
// (EndSignals: the window closed as the user would, so a recorded run is
// written whole, with its report).
#pragma once

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "app/analysis_module.h"
#include "app/command_line.h"
#include "app/desktop_session.h"
#include "app/end_signals.h"
#include "app/main_window.h"
#include "qtshared/translations.h"
#include "qtshared/window_placement.h"

namespace station {

// makeComm(const CommandLine&) gives the serial component as a unique_ptr.
template <typename MakeComm>
int RunProgram(int argc, char** argv, Program program, MakeComm makeComm) {
    qtshared::Translations translations;  // the user's language, from the first word on; outlives the application
    const CommandLine line = ReadCommandLine(ArgumentsOf(argc, argv), program, translations);
    if (line.exitStatus) {
        return FinishCommandLine(line);
    }
    if (LacksDesktopSession(ArgumentsOf(argc, argv))) {
        std::fprintf(stderr, "%s\n",
                     NoDesktopSessionLine(ArgumentsOf(argc, argv), translations).toLocal8Bit().constData());
        return 1;
    }
    const std::string recordFolder = CoreRecordFolder(line, argc, argv);  // before Qt takes its options out
    QApplication app(argc, argv);
    translations.Install();
    AnalysisPlugin* analysisModule = nullptr;
    if (line.analysis.wanted) {
        try {
            analysisModule = &LoadAnalysisModule();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                         error.what());
            return 1;
        }
    }
    const auto comm = makeComm(line);  // outlives the window; released when the program ends
    MainWindow window(*comm);          // a failed OpenPort shows its box before the window shows
    if (!recordFolder.empty()) {
        window.RecordRunsInto(recordFolder);
    }
    QWidget* analysisWindow = nullptr;
    if (analysisModule != nullptr) {
        AnalysisFollower& analysis =
            FollowAnalysis(window, analysisModule->MakeFollower(AnalysisStartFor(line.analysis, window)));
        analysisWindow = analysis.Window();
        // Closing the station ends the program; the analysis beside it goes with it.
        analysisWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    const EndSignals ending([&window] { window.close(); });
    window.show();
    if (analysisWindow != nullptr) {
        qtshared::KeepWindowPlace(analysisWindow, QStringLiteral("AnalysisWindow"), &window);  // beside the station
        analysisWindow->show();
    }
    return QApplication::exec();
}

}  // namespace station
