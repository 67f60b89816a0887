// Save and Open of a history file: ten header lines (start date, start
// time, count N, peak, the six parameters), then N pairs of lines
// (channel 1, channel 2) for readings 1 to N, each line ended by CR LF.
#pragma once

#include <cstdint>
#include <string>

#include "history/file_text.h"
#include "history/history_file.h"
#include "state/date_time_text.h"
#include "state/display.h"
#include "state/held_profile.h"
#include "state/recorder_state.h"

namespace core {

inline constexpr std::int32_t kMaxReadingCount = kLastReading;

// The header values a history file holds besides its count, from one run
// to another: the recorder state and the companion's profile name them alike.
template <typename To, typename From>
void CopyRunHeader(To& to, const From& from) {
    to.StartDate = from.StartDate;
    to.StartTime = from.StartTime;
    to.PeakTemp = from.PeakTemp;
    to.Temp1 = from.Temp1;
    to.Time1 = from.Time1;
    to.Temp2 = from.Temp2;
    to.Time2 = from.Time2;
    to.Temp3 = from.Temp3;
    to.Time3 = from.Time3;
}

// The number of reading pairs Save writes of the run given.
std::int32_t SavedReadingCount(const RecorderState& state, const HeldProfile& held);

// The whole file's bytes for the profile held.
std::string HistoryFileBytes(const RecorderState& state, const HeldProfile& held, const DateTimeFormat& format,
                             FileText& text);

// Writes the profile held to the path; an existing file is replaced only
// once the new one has been written whole. Changes nothing in the state.
void SaveHistory(const RecorderState& state, const HeldProfile& held, const DateTimeFormat& format, FileText& text,
                 const std::string& path);

// Reads the file at the path into the state field by field, shows its
// header on the labels and edits, and reads readings 1 to N. A failure
// ends it where it happens; with an opened file held, fields already stored
// keep their new values; with the live run held (Save writes the state),
// the run's header and readings are put back as they were. The labels and
// edits keep what the Open showed in both cases.
// The file is closed in every case. Only a complete Open holds the file's
// run for Save (HeldProfile); the caller then redraws the chart.
void OpenHistory(RecorderState& state, Display& display, HeldProfile& held, const DateTimeFormat& format,
                 FileText& text, const std::string& path);

// Open from the header on, for a file already open.
void ReadHistory(RecorderState& state, Display& display, HeldProfile& held, const DateTimeFormat& format,
                 FileText& text, LineReader& file);

}  // namespace core
