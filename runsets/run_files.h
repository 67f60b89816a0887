// The history files named on a command line: a folder stands for the history
// files in it. The run browser lists folders the same way, sub-folders too,
// and follows what it listed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace core::analysis {

// A file found for the arguments, with what tells it from every other file
// (its device and number: a second name, a link, "./" or an absolute path
// lead to the same) and whether it changed since it was last looked at (its
// size, the time of its last write and of its last change, which a rename
// over it, a copy over it or an append all move on).
struct ListedFile {
    std::string Path;
    std::uintmax_t Size{};
    std::int64_t Modified{};
    std::int64_t Changed{};
    std::uint64_t Device{};
    std::uint64_t Number{};
    bool operator==(const ListedFile&) const = default;
};

// The file a path names as it is now; its reason (Open's texts: "File not
// found", "File access denied" for a folder, a FIFO or a device) when it is
// no regular file or cannot be looked at.
std::optional<ListedFile> LookAt(const std::string& path, std::string* reason = nullptr);

using Reasons = std::vector<std::pair<std::string, std::string>>;  // a name and why

struct FileListing {
    std::vector<ListedFile> Files;     // in the order found, each file once
    std::vector<std::string> Folders;  // every folder listed (each before its sub-folders)
    // An argument that is no folder nor regular file or is missing, a folder
    // that cannot be listed, a file that cannot be looked at: Open's texts.
    Reasons Failed;
    // What is left out, with the reason: "a leftover temporary file", "not a
    // history file", "the same file as <path>".
    Reasons Skipped;
};

// Whether a name is a whole-file replacement's temporary one left behind by
// a kill: the target's name, ".~" and up to six letters or digits.
bool IsReplacementLeftover(const std::string& name);

// Whether the file at a path starts as a history file (ReadsAsHistoryFile
// unless a caller has its own reader).
using ReadsAsRun = std::function<bool(const std::string& path)>;

enum class Depth { Folder, SubFolders };

// The expansion both programs share. Each argument: a folder stands for its
// regular files (not files whose name begins with ".", not replacement
// leftovers), by name, each as folder + "/" + name, and with
// Depth::SubFolders for those of its sub-folders after them (not dot
// folders nor linked folders); anything else for itself. With readsAsRun a
// folder's file that does not start as a history file is skipped (a file
// named outright is the loader's to refuse). One file reached under several
// names (an argument given twice, "dir" and "./dir", a link) is listed
// under the first only. Nothing is read but the folders' lists, the files'
// facts and, with readsAsRun, the first lines of a folder's files.
FileListing ListFiles(std::span<const std::string> arguments, Depth depth, const ReadsAsRun& readsAsRun = {});

struct RunFiles {
    std::vector<std::string> Files;
    Reasons Failed;   // see FileListing
    Reasons Skipped;
};

// The companion's runs: ListFiles of the folders alone (not sub-folders),
// with ReadsAsHistoryFile or the reader given. A file that starts as a
// history file and fails later is the loader's to report.
RunFiles ExpandRunFiles(std::span<const std::string> arguments, const ReadsAsRun& readsAsRun);
RunFiles ExpandRunFiles(std::span<const std::string> arguments);

// Why an output may not be written where asked: it is one of the inputs
// under any name (itself, a link, a hard link) or another file that reads
// as a history file. None when it may be written.
std::optional<std::string> OutputReplacesARun(const std::string& output, std::span<const std::string> inputs);

}  // namespace core::analysis
