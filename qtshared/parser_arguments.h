// Command lines read with QCommandLineParser without losing a name's bytes:
// QString holds text, and a file or folder name that is not UTF-8 (the
// station records into such folders) would come back as another name. Every
// argument that is not an option goes to the parser as a token of its
// position instead, and comes back as the argument's own bytes.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace qtshared {

// The arguments after the program's name as the parser is to read them,
// the program's name first; from "--" on every argument is a token.
QStringList ParserArguments(const QString& program, const std::vector<std::string>& args);

// The bytes of the argument a positional argument or an option's value
// from the parser stands for; the text's UTF-8 when it is no token.
std::string ArgumentBytes(const QString& text, const std::vector<std::string>& args);

}  // namespace qtshared
