/*
 * Parses the arguments of the history tool and runs what they ask for. RunHistoryTool turns them
 * into Options first, then either prints help or version, writes one output file, or prints
 * statistics file by file. Problems in the command line end as UsageError and status 2, a failed
 * file or output as status 1. Loading, drawing, writing and both streams come in through ToolIo,
 * while the guard against overwriting a run asks the file system directly.
 */
#include "analysis/command_line.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>

#include "analysis/load_profile.h"
#include "analysis/report.h"
#include "history/history_file.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

// Walks the arguments; each option takes its values from here.
class ArgumentList {
public:
    explicit ArgumentList(std::span<const std::string> args) : args_(args) {}
    bool Done() const { return next_ == args_.size(); }
    // Has no bounds check of its own, so call it only while Done() is false. The reference points
    // into the caller's arguments and stays good as long as they do.
    const std::string& Take() { return args_[next_++]; }
    // Takes the next argument whatever it looks like, even one with a leading dash, so a negative
    // number can reach Number.
    const std::string& Value(const std::string& option, const char* what) {
        if (Done()) {
            throw UsageError(option + " needs " + what);
        }
        return Take();
    }
    // A bad number is rethrown as UsageError with the option's name in front; RunHistoryTool
    // catches only that type around the parsing.
    std::int32_t Number(const std::string& option, const char* what) {
        const std::string& text = Value(option, what);
        try {
            return StrToInt(text);
        } catch (const SystemError& error) {
            throw UsageError(option + ": " + error.what());
        }
    }

private:
    std::span<const std::string> args_;
    std::size_t next_ = 0;
};

Options OnlyMode(Action mode) {
    Options options;
    options.Mode = mode;
    return options;
}

// Table is the default and doubles as "no mode chosen yet". Any second mode option is therefore
// refused, even the same one twice.
void SetMode(Options& options, Action mode) {
    if (options.Mode != Action::Table) {
        throw UsageError("only one of --json, --csv, --pdf, --png");
    }
    options.Mode = mode;
}

// A null result means the mode prints to standard output and may take several files.
const char* OutputOption(Action mode) {
    switch (mode) {
        case Action::Csv: return "--csv";
        case Action::Pdf: return "--pdf";
        case Action::Png: return "--png";
        default: return nullptr;
    }
}

}  // namespace

Options ParseOptions(std::span<const std::string> args) {
    Options options;
    ArgumentList list(args);
    bool filesOnly = false;
    while (!list.Done()) {
        const std::string& arg = list.Take();
        // A lone "-" and an empty argument count as files. The size is tested before the first
        // character is looked at.
        if (filesOnly || arg.size() < 2 || arg[0] != '-') {
            options.Files.push_back(arg);
        } else if (arg == "--") {
            filesOnly = true;
        } else if (arg == "--help") {
            // Leaves at once with fresh options, so the checks after the loop, such as the one for
            // a missing file, don't apply. An error further left still wins: "--bogus --help" is
            // refused, "--help --bogus" prints the help.
            return OnlyMode(Action::Help);
        } else if (arg == "--version") {
            return OnlyMode(Action::Version);
        } else if (arg == "--json") {
            SetMode(options, Action::Json);
        } else if (arg == "--csv" || arg == "--pdf" || arg == "--png") {
            SetMode(options, arg == "--csv" ? Action::Csv : arg == "--pdf" ? Action::Pdf : Action::Png);
            options.Output = list.Value(arg, "an output file");
        } else if (arg == "--liquidus") {
            options.Settings.Liquidus = list.Number(arg, "a temperature");
        } else if (arg == "--soak") {
            // Two separate statements fix the order in which LOW and HIGH are taken. Equal values
            // are allowed.
            options.Settings.SoakLow = list.Number(arg, "two temperatures");
            options.Settings.SoakHigh = list.Number(arg, "two temperatures");
            if (options.Settings.SoakLow > options.Settings.SoakHigh) {
                throw UsageError("--soak: LOW is above HIGH");
            }
        } else if (arg == "--window") {
            options.Settings.Window = list.Number(arg, "a number of seconds");
            if (options.Settings.Window < 1) {
                throw UsageError("--window: at least 1 s");
            }
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    // These checks wait for the end of the loop because files and options may come in any order.
    if (options.Files.empty()) {
        throw UsageError("no history file given");
    }
    if (const char* option = OutputOption(options.Mode); option != nullptr && options.Files.size() > 1) {
        throw UsageError(std::string(option) + " takes one history file");
    }
    return options;
}

namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

// Standard output refused a write or the flush (closed, its disk full):
// said on stderr, and the run has failed.
int OutputFailed(const ToolIo& io) {
    // Saved before anything is written to Err, as that write may change errno. Zero means the
    // stream failed without leaving a cause.
    const int error = errno;
    io.Err << "korvalen-history: standard output: "
           << (error == 0       ? std::string("write failed")
               : error == EBADF ? std::string("not open for writing")
                                : FileErrorText(error, ""))
           << "\n";
    return kFailed;
}

// Everything written reaches standard output, or the status says it did not.
int Flushed(int status, const ToolIo& io) {
    // Cleared first so that an error left by an earlier call isn't reported as the cause. Buffered
    // output may fail only at this flush; if it succeeds, the caller's status stands.
    errno = 0;
    io.Out.flush();
    return io.Out ? status : OutputFailed(io);
}

// Loads one file; a failure goes on stderr with the file's name.
std::optional<Profile> LoadOrReport(const std::string& path, const ToolIo& io) {
    try {
        return io.Load(path);
    } catch (const SystemError& error) {
        io.Err << path << ": " << error.what() << "\n";
        return std::nullopt;
    }
}

// A file that can't be loaded sets the status to 1 and the loop goes on; a later good file doesn't
// reset it.
int PrintStatistics(const Options& options, const ToolIo& io) {
    int status = 0;
    bool first = true;
    for (const std::string& path : options.Files) {
        const std::optional<Profile> profile = LoadOrReport(path, io);
        if (!profile) {
            status = kFailed;
            continue;
        }
        const ProfileReport report = AnalyseProfile(path, *profile, options.Settings);
        if (options.Mode == Action::Json) {
            io.Out << FormatJson(report, *profile);
        } else {
            // The blank line separates tables. It depends on what was printed, so a first file
            // that failed leaves no blank line at the top.
            io.Out << (first ? "" : "\n") << FormatTable(report, *profile);
        }
        // Stops here once the output is broken, instead of reading the remaining files for
        // nothing.
        if (!io.Out) {
            return OutputFailed(io);
        }
        first = false;
    }
    return Flushed(status, io);
}

// With the error code the call doesn't throw; an output that doesn't exist yet just compares as a
// different file.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);  // the device and inode, through links
}

// An output never takes the place of a run: not an input under any name
// (itself, a link, a hard link), nor any other file that reads as a history
// file. The reason, or nothing when the output may be written.
std::optional<std::string> ReplacingARun(const Options& options) {
    // The inputs are compared first, whether or not they read as history files, and this reason
    // names the input.
    for (const std::string& input : options.Files) {
        if (SameFile(options.Output, input)) {
            return "the output would replace the input " + input;
        }
    }
    if (ReadsAsHistoryFile(options.Output)) {
        return std::string("the output would replace a history file");
    }
    return std::nullopt;
}

// --csv, --pdf, --png: one file in, one file out.
int WriteOutput(const Options& options, const ToolIo& io) {
    // ParseOptions has made sure that these modes come with exactly one file.
    const std::optional<Profile> profile = LoadOrReport(options.Files.front(), io);
    if (!profile) {
        return kFailed;
    }
    try {
        // The bytes are complete before WriteFile is called, so a failure while making them never
        // gets as far as the output.
        const std::string bytes = options.Mode == Action::Csv   ? FormatCsv(*profile)
                                  : options.Mode == Action::Pdf ? io.Pdf(*profile)
                                                                : io.Png(*profile);
        io.WriteFile(options.Output, bytes);
        return 0;
    } catch (const SystemError& error) {
        io.Err << options.Output << ": " << error.what() << "\n";
        return kFailed;
    }
}

}  // namespace

int RunHistoryTool(std::span<const std::string> args, const ToolIo& io) {
    Options options;
    try {
        options = ParseOptions(args);
    } catch (const UsageError& error) {
        io.Err << "korvalen-history: " << error.what() << "\n" << kUsage;
        return kBadCommandLine;
    }
    switch (options.Mode) {
        case Action::Help: io.Out << kUsage; return Flushed(0, io);
        case Action::Version: io.Out << "korvalen-history " << io.Version << "\n"; return Flushed(0, io);
        case Action::Csv:
        case Action::Pdf:
        case Action::Png:
            // Asked before the run is loaded; a refusal counts as a bad command line, not as a
            // failed file.
            if (const auto reason = ReplacingARun(options)) {
                io.Err << "korvalen-history: " << options.Output << ": " << *reason << "\n";
                return kBadCommandLine;
            }
            return WriteOutput(options, io);
        case Action::Table:
        case Action::Json: break;
    }
    return PrintStatistics(options, io);
}

}  // namespace core::analysis
