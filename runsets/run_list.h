// The run browser's list, Qt-free: which files of a folder are runs, and what
// the list keeps of each run — its figures, never its readings — so that a
// choice of window gives every run its verdict and PWI again without reading
// a file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "analysis/report.h"
#include "runsets/run_files.h"
#include "analysis/run_summary.h"

namespace core::analysis {

// A file found under a folder, with what tells whether it changed since.
struct ListedFile {
    std::string Path;
    std::uintmax_t Size{};
    std::int64_t Modified{};  // the file's time, in the file system's ticks
    bool operator==(const ListedFile&) const = default;
};

struct FolderListing {
    std::vector<ListedFile> Files;      // by path
    std::vector<std::string> Folders;   // every folder walked, the given ones first
    std::vector<std::pair<std::string, std::string>> Failed;  // a folder or name and the system's reason
};

// The candidates for runs among the arguments: a file as it is; a folder's
// regular files and those of its sub-folders, not dot files (nor files in
// dot folders) and not replacement leftovers, by path. Only the folders'
// lists and the files' sizes and times are read: whether a file reads as a
// history file is the loader's question (ReadsAsHistoryFile).
FolderListing ListRunFiles(std::span<const std::string> arguments);

// What the list keeps of one run.
struct RunEntry {
    enum class Kind {
        Run,        // read: the figures below hold
        Unreadable, // starts as a history file but fails to read: Reason says why
        NotARun,    // not a history file at all (a CSV, a PDF): left out of the list
    };
    ListedFile File;
    Kind Of{Kind::NotARun};
    std::string Reason;
    std::string DateText;  // as stored, UTF-8
    std::string TimeText;
    std::optional<double> Stamp;  // date + time in days; none when either did not parse
    std::int64_t Seconds{};       // readings both channels hold
    bool HasChannel2{};
    std::size_t Warnings{};       // the probe watchdog's findings (WatchProbes)
    // The statistics taken with each of the settings asked for (a window's
    // liquidus, soak band and slope window decide them), in the order asked;
    // the readings themselves are not kept.
    std::vector<ProfileReport> Reports;
};

// The statistics settings a run's figures are taken with, the ones given
// first and then those of each window not among them.
std::vector<Limits> SettingsOf(const Limits& plain, std::span<const ProcessWindow> windows);

// The figures of a loaded run for each of the settings.
RunEntry EntryFromProfile(const ListedFile& file, const Profile& profile, std::span<const Limits> settings);

// The file read once by load, which throws SystemError for a file that fails;
// then NotARun when it does not start as a history file (ReadsAsHistoryFile),
// otherwise Unreadable with load's text.
RunEntry ReadRunEntry(const ListedFile& file, const std::function<Profile(const std::string&)>& load,
                      std::span<const Limits> settings);

// The statistics kept for these settings, or null when they were not taken.
const ProfileReport* ReportFor(const RunEntry& entry, const Limits& settings);

// The run's statistics, checked against the window when one is given, from
// the kept figures alone; none when the run was not read or its figures for
// the window's settings were not taken.
std::optional<RunSummary> SummaryOf(const RunEntry& entry, const ProcessWindow* window, const Limits& plain);

}  // namespace core::analysis
