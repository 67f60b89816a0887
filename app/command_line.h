// The programs' command line, read before any window exists, so that
// --help, --version, --list-ports and a wrong option need no display.
//
//   korvalen [--port NAME] [--record DIR] [analysis options] [--list-ports] [--help] [--version] [Qt options]
//   korvalen-demo [--record DIR] [analysis options] [--help] [--version] [Qt options]
//   analysis options: --analysis, --check WINDOW, --reference FILE, --align T|off, --tolerance T
//   the run's facts: --product NAME, --products DIR, --lot LOT, --barcode CODE,
//                    --oven NAME, --lane 1|2, --cfx-handle H (plant/line.h)
//
// Without options the station opens the platform's first serial port.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "plant/line.h"
#include "plant/product.h"
#include "plant/run_facts.h"
#include "qtshared/translations.h"
#include "reference/analysis_options.h"

namespace station {

enum class Program {
    Station,  // korvalen: on a serial port
    Demo,     // korvalen-demo: on the simulated recorder
};

// A serial port the system knows.
struct PortEntry {
    QString name;
    QString description;
    QString manufacturer;
};

// The serial ports the system knows (QSerialPortInfo).
std::vector<PortEntry> AvailablePorts();

// One line per port: name, description and manufacturer, separated by tabs.
QString PortListing(const std::vector<PortEntry>& ports);

// The run analysis window and what it starts with (--analysis, or any of
// the options that imply it).
struct AnalysisRequest {
    bool wanted{false};
    QString windowName;                                   // --check WINDOW, as given
    std::optional<core::analysis::ProcessWindow> window;  // that window, read
    QString referenceName;                                // --reference FILE, as given
    std::optional<core::analysis::Profile> reference;     // that file, read
    std::optional<int> alignAt{core::analysis::AnalysisOptions{}.Align};  // --align T; none: --align off
    int tolerance{core::analysis::AnalysisOptions{}.Tolerance};           // --tolerance T, in °C
    // --product NAME, read: its window, reference, alignment and tolerance
    // are the analysis's, and its name and recipe go into each run's facts.
    std::optional<core::plant::Product> product;
    // What each recorded run's facts file says of who made it and where
    // (the product, recipe, lot, barcode, oven, lane and station; the times
    // are the run's own).
    core::plant::RunIdentity identity;
};

// What the command line asks for.
struct CommandLine {
    // Set: print out and err and end with this status, opening no window.
    std::optional<int> exitStatus;
    QString out;  // for standard output
    QString err;  // for standard error
    // The station's serial port: --port NAME, or the first serial port.
    QString portName;
    // --record DIR: every run kept in a history file of its own there;
    // empty without the option.
    QString recordFolder;
    AnalysisRequest analysis;
    // The line and the run's lot and barcode; the line's defaults are the
    // host's.
    core::plant::PlantOptions plant;
};

// arguments[0] is the program's path. Qt's standard options (-platform,
// -style and the others every Qt program takes) are left to the
// application object. An unknown option, a missing or repeated --port
// or --record value, or an argument that is no option gives the usage on err and
// status 2; so does a wrong analysis option, with the same text as
// korvalen-history's (reference/analysis_options.h). A --check window or
// --reference file that cannot be read gives its reason on err and status 2,
// without the usage. The help and the errors are in the language of `texts`
// (no application exists yet).
CommandLine ReadCommandLine(const QStringList& arguments, Program program, const qtshared::Translations& texts,
                            const std::function<std::vector<PortEntry>()>& ports = AvailablePorts);

// The arguments without Qt's standard options and their values.
QStringList WithoutQtOptions(const QStringList& arguments);

// argv as text, before the application object exists.
QStringList ArgumentsOf(int argc, char** argv);

// The --record folder as the core takes file names. On Windows the text of
// the wide command line; elsewhere the argument's bytes as given, so a name
// that is not UTF-8 is that folder, not one named with U+FFFD (the text of
// recordFolder). Empty without --record.
std::string CoreRecordFolder(const CommandLine& line, int argc, char** argv);

// Writes out and err of a command line that ends the program; returns its status.
int FinishCommandLine(const CommandLine& line);

}  // namespace station
