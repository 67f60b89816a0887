#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

#include "file_dialogs.h"
#include "qtshared/run_inputs.h"
#include "serial_comm.h"
#include "state/errors.h"

#ifndef KORVALEN_VERSION
#define KORVALEN_VERSION "0"
#endif

namespace {

constexpr int kUsageError = 2;

QString ProgramName(const QStringList& arguments, Program program) {
    const QString fromPath = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).fileName();
    if (!fromPath.isEmpty()) {
        return fromPath;
    }
    return program == Program::Station ? QStringLiteral("korvalen") : QStringLiteral("korvalen-demo");
}

CommandLine Ending(int status, QString out, QString err) {
    CommandLine line;
    line.exitStatus = status;
    line.out = std::move(out);
    line.err = std::move(err);
    return line;
}

// Qt's standard options, which the application object takes for itself
// (-platform offscreen, -style fusion, -style=fusion; also with two dashes).
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "display",            "geometry",      "title",  "icon",            "style",       "stylesheet",
};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-') || argument == QStringLiteral("--")) {
            rest << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const auto is = [&name](const char* option) { return name == QLatin1String(option); };
        const auto isWithValue = [&name](const char* option) {
            return name.startsWith(QLatin1String(option) + u'=');
        };
        if (std::any_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), is)) {
            ++i;  // and its value
        } else if (std::none_of(std::begin(kQtFlags), std::end(kQtFlags), is) &&
                   std::none_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), isWithValue) &&
                   !name.startsWith(QStringLiteral("qmljsdebugger="))) {
            rest << argument;
        }
    }
    return rest;
}

std::vector<PortEntry> AvailablePorts() {
    std::vector<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.push_back({info.portName(), info.description(), info.manufacturer()});
    }
    return ports;
}

QString PortListing(const std::vector<PortEntry>& ports) {
    QString text;
    for (const PortEntry& port : ports) {
        text += port.name + u'\t' + port.description + u'\t' + port.manufacturer + u'\n';
    }
    return text;
}

CommandLine ReadCommandLine(const QStringList& arguments, Program program,
                            const std::function<std::vector<PortEntry>()>& ports) {
    const QString name = ProgramName(arguments, program);
    QCommandLineParser parser;
    if (program == Program::Station) {
        parser.setApplicationDescription(
            QStringLiteral("The reflow profiler station on a serial port (the first one unless --port names one)."));
    } else {
        parser.setApplicationDescription(QStringLiteral("The reflow profiler station on a simulated recorder."));
    }
    // Qt's own help option would also offer --help-all with the platform's
    // options, which this command line does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    parser.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Open the serial port NAME (/dev/ttyUSB0, COM3) instead of the first."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption listPorts(QStringLiteral("list-ports"),
                                       QStringLiteral("List the serial ports: name, description, manufacturer."));
    if (program == Program::Station) {
        parser.addOption(port);
        parser.addOption(listPorts);
    }
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Keep every run in a history file of its own in DIR (made if missing), named from the run's "
                       "start (2026-12-16_09-41-07.txt), rewritten every 10 readings and when the run stops."),
        QStringLiteral("DIR"));
    parser.addOption(record);
    const QCommandLineOption analysis(
        QStringLiteral("analysis"),
        QStringLiteral("Show the run analysis window beside the station (implied by the four options below)."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check every run against the process window WINDOW: sac305, sn63pb37 or a window file."),
        QStringLiteral("WINDOW"));
    const QCommandLineOption reference(
        QStringLiteral("reference"),
        QStringLiteral("Compare every run with the saved run FILE of the same recipe and forecast its verdict."),
        QStringLiteral("FILE"));
    const QCommandLineOption align(
        QStringLiteral("align"),
        QStringLiteral("Align the runs where each first reaches T °C on channel 1 (1 to 500, default 100), or "
                       "compare by seconds from the start (off)."),
        QStringLiteral("T|off"));
    const QCommandLineOption tolerance(
        QStringLiteral("tolerance"),
        QStringLiteral("Warn when a probe stays more than T °C (1 to 500, default 10) from the reference for 5 "
                       "seconds."),
        QStringLiteral("T"));
    for (const QCommandLineOption* option : {&analysis, &check, &reference, &align, &tolerance}) {
        parser.addOption(*option);
    }
    // The usage line names the program as it was called, whether or not an
    // application object exists yet.
    QString usage = parser.helpText();
    usage.replace(0, usage.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(name));
    auto wrong = [&usage, &name](const QString& why) {
        return Ending(kUsageError, QString(), name + QStringLiteral(": ") + why + u'\n' + usage);
    };

    // Qt's own options are the application's, as in every Qt program.
    if (!parser.parse(WithoutQtOptions(arguments))) {
        return wrong(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return wrong(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    }
    if (parser.isSet(help)) {
        return Ending(0, usage, QString());
    }
    if (parser.isSet(QStringLiteral("version"))) {
        return Ending(0, name + QStringLiteral(" " KORVALEN_VERSION "\n"), QString());
    }
    CommandLine line;
    const QStringList folders = parser.values(record);
    if (folders.size() > 1) {
        return wrong(QStringLiteral("--record given more than once."));
    }
    if (!folders.isEmpty() && folders.front().isEmpty()) {
        return wrong(QStringLiteral("--record needs a folder."));
    }
    line.recordFolder = folders.isEmpty() ? QString() : folders.front();
    // The analysis options as korvalen-history reads them.
    std::vector<std::pair<std::string, std::string>> given;
    for (const QCommandLineOption* option : {&check, &reference, &align, &tolerance}) {
        for (const QString& value : parser.values(*option)) {
            given.emplace_back(option->names().front().toStdString(), value.toStdString());
        }
    }
    AnalysisRequest& wanted = line.analysis;
    try {
        const core::analysis::AnalysisOptions options = core::analysis::ReadAnalysisOptions(given);
        wanted.alignAt = options.Align;
        wanted.tolerance = options.Tolerance;
    } catch (const core::analysis::UsageError& error) {
        return wrong(QString::fromUtf8(error.what()));
    }
    wanted.wanted = parser.isSet(analysis) || parser.isSet(check) || parser.isSet(reference) ||
                    parser.isSet(align) || parser.isSet(tolerance);
    // The files are read now, so that one that cannot be read ends the
    // program before any window opens.
    try {
        if (parser.isSet(check)) {
            wanted.windowName = parser.value(check);
            wanted.window = qtshared::ReadProcessWindow(CoreFileName(wanted.windowName));
        }
        if (parser.isSet(reference)) {
            wanted.referenceName = parser.value(reference);
            wanted.reference = qtshared::ReadSavedRun(CoreFileName(wanted.referenceName));
        }
    } catch (const core::SystemError& error) {
        return Ending(kUsageError, QString(), name + QStringLiteral(": ") + QString::fromUtf8(error.what()) + u'\n');
    }
    if (program == Program::Station) {
        if (parser.isSet(listPorts)) {
            const std::vector<PortEntry> found = ports();
            return Ending(0, PortListing(found),
                          found.empty() ? QStringLiteral("%1: no serial ports found\n").arg(name) : QString());
        }
        const QStringList names = parser.values(port);
        if (names.size() > 1) {
            return wrong(QStringLiteral("--port given more than once."));
        }
        if (!names.isEmpty() && names.front().isEmpty()) {
            return wrong(QStringLiteral("--port needs a port name."));
        }
        line.portName = names.isEmpty() ? SerialComm::DefaultPortName() : names.front();
    }
    return line;
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
#ifdef Q_OS_WIN
    // argv is in the ANSI code page there, which cannot hold every name;
    // the wide command line can.
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) {
            arguments << QString::fromWCharArray(wide[i]);
        }
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

std::string CoreRecordFolder(const CommandLine& line, int argc, char** argv) {
    if (line.recordFolder.isEmpty()) {
        return {};
    }
#ifndef Q_OS_WIN
    // The value after "--record", or after "--record=": the first whose
    // text is the folder's (another option's value may read "--record").
    static constexpr std::string_view kOption = "--record";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        std::optional<std::string_view> value;
        if (argument == kOption && i + 1 < argc) {
            value = argv[i + 1];
        } else if (argument.starts_with(kOption) && argument.size() > kOption.size() &&
                   argument[kOption.size()] == '=') {
            value = argument.substr(kOption.size() + 1);
        }
        if (value && QString::fromLocal8Bit(value->data(), static_cast<qsizetype>(value->size())) == line.recordFolder) {
            return std::string(*value);
        }
    }
#else
    static_cast<void>(argc);
    static_cast<void>(argv);
#endif
    return CoreFileName(line.recordFolder);
}

int FinishCommandLine(const CommandLine& line) {
#ifdef Q_OS_WIN
    // A window program has no console of its own: unless its output was
    // redirected, it writes to the console it was started from, if any.
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
    std::fputs(line.out.toLocal8Bit().constData(), stdout);
    std::fputs(line.err.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return line.exitStatus.value_or(0);
}
