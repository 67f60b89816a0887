// korvalen-runs: a browser over folders of history files. The list of runs
// with their figures and verdicts, a run's chart, several laid over each
// other, the trend, and their outputs.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "analysis/load_profile.h"
#include "history/history_file.h"
#include "qtshared/gbk_text.h"
#include "qtshared/parser_arguments.h"
#include "qtshared/qt_clock.h"
#include "qtshared/translations.h"
#include "qtshared/window_placement.h"
#include "runs/runs_window.h"

namespace {

void Name() {
    QCoreApplication::setApplicationName(QStringLiteral("korvalen-runs"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVALEN_VERSION));
}

// The options; --check's.
QCommandLineOption Describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QCoreApplication::translate("RunsProgram", "Browse the runs of folders of history files."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption check(QStringLiteral("check"),
                                   QCoreApplication::translate("RunsProgram", "Check every run against WINDOW "
                                                                              "(sac305, sn63pb37 or a window file)."),
                                   QStringLiteral("WINDOW"));
    parser.addOption(check);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QCoreApplication::translate("RunsProgram", "Folders and history files."),
                                 QStringLiteral("[FOLDER|RUN.txt …]"));
    return check;
}

// Whether the arguments ask for the help or the version, which need no
// display and are given before any window could be asked for.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    const std::vector<std::string> asking{"-h", "--help", "-?", "--help-all", "-v", "--version"};
    for (int i = 1; i < argc && std::string(argv[i]) != "--"; ++i) {
        if (std::find(asking.begin(), asking.end(), argv[i]) != asking.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    qtshared::Translations translations;  // the user's language; outlives the application
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication application(argc, argv);
        translations.Install();
        Name();
        QCommandLineParser parser;
        Describe(parser);
        parser.process(application);  // shows the help or the version and ends the program
    }
    QApplication application(argc, argv);  // takes Qt's own options out of argv
    translations.Install();
    Name();

    // Every name as its bytes, so that a folder whose name is not UTF-8 is that folder.
    const std::vector<std::string> args(argv + 1, argv + argc);
    QCommandLineParser parser;
    const QCommandLineOption check = Describe(parser);
    parser.process(qtshared::ParserArguments(QCoreApplication::applicationName(), args));

    std::vector<std::string> arguments;
    for (const QString& argument : parser.positionalArguments()) {
        arguments.push_back(qtshared::ArgumentBytes(argument, args));
    }
    const core::DateTimeFormat format = qtshared::DateTimeFormatFor(QLocale::system());
    runs::RunsIo io{[format](const std::string& path) {
                        qtshared::GbkFileText text;  // one per call: the workers read at once
                        return core::analysis::LoadProfile(path, format, text);
                    },
                    core::ReplaceFile,
                    static_cast<int>(std::max(2U, std::thread::hardware_concurrency()))};
    runs::RunsWindow window(io, arguments);
    if (parser.isSet(check)) {
        const std::string name = qtshared::ArgumentBytes(parser.value(check), args);
        if (const auto builtIn = core::analysis::BuiltInWindow(name)) {
            window.ChooseWindow(builtIn);
        } else if (const QString error = window.ChooseWindowFile(name); !error.isEmpty()) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate("RunsProgram", "korvalen-runs: %1").arg(error)));
            return 2;
        }
    }
    qtshared::KeepWindowPlace(&window, QStringLiteral("RunBrowser"));  // on the screen, where it was left
    window.show();
    return QApplication::exec();
}
