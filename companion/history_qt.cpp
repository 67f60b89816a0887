#include "history_qt.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstddef>


namespace app {

namespace {

using core::analysis::CommandLineWords;

// An argument that is not an option goes to the parser as a token of its
// position, so that the name or value it stands for comes back exactly.
constexpr char16_t kToken = u'\x01';

QString Token(std::size_t index) { return kToken + QString::number(index); }

std::string FromParser(const QString& text, const std::vector<std::string>& args) {
    if (text.startsWith(kToken)) {
        bool ok = false;
        const std::size_t index = text.mid(1).toULongLong(&ok);
        if (ok && index < args.size()) {
            return args[index];
        }
    }
    return text.toStdString();
}

// The options that take a value, in the order the analysis lists them.
constexpr const char* kValueOptions[] = {"csv",     "pdf",  "png",      "report",   "overlay",  "trend",
                                          "reference", "channel", "check", "liquidus", "soak", "window", "align", "tolerance"};
constexpr const char* kFlags[] = {"json", "list-windows", "verbose", "help", "version"};

}  // namespace

CommandLineWords ReadHistoryCommandLine(const std::vector<std::string>& args) {
    QStringList arguments{QStringLiteral("korvalen-history")};
    bool filesOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool option = !filesOnly && arg.size() > 1 && arg[0] == '-';
        arguments << (option ? QString::fromStdString(arg) : Token(i));
        filesOnly = filesOnly || arg == "--";
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : kValueOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("VALUE")));
    }
    for (const char* name : kFlags) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
    CommandLineWords words;
    if (!parser.parse(arguments)) {
        words.Error = parser.errorText().toStdString();
    }
    for (const char* name : kFlags) {
        if (parser.isSet(QString::fromLatin1(name))) {
            words.Flags.emplace_back(name);
        }
    }
    for (const char* name : kValueOptions) {
        for (const QString& value : parser.values(QString::fromLatin1(name))) {
            words.Values.emplace_back(name, FromParser(value, args));
        }
    }
    for (const QString& file : parser.positionalArguments()) {
        words.Files.push_back(FromParser(file, args));
    }
    return words;
}

}  // namespace app
