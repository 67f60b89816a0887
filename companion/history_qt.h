// korvalen-history's Qt Core side: its command line read with
// QCommandLineParser, and JSON text through Qt's JSON classes, both handed
// to and from the analysis as plain values.
#pragma once

#include <QJsonValue>

#include <string>
#include <vector>

#include "analysis/command_line.h"
#include "analysis/json_value.h"

namespace app {

// The arguments after the program's name as the analysis takes them. Every
// argument that is not an option reaches the analysis byte for byte,
// whatever its encoding. An unknown option or a missing value sets Error.
core::analysis::CommandLineWords ReadHistoryCommandLine(const std::vector<std::string>& args);

// The tree as one line of compact JSON ended by LF. Texts that are not valid
// UTF-8 get U+FFFD; a NaN or infinity is null. Members come in name order.
std::string JsonLine(const core::analysis::JsonValue& value);

QJsonValue ToQJson(const core::analysis::JsonValue& value);
core::analysis::JsonValue FromQJson(const QJsonValue& value);

}  // namespace app
