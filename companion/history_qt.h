// korvalen-history's Qt Core side: its command line read with
// QCommandLineParser, handed to the analysis as plain values, and the JSON
// text the station shares (qtshared/json_text.h).
#pragma once

#include <string>
#include <vector>

#include "companion/command_line.h"
#include "analysis/json_value.h"
#include "qtshared/json_text.h"

namespace app {

// The arguments after the program's name as the analysis takes them. Every
// argument that is not an option reaches the analysis byte for byte,
// whatever its encoding. An unknown option or a missing value sets Error.
core::analysis::CommandLineWords ReadHistoryCommandLine(const std::vector<std::string>& args);

// JSON text, shared with the station (qtshared/json_text.h).
using qtshared::FromQJson;
using qtshared::JsonLine;
using qtshared::ToQJson;

}  // namespace app
