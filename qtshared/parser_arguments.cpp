/*
 * Sends each non-option argument through the parser as kToken and its index in args, then uses
 * that index to find the original bytes. Both functions need the same args, or an index would pick
 * another argument.
 */
#include "qtshared/parser_arguments.h"

#include <cstddef>

namespace qtshared {

namespace {

// A character no argument typed at a terminal begins with.
constexpr char16_t kToken = u'\x01';

}  // namespace

QStringList ParserArguments(const QString& program, const std::vector<std::string>& args) {
    QStringList arguments{program};
    bool filesOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" becomes a token; the first "--" stays an option, as filesOnly is set after
        // it.
        const bool option = !filesOnly && arg.size() > 1 && arg[0] == '-';
        arguments << (option ? QString::fromStdString(arg) : kToken + QString::number(i));
        filesOnly = filesOnly || arg == "--";
    }
    return arguments;
}

std::string ArgumentBytes(const QString& text, const std::vector<std::string>& args) {
    if (text.startsWith(kToken)) {
        bool ok = false;
        const std::size_t index = text.mid(1).toULongLong(&ok);
        if (ok && index < args.size()) {
            return args[index];
        }
    }
    return text.toStdString();
}

}  // namespace qtshared
