// Program start, shared by both executables: the command line (read before
// any window, so --help and a wrong option need no display), then the
// desktop session a window needs (one line and status 1 without one), the
// application, the serial component, the main window (which opens the port
// and creates the About box), with an analysis option the run analysis
// window beside it (its module loaded only then), and the event loop until
// the window closes, by the user or by the system's request to end
// (EndSignals: the window closed as the user would, so a recorded run is
// written whole).
#pragma once

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "analysis_module.h"
#include "command_line.h"
#include "desktop_session.h"
#include "end_signals.h"
#include "main_window.h"
#include "qtshared/translations.h"
#include "run_recording.h"

// makeComm(const CommandLine&) gives the serial component as a unique_ptr.
template <typename MakeComm>
int RunProgram(int argc, char** argv, Program program, MakeComm makeComm) {
    const CommandLine line = ReadCommandLine(ArgumentsOf(argc, argv), program);
    if (line.exitStatus) {
        return FinishCommandLine(line);
    }
    if (LacksDesktopSession(ArgumentsOf(argc, argv))) {
        std::fprintf(stderr, "%s\n", NoDesktopSessionLine(ArgumentsOf(argc, argv)).toLocal8Bit().constData());
        return 1;
    }
    const std::string recordFolder = CoreRecordFolder(line, argc, argv);  // before Qt takes its options out
    qtshared::Translations translations;  // the user's language; outlives the application
    QApplication app(argc, argv);
    translations.Install();
    const auto comm = makeComm(line);  // outlives the window; released when the program ends
    MainWindow window(*comm);          // a failed OpenPort shows its box before the window shows
    if (!recordFolder.empty()) {
        window.RecordRunsInto(recordFolder);
    }
    QWidget* analysisWindow = nullptr;
    if (line.analysis.wanted) {
        try {
            std::unique_ptr<AnalysisFollower> analysis = LoadAnalysis(
                {line.analysis, &window.State(), [&window]() -> std::string {
                     return window.Recording() != nullptr ? window.Recording()->Record().Path() : std::string();
                 }});
            analysisWindow = analysis->Window();
            // Closing the station ends the program; the analysis beside it goes with it.
            analysisWindow->setAttribute(Qt::WA_QuitOnClose, false);
            window.Follow(std::move(analysis));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                         error.what());
            return 1;
        }
    }
    const EndSignals ending([&window] { window.close(); });
    window.show();
    if (analysisWindow != nullptr) {
        analysisWindow->move(window.frameGeometry().topRight());  // beside the station
        analysisWindow->show();
    }
    return QApplication::exec();
}
