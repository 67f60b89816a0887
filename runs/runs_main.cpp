// korvalen-runs: a browser over folders of history files. The list of runs
// with their figures and verdicts, a run's chart, several laid over each
// other, the trend, and their outputs.
#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "analysis/load_profile.h"
#include "gbk_text.h"
#include "history/history_file.h"
#include "qt_clock.h"
#include "qtshared/translations.h"
#include "qtshared/window_placement.h"
#include "runs_window.h"

int main(int argc, char* argv[]) {
    qtshared::Translations translations;  // the user's language; outlives the application
    QApplication application(argc, argv);
    translations.Install();
    QApplication::setApplicationName(QStringLiteral("korvalen-runs"));
    QApplication::setApplicationVersion(QStringLiteral(KORVALEN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Browse the runs of folders of history files."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Check every run against WINDOW (sac305, sn63pb37 or a window file)."),
                                   QStringLiteral("WINDOW"));
    parser.addOption(check);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Folders and history files."),
                                 QStringLiteral("[FOLDER|RUN.txt …]"));
    parser.process(application);

    std::vector<std::string> arguments;
    for (const QString& argument : parser.positionalArguments()) {
        arguments.push_back(argument.toStdString());
    }
    const core::DateTimeFormat format = DateTimeFormatFor(QLocale::system());
    runs::RunsIo io{[format](const std::string& path) {
                        GbkFileText text;  // one per call: the workers read at once
                        return core::analysis::LoadProfile(path, format, text);
                    },
                    core::ReplaceFile,
                    static_cast<int>(std::max(2U, std::thread::hardware_concurrency()))};
    runs::RunsWindow window(io, arguments);
    if (parser.isSet(check)) {
        const std::string name = parser.value(check).toStdString();
        if (const auto builtIn = core::analysis::BuiltInWindow(name)) {
            window.ChooseWindow(builtIn);
        } else if (const QString error = window.ChooseWindowFile(name); !error.isEmpty()) {
            std::fprintf(stderr, "korvalen-runs: %s\n", qPrintable(error));
            return 2;
        }
    }
    qtshared::KeepWindowPlace(&window, QStringLiteral("RunBrowser"));  // on the screen, where it was left
    window.show();
    return QApplication::exec();
}
