/*
 * Works out what the run browser must read again after a listing, and what it keeps of each run it
 * reads. A listing passes through FollowedFiles::Update; the files it returns in Read are for
 * ReadRunEntry, which loads a file and stores a report for each of the settings given. SummaryOf
 * then finds the report by its settings, so changing the window needs no file as long as
 * SettingsOf was given that window. State between calls lives in FollowedFiles, whose results are
 * differences from its previous Update.
 */
#include "runsets/run_list.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "analysis/load_profile.h"
#include "history/file_system.h"
#include "history/history_file.h"
#include "reference/watchdog.h"
#include "state/errors.h"

namespace core::analysis {

namespace {

// Whether the file opens for reading; the reason when not.
bool Opens(const std::string& path, std::string& reason) {
    try {
        LineReader file(path);
        return true;
    } catch (const SystemError& error) {
        reason = error.what();
        return false;
    }
}

// A file counts as gone on ENOENT alone; another failure, such as a denied folder, keeps it in the
// list with its reason.
bool Gone(const std::string& path) {
    FileFacts facts;
    int error = 0;
    return !FactsOf(path, facts, error) && error == ENOENT;
}

std::optional<double> StampOf(const Profile& profile) {
    // NaN in either part carries into the sum, so one test covers both.
    const double stamp = profile.StartDate + profile.StartTime;
    if (std::isnan(stamp)) {
        return std::nullopt;
    }
    return stamp;
}

}  // namespace

FileListing ListRunFiles(std::span<const std::string> arguments) {
    FileListing listing = ListFiles(arguments, Depth::SubFolders);
    std::sort(listing.Files.begin(), listing.Files.end(),
              [](const ListedFile& a, const ListedFile& b) { return a.Path < b.Path; });
    return listing;
}

std::vector<Limits> SettingsOf(const Limits& plain, std::span<const ProcessWindow> windows) {
    std::vector<Limits> settings{plain};
    for (const ProcessWindow& window : windows) {
        // Windows that share settings share one report: plain A with windows B, A, B gives {A, B}.
        if (std::find(settings.begin(), settings.end(), window.Settings) == settings.end()) {
            settings.push_back(window.Settings);
        }
    }
    return settings;
}

RunEntry EntryFromProfile(const ListedFile& file, const Profile& profile, std::span<const Limits> settings) {
    RunEntry entry;
    entry.File = file;
    entry.Of = RunEntry::Kind::Run;
    entry.DateText = profile.StartDateText;
    entry.TimeText = profile.StartTimeText;
    entry.Stamp = StampOf(profile);
    entry.Seconds = static_cast<std::int64_t>(ReadingCount(profile));
    entry.HasChannel2 = HasChannel2(profile);
    entry.Warnings = WatchProbes(profile).size();
    entry.Reports.reserve(settings.size());
    for (const Limits& limits : settings) {
        ProfileReport report = AnalyseProfile(std::string(), profile, limits);
        entry.Reports.push_back(std::move(report));
    }
    return entry;
}

RunEntry ReadRunEntry(const ListedFile& file, const std::function<Profile(const std::string&)>& load,
                      std::span<const Limits> settings) {
    // A run is read once; only a file that fails is looked at again, to
    // tell a run that fails from a file that is no run at all.
    try {
        return EntryFromProfile(file, load(file.Path), settings);
    } catch (const SystemError& error) {
        // The entry starts as NotARun and stays so when the file is gone, or opens without
        // starting as a history file.
        RunEntry entry;
        entry.File = file;
        std::string reason;
        if (!Opens(file.Path, reason)) {
            if (!Gone(file.Path)) {  // the next listing takes a file gone since off
                entry.Of = RunEntry::Kind::Unreadable;
                entry.Reason = reason;
            }
        } else if (ReadsAsHistoryFile(file.Path)) {
            entry.Of = RunEntry::Kind::Unreadable;
            entry.Reason = error.what();
        }
        return entry;
    }
}

const ProfileReport* ReportFor(const RunEntry& entry, const Limits& settings) {
    // The pointer leads into entry.Reports and holds until that vector changes or the entry goes.
    const auto found = std::find_if(entry.Reports.begin(), entry.Reports.end(),
                                    [&](const ProfileReport& report) { return report.Settings == settings; });
    return found == entry.Reports.end() ? nullptr : &*found;
}

std::optional<RunSummary> SummaryOf(const RunEntry& entry, const ProcessWindow* window, const Limits& plain) {
    if (entry.Of != RunEntry::Kind::Run) {
        return std::nullopt;
    }
    const ProfileReport* report = ReportFor(entry, window != nullptr ? window->Settings : plain);
    if (report == nullptr) {
        return std::nullopt;
    }
    return SummariseRun(*report, window);
}

ListingChanges FollowedFiles::Update(const FileListing& listing) {
    // In place, not built anew: the browser lists its 10 000 runs every second.
    ListingChanges changes;
    // Files met in this listing get its number, so those left with an older one have disappeared.
    const std::uint64_t now = ++listings_;
    for (const ListedFile& file : listing.Files) {
        const auto [known, added] = files_.try_emplace(file.Path, Known{file, now});
        if (added) {
            changes.Read.push_back(file);
            continue;
        }
        if (!(known->second.File == file)) {
            known->second.File = file;
            changes.Read.push_back(file);
        }
        // Unchanged files need the new number too, or the sweep below would drop them.
        known->second.Listed = now;
    }
    // Kept apart from failed_, which the comparisons below still need as the previous listing left
    // it.
    std::unordered_map<std::string, std::string> failed;
    for (const auto& [path, reason] : listing.Failed) {
        const auto known = failed_.find(path);
        if (known == failed_.end() || known->second != reason) {
            RunEntry entry;
            entry.File.Path = path;
            entry.Of = RunEntry::Kind::Unreadable;
            entry.Reason = reason;
            changes.Failed.push_back(std::move(entry));
        }
        failed.emplace(path, reason);
    }
    for (auto known = files_.begin(); known != files_.end();) {
        if (known->second.Listed == now) {
            ++known;
            continue;
        }
        // A file that now fails is already in Failed, so it is not Gone as well; erasing it makes
        // it Read again once it can be looked at.
        if (failed.count(known->first) == 0) {
            changes.Gone.push_back(known->first);
        }
        known = files_.erase(known);
    }
    for (const auto& [path, reason] : failed_) {
        // files_ is swept by now, so a path found there is in this listing: a failure that
        // recovered is Read, not Gone.
        if (failed.count(path) == 0 && files_.count(path) == 0) {
            changes.Gone.push_back(path);
        }
    }
    failed_ = std::move(failed);
    return changes;
}

void FollowedFiles::Forget() {
    // listings_ keeps counting; the next Update returns its whole listing as Read.
    files_.clear();
    failed_.clear();
}

void FollowedFiles::Noted(const ListedFile& file) {
    const auto known = files_.find(file.Path);
    if (known != files_.end()) {
        known->second.File = file;
    }
}

std::vector<ListedFile> FollowedFiles::Files() const {
    std::vector<ListedFile> files;
    files.reserve(files_.size());
    for (const auto& [path, known] : files_) {
        files.push_back(known.File);
    }
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) { return a.Path < b.Path; });
    return files;
}

}  // namespace core::analysis
