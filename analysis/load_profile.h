// The one way the history tool loads a history file: the station's own
// Open, into a recorder state of its own.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "history/file_text.h"
#include "state/date_time_text.h"
#include "state/display.h"
#include "state/recorder_state.h"

namespace core::analysis {

// Reads the history file at path as the station's Open does, with the
// locale's date and time formats and the file's text conversion: the ten
// header lines and the N reading pairs the count announces, readings 1 to N
// (all of them, where the station's chart shows N - 1). The date and time
// texts come back as stored, in UTF-8. A date or time this locale does not
// read (a file from a station of another locale) is no failure: its text
// stays as stored and its value is NaN. Throws SystemError with Open's texts:
// "File not found", "'<line>' is not a valid reading count", a file shorter
// than its count included.
Profile LoadProfile(const std::string& path, const DateTimeFormat& format, FileText& text);

// The state as the station holds it after Open of the profile's file: the
// header values and readings 1 to N (at most the 1000 the arrays hold),
// everything else as at start-up. The chart's redraw and the printed page
// work on it.
RecorderState OpenedState(const Profile& profile);

// Whether the file at path starts as a history file does: the station's
// reader finds, after the date and time lines (of any locale), a reading
// count from 0 to 1000 and seven more whole numbers. False for a file that
// cannot be read.
bool ReadsAsHistoryFile(const std::string& path);

// The text of a window file (a regular file of at most 64 KiB). Throws
// WindowFileError: "<path>: File not found", "<path>: too large for a window
// file".
std::string ReadWindowFileText(const std::string& path);

// The same for any small file of settings (a window, a product): at most
// kSmallFileBytes; a larger one is refused with "<path>: <tooLarge>". Throws
// SystemError.
inline constexpr std::uintmax_t kSmallFileBytes = 64 * 1024;  // such a file is a few hundred bytes
std::string ReadSmallFileText(const std::string& path, const std::string& tooLarge);

// A built-in window by its name ("sac305"), else the window file of that
// name read and checked (WindowFromText). Throws WindowFileError.
ProcessWindow ReadWindow(const std::string& nameOrFile);

}  // namespace core::analysis
