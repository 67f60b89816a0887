/*
 * Puts run files into a run store and counts how many were new. StoreRuns first settles what would
 * fail for the whole command: an engine to open, facts that can be kept, a store that opens. Then
 * it expands the given files and folders and takes each file on its own through loading, analysis,
 * summary and adding, so a file that fails with a SystemError costs only itself and status 1. The
 * closing count is printed even when some files failed.
 */
#include "companion/store_runs.h"

#include <cerrno>
#include <cstdio>
#include <ostream>

#include "analysis/report.h"
#include "analysis/run_summary.h"
#include "history/file_system.h"
#include "history/history_file.h"
#include "reference/live_analysis.h"
#include "runsets/run_files.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace companion {

namespace {

// Every byte of a file, or none with errno set. A history file is small:
// one larger than this is no run.
constexpr std::size_t kMostRunBytes = 64u << 20;

// An empty file gives an empty string, which is a result; only a failed open, a failed read or too
// many bytes gives none.
std::optional<std::string> FileBytes(const std::string& path) {
    std::FILE* file = OpenForReading(path);
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    // The size is tested before each append, so the string grows at most one buffer past the limit
    // before the loop ends, however long the file is.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && bytes.size() <= kMostRunBytes) {
        bytes.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0 || bytes.size() > kMostRunBytes;
    // Taken before fclose, which may change errno. Too many bytes is no read error and sets no
    // errno, so EFBIG is put in its place.
    const int error = failed && bytes.size() > kMostRunBytes ? EFBIG : errno;
    std::fclose(file);
    if (failed) {
        errno = error;
        return std::nullopt;
    }
    return bytes;
}

// A name other than the five compared here lands in Lane. A name given twice keeps its later
// value.
store::RunFacts FactsOf(const std::string& path, const Options& options, const ToolIo& io) {
    store::RunFacts facts;
    facts.FileName = path;
    facts.Station = options.Station.value_or(io.HostName);
    for (const auto& [name, value] : options.Facts) {
        std::optional<std::string>* fact = name == "product"   ? &facts.Product
                                           : name == "recipe"  ? &facts.Recipe
                                           : name == "lot"     ? &facts.Lot
                                           : name == "barcode" ? &facts.Barcode
                                           : name == "oven"    ? &facts.Oven
                                                               : &facts.Lane;
        *fact = value;
    }
    return facts;
}

}  // namespace

int StoreRuns(const Options& options, const std::optional<ProcessWindow>& window, const ToolIo& io) {
    const ToolTexts says(*io.Language);
    const RunTexts texts(*io.Language);
    if (!io.OpenStore) {
        io.Err << says.Say(KORVALEN_TOOL_TEXT("HistoryTool", "korvalen-history: %1: this program keeps no run store"),
                           {Visible(options.Store)})
               << "\n";
        return kStatusFailed;
    }
    // The facts given are the same for every run: refused at once, as a
    // bad command line, when they cannot be kept.
    if (const auto why = store::FactsRefused(FactsOf("-", options, io), texts)) {
        io.Err << says.Say(KORVALEN_TOOL_TEXT("HistoryTool", "korvalen-history: %1"), {Visible(*why)}) << "\n";
        return kStatusBadCommandLine;
    }
    std::unique_ptr<store::RunStore> runStore;
    try {
        runStore = io.OpenStore(options.Store, options.Init);
    } catch (const SystemError& error) {
        io.Err << says.Say(KORVALEN_TOOL_TEXT("HistoryTool", "korvalen-history: %1"), {Visible(error.what())}) << "\n";
        return kStatusFailed;
    }
    int status = kStatusDone;
    const RunFiles files = ExpandRunFiles(options.Files);
    for (const auto& [folder, reason] : files.Failed) {
        io.Err << Visible(folder) << ": " << reason << "\n";
        status = kStatusFailed;
    }
    if (options.Verbose) {
        for (const auto& [file, reason] : files.Skipped) {
            io.Err << says.Say(KORVALEN_TOOL_TEXT("HistoryTool", "%1: skipped: %2"), {Visible(file), reason}) << "\n";
        }
    }
    // With a window its own settings are used and those of the command line are not, so the
    // figures are computed with the limits they are checked against.
    const Limits settings = window ? window->Settings : options.Settings;
    std::int64_t added = 0;
    std::int64_t there = 0;
    for (const std::string& path : files.Files) {
        try {
            const Profile run = io.Load(path);
            // The file is read a second time as raw bytes, because the stored run is made from the
            // bytes as well as from the parsed profile.
            const std::optional<std::string> bytes = FileBytes(path);
            if (!bytes) {
                throw SystemError(FileErrorText(errno, path));
            }
            const ProfileReport report = AnalyseProfile(path, run, settings);
            const RunSummary summary = SummariseRun(report, window ? &*window : nullptr, texts);
            // Only the number of warnings goes into the store, not their texts.
            const std::size_t warnings = AnalyseFinishedRun(run, nullptr, LiveSettingsOf(options), texts).Watchdog.size();
            const store::StoredRun stored =
                store::MakeStoredRun(*bytes, run, summary, FactsOf(path, options, io), static_cast<std::int64_t>(warnings));
            (runStore->Add(stored) == store::Stored::New ? added : there) += 1;
        } catch (const SystemError& error) {
            io.Err << Visible(path) << ": " << error.what() << "\n";
            status = kStatusFailed;
        }
    }
    io.Out << says.Say(KORVALEN_TOOL_TEXT("HistoryTool", "%1: %2 new, %3 already there"),
                       {Visible(options.Store), IntToStr(added), IntToStr(there)})
           << "\n";
    return status;
}

}  // namespace companion
