#include "runsets/run_list.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "analysis/load_profile.h"
#include "reference/watchdog.h"
#include "history/file_system.h"
#include "state/errors.h"

namespace core::analysis {

namespace {

namespace fs = std::filesystem;

ListedFile Listed(const fs::path& path, std::string name) {
    std::error_code error;
    ListedFile file{std::move(name), 0, 0};
    file.Size = fs::file_size(path, error);
    if (error) {
        file.Size = 0;
    }
    const auto time = fs::last_write_time(path, error);
    if (!error) {
        file.Modified = static_cast<std::int64_t>(time.time_since_epoch().count());
    }
    return file;
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Walks one folder and its sub-folders; a folder that cannot be listed is
// named with the reason and the walk goes on.
void Walk(const std::string& folder, FolderListing& listing) {
    listing.Folders.push_back(folder);
    std::error_code error;
    fs::directory_iterator entry(NativePath(folder), error);
    std::vector<std::string> folders;
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = Utf8Name(entry->path().filename());
        if (name.empty() || name.front() == '.') {
            continue;
        }
        std::error_code typeError;
        if (entry->is_directory(typeError) && !entry->is_symlink(typeError)) {
            folders.push_back(Joined(folder, name));
        } else if (entry->is_regular_file(typeError) && !IsReplacementLeftover(name)) {
            listing.Files.push_back(Listed(entry->path(), Joined(folder, name)));
        }
    }
    if (error) {
        listing.Failed.emplace_back(folder, error.message());
    }
    std::sort(folders.begin(), folders.end());
    for (const std::string& sub : folders) {
        Walk(sub, listing);
    }
}

std::optional<double> StampOf(const Profile& profile) {
    const double stamp = profile.StartDate + profile.StartTime;
    if (std::isnan(stamp)) {
        return std::nullopt;
    }
    return stamp;
}

}  // namespace

FolderListing ListRunFiles(std::span<const std::string> arguments) {
    FolderListing listing;
    for (const std::string& argument : arguments) {
        std::error_code error;
        const fs::path native = NativePath(argument);
        const fs::file_status status = fs::status(native, error);
        if (fs::is_directory(status)) {
            Walk(argument, listing);
        } else if (fs::exists(status)) {
            listing.Files.push_back(Listed(native, argument));
        } else {
            listing.Failed.emplace_back(argument, std::make_error_code(std::errc::no_such_file_or_directory).message());
        }
    }
    std::sort(listing.Files.begin(), listing.Files.end(),
              [](const ListedFile& a, const ListedFile& b) { return a.Path < b.Path; });
    listing.Files.erase(std::unique(listing.Files.begin(), listing.Files.end(),
                                    [](const ListedFile& a, const ListedFile& b) { return a.Path == b.Path; }),
                        listing.Files.end());
    return listing;
}

std::vector<Limits> SettingsOf(const Limits& plain, std::span<const ProcessWindow> windows) {
    std::vector<Limits> settings{plain};
    for (const ProcessWindow& window : windows) {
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
        RunEntry entry;
        entry.File = file;
        if (ReadsAsHistoryFile(file.Path)) {
            entry.Of = RunEntry::Kind::Unreadable;
            entry.Reason = error.what();
        }
        return entry;
    }
}

const ProfileReport* ReportFor(const RunEntry& entry, const Limits& settings) {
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

}  // namespace core::analysis
