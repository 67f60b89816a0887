// korvalen-history's Qt Core side: its command line read with
// QCommandLineParser, handed to the analysis as plain values.
#pragma once

#include <string>
#include <vector>

#include "analysis/json_value.h"
#include "companion/command_line.h"

namespace companion {

// The arguments after the program's name as the analysis takes them. Every
// argument that is not an option reaches the analysis byte for byte,
// whatever its encoding. An unknown option or a missing value sets Error.
companion::CommandLineWords ReadHistoryCommandLine(const std::vector<std::string>& args);

}  // namespace companion
