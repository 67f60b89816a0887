// The record of every run: each run, from its first drawn reading on, kept
// in a history file of its own in one folder, with exactly the bytes Save
// would write for it. The first version is written under a temporary name
// and then moved to the run's name, never over a file that has it; later
// the file is rewritten whole every 10 readings and whenever the run stops,
// each time by the same whole-file replacement as Save. Under the run's
// name there is only ever a complete history file, whenever the program
// ends.
//
// The station tells the record what the run does (started, a reading
// drawn, stopped, left behind); the record says when a write is due, and
// the station has it written once the reading is on the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "history/file_text.h"
#include "state/date_time_text.h"
#include "state/recorder_state.h"

namespace core {

// Readings between two periodic writes of a run's record.
inline constexpr std::int32_t kRecordEvery = 10;

// The record's file name for a run that started at the date and time (day
// counts, as StartDate and StartTime hold them), in an order that sorts:
// "2026-12-16_09-41-07.txt"; a suffix above 1 adds "_<suffix>" before the
// extension.
std::string RecordFileName(double startDate, double startTime, int suffix = 1);

// The file system as the record writes to it; a test puts in its own to
// stop the record at any step. Each step throws SystemError on a failure.
class RecordFiles {
public:
    virtual ~RecordFiles() = default;
    // The folder, made with its parents when missing.
    virtual void MakeFolder(const std::string& folder);
    // The bytes in a new file of a temporary name beside the path, on the
    // disk; its name.
    virtual std::string WriteBeside(const std::string& path, const std::string& bytes);
    // The file given a name no file has: false when one has it (nothing
    // changed then).
    virtual bool MoveToNewName(const std::string& from, const std::string& to);
    // The file removed, if it is there.
    virtual void Remove(const std::string& path);
    // The bytes put in place of the file (ReplaceFile).
    virtual void Replace(const std::string& path, const std::string& bytes);
};

// The record's files on the system itself.
RecordFiles& SystemRecordFiles();

// The bytes in a file of a name no file had: written under a temporary name
// beside name(1), then moved to name(1), or to name(2), name(3), ... when a
// file (or a link) has it, so nothing is written through a link or over a
// file. The name taken; SystemError when none is free or a step fails.
std::string PlaceInNewFile(RecordFiles& files, const std::function<std::string(int suffix)>& name,
                           const std::string& bytes);

class RunRecord {
public:
    // Records the live run that the state holds into the folder (made when
    // missing), with the date and time lines of the format. A write that
    // fails is told once on errors, each line beginning with the prefix
    // and the file's or folder's name escaped (Visible).
    RunRecord(std::string folder, const RecorderState& state, const DateTimeFormat& format, FileText& text,
              std::ostream& errors, std::string prefix, RecordFiles& files = SystemRecordFiles());

    // The start of a run: its first drawn reading opens a new file.
    void RunStarted();
    // A reading was drawn; true when a write is now due (the first reading,
    // every tenth, the last one the poll limit lets in).
    bool ReadingPlotted();
    // The run stopped for now (Stop acknowledged, the port lost): a write
    // is due when readings came since the last one. Readings that still
    // come belong to the same run and its file.
    bool RunEnded();
    // The run is left behind (Run pressed again, Open, the window closed):
    // what is not yet on disk is written now, and no later change of the
    // arrays reaches its file.
    void Finish();

    bool WriteDue() const { return due_; }
    // The write that is due, if any. A failure keeps the run going: the
    // reason shows in the indicator, goes to errors once, and the next
    // write tries again.
    void WriteIfDue();

    // One line for the status bar: the file being recorded, or the folder
    // before the first one (control characters escaped, as Visible does),
    // or why the last write failed.
    std::string Indicator() const;
    // The path of the current run's file, empty before it was made.
    const std::string& Path() const { return path_; }
    const std::string& Folder() const { return folder_; }

private:
    void Write();
    std::string NameFor(int suffix) const;
    void Failed(const std::string& reason);

    std::string folder_;
    const RecorderState& state_;
    const DateTimeFormat& format_;
    FileText& text_;
    std::ostream& errors_;
    std::string prefix_;
    RecordFiles& files_;

    bool following_{false};  // the arrays hold the run this record follows
    bool unwritten_{false};  // readings drawn since the last complete write
    bool due_{false};
    std::string path_;                   // the run's file, once made
    std::optional<std::string> failure_;  // why the last write failed
    bool failureTold_{false};            // said on errors since the last success
};

}  // namespace core
