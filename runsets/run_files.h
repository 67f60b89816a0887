// The history files named on a command line: a folder stands for the history
// files in it. A run browser lists folders the same way.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace core::analysis {

struct RunFiles {
    std::vector<std::string> Files;
    // A folder that could not be listed, with the system's reason.
    std::vector<std::pair<std::string, std::string>> Failed;
    // A folder's files that are no run, with the reason: "a leftover
    // temporary file", "not a history file".
    std::vector<std::pair<std::string, std::string>> Skipped;
};

// Whether a file's name is a whole-file replacement's temporary one left
// behind by a kill: the target's name, ".~" and up to six letters or digits.
bool IsReplacementLeftover(const std::string& name);

// Whether the file at a path starts as a history file (ReadsAsHistoryFile
// unless a caller has its own reader).
using ReadsAsRun = std::function<bool(const std::string& path)>;

// Each argument as it is, except a folder: its regular files (not its
// sub-folders, not files whose name begins with "."), sorted by name, each
// as folder + "/" + name, less the skipped: leftover temporary files and
// files that do not start as a history file. A file that starts as one and
// fails later is the loader's to report. Nothing is read but the folders'
// lists and the first lines of their files.
RunFiles ExpandRunFiles(std::span<const std::string> arguments, const ReadsAsRun& readsAsRun);
RunFiles ExpandRunFiles(std::span<const std::string> arguments);

// Why an output may not be written where asked: it is one of the inputs
// under any name (itself, a link, a hard link) or another file that reads
// as a history file. None when it may be written.
std::optional<std::string> OutputReplacesARun(const std::string& output, std::span<const std::string> inputs);

}  // namespace core::analysis
