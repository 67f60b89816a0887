/*
 * Keeps the current run on disk as a history file while readings come in. The run's events only
 * set flags. The disk is touched in WriteIfDue, which Finish also calls, and there each write
 * builds the whole file again from the shared recorder state. An empty path_ sends the bytes to a
 * new file under the first free name; once path_ is set, that same file is replaced.
 */
#include "history/run_record.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "history/file_system.h"
#include "history/history_file.h"
#include "history/open_save.h"
#include "history/system_files.h"
#include "state/errors.h"

namespace core {
namespace {

// The last reading the poll limit lets a run draw.
constexpr std::int32_t kLastPlotted = kLastReading - 1;
// Runs that may start within one second before names run out.
constexpr int kMaxSuffix = 1000;

// Year-month-day and hours-minutes-seconds, every field in fixed width.
DateTimeFormat SortableFormat() {
    // Dashes separate the time as well, because Windows allows no colon in a file name.
    DateTimeFormat format;
    format.order = DateOrder::YearMonthDay;
    format.dateSeparator = "-";
    format.dayLeadingZero = true;
    format.monthLeadingZero = true;
    format.yearDigits = 4;
    format.timeSeparator = "-";
    format.hourLeadingZero = true;
    format.twelveHour = false;
    return format;
}

std::string Joined(const std::string& folder, const std::string& name) {
    return Utf8Name(NativePath(folder) / NativePath(name));
}

// The folder, made with its parents when missing.
void MakeFolder(const std::string& folder) {
    // An error from is_directory counts as no folder; create_directories then sets ec afresh, and
    // that result decides.
    std::error_code ec;
    if (std::filesystem::is_directory(NativePath(folder), ec)) {
        return;
    }
    std::filesystem::create_directories(NativePath(folder), ec);
    if (ec) {
        // A file standing where the folder should be is no folder name.
        const int error = ErrnoOf(ec) == EEXIST ? ENOTDIR : ErrnoOf(ec);
        throw SystemError(FileErrorText(error, folder));
    }
}

}  // namespace

// Without core:: the name would find this member again and recurse without end.
void RecordFiles::MakeFolder(const std::string& folder) { core::MakeFolder(folder); }

std::string RecordFiles::WriteBeside(const std::string& path, const std::string& bytes) {
    return systemfiles::WriteBeside(path, bytes);
}

bool RecordFiles::MoveToNewName(const std::string& from, const std::string& to) {
    return systemfiles::MoveToNewName(from, to);
}

void RecordFiles::Remove(const std::string& path) {
    // The error is dropped: PlaceInNewFile calls this while handling a failure, and a throw here
    // would hide the first reason.
    std::error_code ec;
    std::filesystem::remove(NativePath(path), ec);
}

void RecordFiles::Replace(const std::string& path, const std::string& bytes) { ReplaceFile(path, bytes); }

RecordFiles& SystemRecordFiles() {
    static RecordFiles files;
    return files;
}

// An end at any moment leaves the name free or the file complete.
std::string PlaceInNewFile(RecordFiles& files, const std::function<std::string(int suffix)>& name,
                           const std::string& bytes) {
    // Outside the try, since a failure here returns no temporary name to remove. The bytes are
    // written once, however many names are tried.
    const std::string temporary = files.WriteBeside(name(1), bytes);
    try {
        for (int suffix = 1; suffix <= kMaxSuffix; ++suffix) {
            const std::string path = name(suffix);
            if (files.MoveToNewName(temporary, path)) {
                return path;
            }
        }
    } catch (...) {
        files.Remove(temporary);
        throw;
    }
    files.Remove(temporary);
    throw SystemError(FileErrorText(EEXIST, name(1)));
}

std::string RecordFileName(double startDate, double startTime, int suffix) {
    const DateTimeFormat format = SortableFormat();
    std::string name = FormatShortDate(format, startDate) + "_" + FormatLongTime(format, startTime);
    if (suffix > 1) {
        name += "_" + std::to_string(suffix);
    }
    return name + ".txt";
}

RunRecord::RunRecord(std::string folder, const RecorderState& state, const DateTimeFormat& format, FileText& text,
                     std::ostream& errors, std::string prefix, RecordFiles& files)
    : folder_(std::move(folder)), state_(state), format_(format), text_(text), errors_(errors),
      prefix_(std::move(prefix)), files_(files) {}

// Readings of the previous run not yet written are forgotten here, so Finish must come first. The
// failure fields stay, so a fault lasting over several runs is told once.
void RunRecord::RunStarted() {
    following_ = true;
    unwritten_ = false;
    due_ = false;
    path_.clear();
}

bool RunRecord::ReadingPlotted() {
    if (!following_) {
        return false;
    }
    unwritten_ = true;
    const std::int32_t n = state_.PlottedCount;
    // Readings 1, 10, 20 and so on set due_, which then stays set until WriteIfDue: if the write
    // at 10 has not been made, reading 11 returns true too.
    if (n == 1 || n % kRecordEvery == 0 || n >= kLastPlotted) {
        due_ = true;
    }
    return due_;
}

bool RunRecord::RunEnded() {
    if (following_ && unwritten_) {
        due_ = true;
    }
    return due_;
}

// following_ must fall last, as WriteIfDue writes nothing without it.
void RunRecord::Finish() {
    RunEnded();
    WriteIfDue();
    following_ = false;
}

void RunRecord::WriteIfDue() {
    // due_ is cleared before the attempt, so a failed write is not repeated at every call;
    // unwritten_ stays true, and the next due reading or RunEnded tries again.
    const bool due = due_ && following_;
    due_ = false;
    if (!due) {
        return;
    }
    try {
        Write();
    } catch (const SystemError& error) {
        Failed(error.what());
    }
}

void RunRecord::Write() {
    files_.MakeFolder(folder_);
    // An empty HeldProfile makes the bytes come from state_, with PlottedCount as the count.
    const std::string bytes = HistoryFileBytes(state_, HeldProfile{}, format_, text_);
    if (path_.empty()) {
        // The first version takes the run's name, or the next suffix's.
        path_ = PlaceInNewFile(files_, [this](int suffix) { return NameFor(suffix); }, bytes);
    } else {
        files_.Replace(path_, bytes);
    }
    unwritten_ = false;
    failure_.reset();
    failureTold_ = false;
}

std::string RunRecord::NameFor(int suffix) const {
    return Joined(folder_, RecordFileName(state_.StartDate, state_.StartTime, suffix));
}

void RunRecord::Failed(const std::string& reason) {
    // A changed reason is told again: "Disk full" twice gives one line, "File access denied" after
    // it a second.
    const bool sameAsTold = failureTold_ && failure_ == reason;
    failure_ = reason;
    if (!sameAsTold) {
        const std::string where = path_.empty() ? folder_ : path_;
        errors_ << prefix_ << "run not recorded in " << Visible(where) << ": " << reason << '\n' << std::flush;
        failureTold_ = true;
    }
}

std::string RunRecord::Indicator() const {
    if (failure_) {
        return "Not recorded: " + *failure_;
    }
    if (path_.empty()) {
        return "Record: " + Visible(folder_);
    }
    return "Record: " + Visible(Utf8Name(NativePath(path_).filename()));
}

}  // namespace core
