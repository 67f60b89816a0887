/*
 * Turns the program's arguments into one CommandLine value that either describes a start or
 * carries the text and status of an immediate end. ArgumentsOf yields the arguments as text, and
 * ReadCommandLine takes Qt's own options out, parses the rest and checks it in stages, returning
 * at the first stage that ends the program. A caller has to look at exitStatus before it uses the
 * other fields, and hands an ending value to FinishCommandLine for printing. Error texts that
 * arrive in English from the parsers are matched against tables of known forms and translated.
 * CoreRecordFolder goes back to argv, because the decoded folder text may have lost bytes.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSysInfo>

#include <algorithm>
#include <array>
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

#include "app/file_dialogs.h"
#include "app/serial_comm.h"
#include "app/station_texts.h"
#include "qtshared/run_inputs.h"
#include "state/errors.h"

namespace station {

#ifndef KORVALEN_VERSION
// Has to be a string literal: the --version text joins it with its neighbours at compile time, so
// a bare number or a variable would not build.
#define KORVALEN_VERSION "0"
#endif

namespace {

// Also the status when a window, reference or product file cannot be read, where the usage is not
// printed.
constexpr int kUsageError = 2;

// Falls back to the fixed name when there are no arguments or the path ends in a slash, which
// leaves an empty file name; "/usr/bin/korvalen" gives "korvalen".
QString ProgramName(const QStringList& arguments, Program program) {
    const QString fromPath = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).fileName();
    if (!fromPath.isEmpty()) {
        return fromPath;
    }
    return program == Program::Station ? QStringLiteral("korvalen") : QStringLiteral("korvalen-demo");
}

// Setting exitStatus is what marks the value as an ending. The remaining fields keep their
// defaults, so nothing read so far from the command line is in it.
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
// These stand alone. An option that takes a value must go in the list above instead, or its value
// would stay behind and be refused as an unexpected argument.
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

// QCommandLineParser's own texts, which it gives in English before the
// application exists: the options' heading and the parse errors, the
// latter recognised by their fixed forms.
constexpr const char* kOptionsHeading = QT_TRANSLATE_NOOP("CommandLine", "Options:");
// The wording has to equal the parser's, with %1 where its variable part stands; an error that
// fits no form is shown in English as it came.
constexpr std::array<const char*, 4> kParserErrors{
    QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("CommandLine", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("CommandLine", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after '%1'."),
};

// The analysis options' texts, which the core's shared parser
// (reference/analysis_options.cpp) gives in English, recognised by their
// forms.
constexpr std::array<const char*, 4> kAnalysisOptionErrors{
    QT_TRANSLATE_NOOP("CommandLine", "%1 given more than once"),
    QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value"),
    QT_TRANSLATE_NOOP("CommandLine", "--align takes a temperature from 1 to 500 °C or off, not '%1'"),
    QT_TRANSLATE_NOOP("CommandLine", "--tolerance takes a temperature from 1 to 500 °C, not '%1'"),
};

// The run's facts' texts (plant/line.cpp), recognised by their forms as well.
constexpr std::array<const char*, 5> kPlantOptionErrors{
    QT_TRANSLATE_NOOP("CommandLine", "--lane takes 1 (front) or 2 (back), not '%1'"),
    QT_TRANSLATE_NOOP("CommandLine", "--cfx-handle takes up to 100 letters, digits, '.', '-' and '_', not '%1'"),
    QT_TRANSLATE_NOOP("CommandLine", "%1: longer than 100 bytes"),
    QT_TRANSLATE_NOOP("CommandLine", "%1: a control character"),
    QT_TRANSLATE_NOOP("CommandLine", "--product gives the window, reference, alignment and tolerance: not with %1"),
};

// A character's width in a terminal's columns: two for the East Asian wide
// and full-width ones (Han, kana, Hangul, full-width punctuation).
int Columns(QChar c) {
    // Works on one UTF-16 unit. A character beyond U+FFFF comes as two surrogates, which lie
    // outside the ranges below and count one each, so the pair adds up to two columns.
    const char16_t u = c.unicode();
    // The full-width range stops at U+FF60 because the half-width kana after it take a single
    // column.
    const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0x303E) || (u >= 0x3041 && u <= 0xA4CF) ||
                      (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
                      (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
    return wide ? 2 : 1;
}

// Equals the text's length exactly when no character is wide, which AddOptions uses as its test.
int Columns(QStringView text) {
    int columns = 0;
    for (const QChar c : text) {
        columns += Columns(c);
    }
    return columns;
}

// `text` with a line break wherever the next character would pass `columns`:
// at the last blank (which the break replaces), else beside a wide
// character, never before a closing mark nor after an opening one.
QString WrappedByColumns(const QString& text, int columns) {
    // Each string is a set of single characters. The ASCII marks are in it too, since they can
    // follow a wide character directly.
    static const QString kNoLineStart = QStringLiteral("，。、：；！？）」』】”’,.;:!?)");
    static const QString kNoLineEnd = QStringLiteral("（「『【“‘(");
    QString wrapped;
    // An index into `wrapped`, not into `text`; the two drift apart by one with each inserted line
    // feed.
    qsizetype breakAt = -1;  // where the line may break: a blank, or a place between two characters
    bool atBlank = false;
    int width = 0;
    for (const QChar c : text) {
        // Looked at before the width test, so the place right in front of `c` can serve for the
        // break that `c` itself causes. One neighbour must be wide, which keeps a Latin word such
        // as "USB" whole; places beside a blank are left to the blank.
        if (!wrapped.isEmpty() && c != u' ' && wrapped.back() != u' ' &&
            (Columns(c) == 2 || Columns(wrapped.back()) == 2) && !kNoLineStart.contains(c) &&
            !kNoLineEnd.contains(wrapped.back())) {
            breakAt = wrapped.size();
            atBlank = false;
        }
        // With 6 columns and four wide characters, the first three fill the line; the fourth would
        // make 6 + 2 = 8, so a line feed goes in at index 3 and the fourth starts the next line.
        // Without a place to break, the line runs over the limit.
        if (width + Columns(c) > columns && breakAt > 0) {
            if (atBlank) {
                wrapped[breakAt] = u'\n';
            } else {
                wrapped.insert(breakAt, u'\n');
            }
            // Replaced or inserted, the line feed now stands at breakAt, so what follows it is the
            // start of the new line and its width is counted afresh. The old place lies behind
            // that line feed and must not be used again.
            width = Columns(QStringView(wrapped).mid(breakAt + 1));
            breakAt = -1;
        }
        // Noted before the blank is appended, so the index is the one the blank is about to get.
        // Being after the overflow step, it is not wiped by the reset there.
        if (c == u' ') {
            breakAt = wrapped.size();
            atBlank = true;
        }
        wrapped += c;
        width += Columns(c);
    }
    return wrapped;
}

// Adds the options in order. Qt wraps a description at 79 characters,
// counting every character as one column; a description in a language of
// wide characters is wrapped here, by columns, to the width Qt leaves it
// beside the options' names, so that no line of the help passes 79 columns.
// The others are left to Qt.
void AddOptions(QCommandLineParser& parser, const std::vector<const QCommandLineOption*>& options) {
    // Measured over the whole list first, because the space for descriptions depends on the widest
    // names.
    qsizetype namesWidth = 0;  // as Qt writes the names: "-h, --help", "--port <NAME>"
    for (const QCommandLineOption* option : options) {
        QStringList names;
        for (const QString& name : option->names()) {
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        }
        const QString valueName = option->valueName();
        // The 3 stands for the blank and the two angle brackets: "--port <NAME>" is 6 + 4 + 3 =
        // 13.
        namesWidth = std::max(namesWidth, names.join(QStringLiteral(", ")).size() +
                                              (valueName.isEmpty() ? 0 : valueName.size() + 3));
    }
    // Qt's own reckoning: 79 columns, less two blanks, the names' widest and
    // two more blanks; one column spare.
    const int columns = 79 - (2 + static_cast<int>(std::min<qsizetype>(50, namesWidth + 1)) + 1) - 1;
    // The widest names here are "--reference <FILE>", 18 columns, which leaves 79 - (2 + 19 + 1) -
    // 1 = 56 for a description. The options are added in list order, which is their order in the
    // help.
    for (const QCommandLineOption* option : options) {
        const QString description = option->description();
        if (Columns(description) == description.size()) {
            parser.addOption(*option);
        } else {
            // A copy, as the caller's options are const. Asking the parser later with the caller's
            // option still works, since it looks options up by name and only the description
            // differs.
            QCommandLineOption wrapped = *option;
            wrapped.setDescription(WrappedByColumns(description, columns));
            parser.addOption(wrapped);
        }
    }
}

}  // namespace

// For example, "korvalen -style fusion --port COM3" becomes "korvalen --port COM3". Without this
// step the parser would report -style as unknown.
QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The first argument is the program's path and stays, because the parser skips the first
        // entry as the program's name.
        if (i == 0 || !argument.startsWith(u'-') || argument == QStringLiteral("--")) {
            rest << argument;
            continue;
        }
        // One or two dashes leave the same name, but a value joined by "=" is still attached:
        // "--style=fusion" gives "style=fusion". Hence the two tests, one for the bare name and
        // one for the name with "=".
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const auto is = [&name](const char* option) { return name == QLatin1String(option); };
        const auto isWithValue = [&name](const char* option) {
            return name.startsWith(QLatin1String(option) + u'=');
        };
        if (std::any_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), is)) {
            // The value is passed over unread, so one that begins with a dash is dropped as well.
            // If the option is the last argument, the index moves past the end and the loop simply
            // stops.
            ++i;  // and its value
        } else if (std::none_of(std::begin(kQtFlags), std::end(kQtFlags), is) &&
                   std::none_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), isWithValue) &&
                   !name.startsWith(QStringLiteral("qmljsdebugger="))) {
            rest << argument;
        }
    }
    return rest;
}

// The default source for --list-ports in ReadCommandLine; a caller can pass another function in
// its place.
std::vector<PortEntry> AvailablePorts() {
    std::vector<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.push_back({info.portName(), info.description(), info.manufacturer()});
    }
    return ports;
}

// An empty field keeps its tab, so the columns stay in place. No ports give an empty text.
QString PortListing(const std::vector<PortEntry>& ports) {
    QString text;
    for (const PortEntry& port : ports) {
        text += port.name + u'\t' + port.description + u'\t' + port.manufacturer + u'\n';
    }
    return text;
}

// The order of the stages decides which answer wins: a parse error or stray argument comes before
// --help, --help before --version, and both before the options' values are checked. So "--help
// --lane 7" prints the help, while "--help" with an unknown option gives the error.
CommandLine ReadCommandLine(const QStringList& arguments, Program program, const qtshared::Translations& texts,
                            const std::function<std::vector<PortEntry>()>& ports) {
    const QString name = ProgramName(arguments, program);
    // QT_TRANSLATE_NOOP only marks a text for the catalogue and returns it unchanged; the lookup
    // happens here, under the same context name, "CommandLine".
    const auto say = [&texts](const char* text) { return texts.Translate("CommandLine", text); };
    QCommandLineParser parser;
    if (program == Program::Station) {
        parser.setApplicationDescription(say(QT_TRANSLATE_NOOP(
            "CommandLine", "The reflow profiler station on a serial port (the first one unless --port names one).")));
    } else {
        parser.setApplicationDescription(
            say(QT_TRANSLATE_NOOP("CommandLine", "The reflow profiler station on a simulated recorder.")));
    }
    // Qt's own help option would also offer --help-all with the platform's
    // options, which this command line does not take; its version option
    // would describe itself in English.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  say(QT_TRANSLATE_NOOP("CommandLine", "Displays help on commandline options.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     say(QT_TRANSLATE_NOOP("CommandLine", "Displays version information.")));
    const QCommandLineOption port(
        QStringLiteral("port"),
        say(QT_TRANSLATE_NOOP("CommandLine", "Open the serial port NAME (/dev/ttyUSB0, COM3) instead of the first.")),
        QStringLiteral("NAME"));
    const QCommandLineOption listPorts(
        QStringLiteral("list-ports"),
        say(QT_TRANSLATE_NOOP("CommandLine", "List the serial ports: name, description, manufacturer.")));
    const QCommandLineOption record(
        QStringLiteral("record"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Keep every run in a history file of its own in DIR (made if missing), named from the "
                              "run's start (2026-12-16_09-41-07.txt), rewritten every 10 readings and when the run "
                              "stops.")),
        QStringLiteral("DIR"));
    const QCommandLineOption analysis(
        QStringLiteral("analysis"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Show the run analysis window beside the station (implied by the four options below).")));
    const QCommandLineOption check(
        QStringLiteral("check"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Check every run against the process window WINDOW: sac305, sn63pb37 or a window file.")),
        QStringLiteral("WINDOW"));
    const QCommandLineOption reference(
        QStringLiteral("reference"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Compare every run with the saved run FILE of the same recipe and forecast its verdict.")),
        QStringLiteral("FILE"));
    const QCommandLineOption align(
        QStringLiteral("align"),
        say(QT_TRANSLATE_NOOP("CommandLine", "Align the runs where each first reaches T °C on channel 1 (1 to 500, "
                                             "default 100), or compare by seconds from the start (off).")),
        QStringLiteral("T|off"));
    const QCommandLineOption tolerance(
        QStringLiteral("tolerance"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Warn when a probe stays more than T °C (1 to 500, default 10) from the reference for 5 "
                              "seconds.")),
        QStringLiteral("T"));
    const QCommandLineOption product(
        QStringLiteral("product"),
        say(QT_TRANSLATE_NOOP("CommandLine", "The runs are of the product NAME: its window, reference, alignment and "
                                             "tolerance from its file in the products folder; with --record each run's "
                                             "facts go beside it (NAME.json).")),
        QStringLiteral("NAME"));
    const QCommandLineOption products(
        QStringLiteral("products"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "The products folder (default $XDG_DATA_HOME/korvalen/products).")),
        QStringLiteral("DIR"));
    const QCommandLineOption lot(QStringLiteral("lot"),
                                 say(QT_TRANSLATE_NOOP("CommandLine", "The lot the runs belong to.")),
                                 QStringLiteral("LOT"));
    const QCommandLineOption barcode(
        QStringLiteral("barcode"),
        say(QT_TRANSLATE_NOOP("CommandLine", "The barcode of the unit carried through the oven.")),
        QStringLiteral("CODE"));
    const QCommandLineOption oven(QStringLiteral("oven"),
                                  say(QT_TRANSLATE_NOOP("CommandLine", "The oven's name (default the host's name).")),
                                  QStringLiteral("NAME"));
    const QCommandLineOption lane(
        QStringLiteral("lane"),
        say(QT_TRANSLATE_NOOP("CommandLine", "The oven's lane: 1 the front, 2 the back (default 1).")),
        QStringLiteral("1|2"));
    const QCommandLineOption cfxHandle(
        QStringLiteral("cfx-handle"),
        say(QT_TRANSLATE_NOOP("CommandLine", "The station's IPC-CFX handle (default korvalen.<host name>).")),
        QStringLiteral("H"));
    // The list holds pointers to the local options above. The serial-port options are added for
    // the station only, so the demo refuses --port as an unknown option.
    std::vector<const QCommandLineOption*> shown{&help, &version};
    if (program == Program::Station) {
        shown.insert(shown.end(), {&port, &listPorts});
    }
    shown.insert(shown.end(), {&record, &analysis, &check, &reference, &align, &tolerance, &product, &products, &lot,
                               &barcode, &oven, &lane, &cfxHandle});
    AddOptions(parser, shown);
    // The usage line names the program as it was called, whether or not an
    // application object exists yet.
    QString usage = parser.helpText();
    // The help begins with Qt's usage line, so everything up to the first line feed is exchanged.
    usage.replace(0, usage.indexOf(u'\n'), say(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(name));
    const QString heading = u'\n' + QString::fromUtf8(kOptionsHeading) + u'\n';
    // The line feeds on both sides make sure that a whole line is matched and not the same word
    // inside a description. If it is not found, the help keeps Qt's heading.
    if (const qsizetype at = usage.indexOf(heading); at >= 0) {
        usage.replace(at, heading.size(), u'\n' + say(kOptionsHeading) + u'\n');
    }
    // The usual form of a refusal on standard error: "korvalen: ", the reason, a line feed and
    // then the whole usage, with status 2.
    auto wrong = [&usage, &name](const QString& why) {
        return Ending(kUsageError, QString(), name + QStringLiteral(": ") + why + u'\n' + usage);
    };

    // Qt's own options are the application's, as in every Qt program.
    if (!parser.parse(WithoutQtOptions(arguments))) {
        const QString error = parser.errorText();
        return wrong(TranslateByForm(error, kParserErrors, say).value_or(error));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return wrong(say(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                         .arg(parser.positionalArguments().front()));
    }
    if (parser.isSet(help)) {
        return Ending(0, usage, QString());
    }
    if (parser.isSet(version)) {
        return Ending(0, name + QStringLiteral(" " KORVALEN_VERSION "\n"), QString());
    }
    CommandLine line;
    // values() returns each occurrence, where value() would quietly give only the last, so a
    // repeated --record can be noticed.
    const QStringList folders = parser.values(record);
    if (folders.size() > 1) {
        return wrong(say(QT_TRANSLATE_NOOP("CommandLine", "--record given more than once.")));
    }
    // "--record=" parses as a given option with an empty value. Left alone, it would look the same
    // as no --record at all.
    if (!folders.isEmpty() && folders.front().isEmpty()) {
        return wrong(say(QT_TRANSLATE_NOOP("CommandLine", "--record needs a folder.")));
    }
    line.recordFolder = folders.isEmpty() ? QString() : folders.front();
    // The analysis options as korvalen-history reads them.
    std::vector<std::pair<std::string, std::string>> given;
    // Names go without dashes and grouped in this list's order, not as typed: "--align 120 --check
    // sac305" gives ("check", "sac305"), ("align", "120"). Repeated values are passed on too, so
    // the shared reader sees them.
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
        const QString text = QString::fromUtf8(error.what());
        return wrong(TranslateByForm(text, kAnalysisOptionErrors, say).value_or(text));
    }
    // The line and the run's facts as korvalen-history reads them; a
    // product comes with its own window and comparison.
    std::vector<std::pair<std::string, std::string>> facts;
    for (const QCommandLineOption* option : {&product, &products, &lot, &barcode, &oven, &lane, &cfxHandle}) {
        for (const QString& value : parser.values(*option)) {
            facts.emplace_back(option->names().front().toStdString(), value.toStdString());
        }
    }
    try {
        // The host's name goes in for the defaults of the line, such as the oven's name.
        line.plant = core::plant::ReadPlantOptions(facts, QSysInfo::machineHostName().toStdString());
        if (line.plant.Product) {
            for (const QCommandLineOption* option : {&check, &reference, &align, &tolerance}) {
                if (parser.isSet(*option)) {
                    // Thrown so that it takes the same way out as the reader's own errors. The
                    // wording must stay in step with the last form in kPlantOptionErrors, where %1
                    // becomes for example "--check".
                    throw core::analysis::UsageError(
                        "--product gives the window, reference, alignment and tolerance: not with --" +
                        option->names().front().toStdString());
                }
            }
        }
    } catch (const core::analysis::UsageError& error) {
        const QString text = QString::fromUtf8(error.what());
        // Both tables are tried, the plant forms first, because general forms such as "%1 needs a
        // value" stand only in the analysis table.
        return wrong(TranslateByForm(text, kPlantOptionErrors, say)
                         .value_or(TranslateByForm(text, kAnalysisOptionErrors, say).value_or(text)));
    }
    // The run's facts alone, such as --lot or --oven, do not open the analysis window; --product
    // does.
    wanted.wanted = parser.isSet(analysis) || parser.isSet(check) || parser.isSet(reference) ||
                    parser.isSet(align) || parser.isSet(tolerance) || line.plant.Product.has_value();
    // A lot or barcode that was not given becomes an empty text. Product and recipe are filled in
    // further down, once the product's file has been read.
    wanted.identity.Lot = line.plant.Lot.value_or("");
    wanted.identity.Barcode = line.plant.Barcode.value_or("");
    wanted.identity.Oven = line.plant.Where.Oven;
    wanted.identity.Lane = line.plant.Where.Lane;
    wanted.identity.Station = line.plant.Where.Handle;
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
        // Replaces the alignment and tolerance set above. Those can only be defaults here, since
        // --product together with --align or --tolerance has already been refused.
        if (line.plant.Product) {
            const std::string folder = line.plant.ProductsFolder.value_or(
                core::plant::DefaultProductsFolder(qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                                                   qEnvironmentVariable("HOME").toStdString()));
            // If the lookup throws, the product stays unset. `chosen` refers to the stored
            // product, not to a temporary.
            const core::plant::Product& chosen = wanted.product.emplace(core::plant::FindProduct(folder, *line.plant.Product));
            wanted.identity.Product = chosen.Name;
            wanted.identity.Recipe = chosen.Recipe;
            wanted.window = chosen.Window;
            // For a product this is the window's own name, whereas --check keeps what the user
            // typed.
            wanted.windowName = QString::fromStdString(chosen.Window.Name);
            wanted.alignAt = chosen.Align;
            wanted.tolerance = chosen.Tolerance;
            // A product may come without a reference; the run is then checked against its window
            // without a comparison.
            if (chosen.Reference) {
                wanted.referenceName = QString::fromStdString(*chosen.Reference);
                wanted.reference = qtshared::ReadSavedRun(*chosen.Reference);
            }
        }
    } catch (const core::SystemError& error) {
        return Ending(kUsageError, QString(), name + QStringLiteral(": ") + QString::fromUtf8(error.what()) + u'\n');
    }
    // The two options are asked for only here because the demo's parser does not know them.
    if (program == Program::Station) {
        if (parser.isSet(listPorts)) {
            const std::vector<PortEntry> found = ports();
            // Finding no ports is still status 0; the remark goes to standard error, so a script
            // reading standard output gets no lines.
            return Ending(0, PortListing(found),
                          found.empty()
                              ? say(QT_TRANSLATE_NOOP("CommandLine", "%1: no serial ports found")).arg(name) + u'\n'
                              : QString());
        }
        const QStringList names = parser.values(port);
        if (names.size() > 1) {
            return wrong(say(QT_TRANSLATE_NOOP("CommandLine", "--port given more than once.")));
        }
        if (!names.isEmpty() && names.front().isEmpty()) {
            return wrong(say(QT_TRANSLATE_NOOP("CommandLine", "--port needs a port name.")));
        }
        line.portName = names.isEmpty() ? SerialComm::DefaultPortName() : names.front();
    }
    // exitStatus is still unset here, which tells the caller to go on and start the program.
    return line;
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
#ifdef Q_OS_WIN
    // argv is in the ANSI code page there, which cannot hold every name;
    // the wide command line can.
    int count = 0;
    // On failure the function falls through to argv below.
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) {
            arguments << QString::fromWCharArray(wide[i]);
        }
        // The array and its strings are one allocation, released by this single call; the texts
        // have been copied by then.
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i) {
        // CoreRecordFolder decodes argv in the same way and compares the results, so the two
        // conversions must stay alike.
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
    // The index is not moved past a value that was looked at. With "--lot --record --record runs",
    // the first --record yields the value "--record", which is not the folder, and the next one
    // yields "runs", which is.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        std::optional<std::string_view> value;
        if (argument == kOption && i + 1 < argc) {
            value = argv[i + 1];
        } else if (argument.starts_with(kOption) && argument.size() > kOption.size() &&
                   argument[kOption.size()] == '=') {
            // "--record=runs" is cut after 8 + 1 characters, leaving "runs"; the test for "="
            // keeps out longer names that merely begin with --record.
            value = argument.substr(kOption.size() + 1);
        }
        // Only the comparison uses decoded text. A byte that cannot be decoded turns into the same
        // replacement on both sides, so they still match, and the raw bytes are what is returned.
        if (value && QString::fromLocal8Bit(value->data(), static_cast<qsizetype>(value->size())) == line.recordFolder) {
            return std::string(*value);
        }
    }
#else
    // Keeps the compiler from warning about parameters that this platform does not use.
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
        // Attaching alone does not connect the C streams; they have to be reopened on the
        // console's output before the writes below.
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
    // fputs adds no line feed, so the texts must bring their own. The converted bytes are a
    // temporary that lasts until the call is over.
    std::fputs(line.out.toLocal8Bit().constData(), stdout);
    std::fputs(line.err.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return line.exitStatus.value_or(0);
}

}  // namespace station
