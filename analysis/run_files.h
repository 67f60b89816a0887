// The history files named on a command line: a folder stands for every file
// in it.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace core::analysis {

struct RunFiles {
    std::vector<std::string> Files;
    // A folder that could not be listed, with the system's reason.
    std::vector<std::pair<std::string, std::string>> Failed;
};

// Each argument as it is, except a folder: its regular files (not its
// sub-folders, not files whose name begins with "."), sorted by name, each
// as folder + "/" + name. Nothing is read but the folders' lists.
RunFiles ExpandRunFiles(std::span<const std::string> arguments);

}  // namespace core::analysis
