// The history tool's command line, and the tool itself with its outside world
// (file loading, text decoding, file writing, the two streams) passed in.
#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/profile.h"
#include "analysis/statistics.h"
#include "state/errors.h"

namespace core::analysis {

enum class Action { Table, Json, Csv, Pdf, Png, Help, Version };

struct Options {
    Action Mode{Action::Table};
    std::string Output;  // the file of --csv, --pdf, --png
    Limits Settings;
    std::vector<std::string> Files;
    bool operator==(const Options&) const = default;
};

// A command line the tool cannot run; the text says why.
class UsageError : public SystemError {
public:
    using SystemError::SystemError;
};

inline constexpr std::string_view kUsage =
    "usage: korvalen-history [OPTIONS] RUN.txt [RUN2.txt ...]\n"
    "Statistics of saved reflow runs, one block per file.\n"
    "\n"
    "  --json             the statistics as JSON, one object per line\n"
    "  --csv OUT          the readings of one run as CSV: second,channel1,channel2\n"
    "  --pdf OUT          the printed page of one run as PDF\n"
    "  --png OUT          the chart of one run as PNG\n"
    "  --liquidus T       liquidus temperature in °C (default 217)\n"
    "  --soak LOW HIGH    soak band in °C, both ends included (default 150 200)\n"
    "  --window S         slope window in seconds, at least 1 (default 10)\n"
    "  --help             this text\n"
    "  --version          the program's version\n"
    "  --                 every later argument is a file\n";

// The arguments after the program's name. --help and --version end the parsing
// at once. "--" makes every later argument a file. Throws UsageError.
Options ParseOptions(std::span<const std::string> args);

struct ToolIo {
    // Reads a history file; the date and time texts come back in UTF-8.
    std::function<Profile(const std::string& path)> Load;
    // Puts the bytes in place of the file only once written whole.
    std::function<void(const std::string& path, const std::string& bytes)> WriteFile;
    // The station's printed page as a PDF file's bytes, and its chart as a
    // PNG file's bytes.
    std::function<std::string(const Profile& profile)> Pdf;
    std::function<std::string(const Profile& profile)> Png;
    std::ostream& Out;
    std::ostream& Err;
    std::string Version;
};

// Runs korvalen-history; the result is the exit status: 0, 1 when a file
// failed (the others are still processed), 2 for a bad command line.
int RunHistoryTool(std::span<const std::string> args, const ToolIo& io);

}  // namespace core::analysis
