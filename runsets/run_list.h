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
#include <unordered_map>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "analysis/report.h"
#include "analysis/run_summary.h"
#include "runsets/run_files.h"

namespace core::analysis {

// The candidates for runs among the arguments (ListFiles with sub-folders):
// a file as it is; a folder's regular files and those of its sub-folders,
// not dot files (nor files in dot folders) and not replacement leftovers;
// each file once; by path. Only the folders' lists and the files' facts are
// read: whether a file reads as a history file is the loader's question
// (ReadsAsHistoryFile).
FileListing ListRunFiles(std::span<const std::string> arguments);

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
// then NotARun when it is gone or does not start as a history file
// (ReadsAsHistoryFile), Unreadable with the reason when it cannot be opened
// ("File access denied") and with load's text when it starts as one.
RunEntry ReadRunEntry(const ListedFile& file, const std::function<Profile(const std::string&)>& load,
                      std::span<const Limits> settings);

// The statistics kept for these settings, or null when they were not taken.
const ProfileReport* ReportFor(const RunEntry& entry, const Limits& settings);

// The run's statistics, checked against the window when one is given, from
// the kept figures alone; none when the run was not read or its figures for
// the window's settings were not taken.
std::optional<RunSummary> SummaryOf(const RunEntry& entry, const ProcessWindow* window, const Limits& plain);

// What a listing changed since the one before it.
struct ListingChanges {
    std::vector<ListedFile> Read;   // new, or another size, time or file: to be read
    std::vector<RunEntry> Failed;   // what cannot be listed or looked at, new or with another reason (Unreadable)
    std::vector<std::string> Gone;  // listed or failed before, neither now
    bool Empty() const { return Read.empty() && Failed.empty() && Gone.empty(); }
};

// The files of the last listing of the same arguments, to tell what the next
// listing changed: a run rewritten in place, copied over, appended to or
// replaced by a rename is another size, time or file.
class FollowedFiles {
public:
    ListingChanges Update(const FileListing& listing);
    void Forget();
    // A listed file read since in the state given: no reason to read it again.
    void Noted(const ListedFile& file);
    bool Knows(const std::string& path) const { return files_.count(path) != 0; }
    std::vector<ListedFile> Files() const;

private:
    struct Known {
        ListedFile File;
        std::uint64_t Listed{};  // the listing it was last in
    };
    std::unordered_map<std::string, Known> files_;
    std::unordered_map<std::string, std::string> failed_;
    std::uint64_t listings_{};
};

}  // namespace core::analysis
