/*
 * Turns the raw arguments into plain flags, values and file names, without judging what they mean
 * together. The two name tables drive both halves of the work: they register the options with the
 * parser, then are walked again to collect what it found. An option missing from both tables is
 * therefore a parse error.
 */
#include "companion/history_qt.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "qtshared/parser_arguments.h"

namespace companion {

namespace {

using companion::CommandLineWords;

// The options that take a value, in the order the analysis lists them.
constexpr const char* kValueOptions[] = {"csv",     "pdf",  "png",      "report",   "overlay",  "trend",
                                          "reference", "channel", "check", "liquidus", "soak", "window", "align", "tolerance",
                                          "baseline", "store", "station", "product", "products", "recipe", "lot", "barcode",
                                          "oven", "lane", "cfx-handle", "forecast-at"};
constexpr const char* kFlags[] = {"json", "cfx-json", "list-windows", "verbose", "help", "version", "init"};

}  // namespace

CommandLineWords ReadHistoryCommandLine(const std::vector<std::string>& args) {
    const QStringList arguments = qtshared::ParserArguments(QStringLiteral("korvalen-history"), args);
    QCommandLineParser parser;
    // Makes -json mean --json; by default Qt would split it into the short options j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : kValueOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("VALUE")));
    }
    for (const char* name : kFlags) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
    CommandLineWords words;
    // Unlike process(), parse() only returns false on an error, so the caller decides how to
    // report it; collecting goes on regardless.
    if (!parser.parse(arguments)) {
        words.Error = parser.errorText().toStdString();
    }
    for (const char* name : kFlags) {
        if (parser.isSet(QString::fromLatin1(name))) {
            words.Flags.emplace_back(name);
        }
    }
    for (const char* name : kValueOptions) {
        // Results follow the table's order: --lot A --csv x --lot B gives csv x, lot A, lot B.
        for (const QString& value : parser.values(QString::fromLatin1(name))) {
            words.Values.emplace_back(name, qtshared::ArgumentBytes(value, args));
        }
    }
    for (const QString& file : parser.positionalArguments()) {
        words.Files.push_back(qtshared::ArgumentBytes(file, args));
    }
    return words;
}

}  // namespace companion
