// What a user names for an analysis: a process window (a built-in one,
// "sac305", "sn63pb37", or a window file read as JSON text) and a saved run
// (a reference), read as the station's Open reads it.
#pragma once

#include <string>

#include "analysis/process_window.h"
#include "analysis/profile.h"

namespace qtshared {

// Throws WindowFileError naming the file and the reason ("line.json: File
// not found", "line.json: not JSON: …", "line.json: limits.peak: low above
// high").
core::analysis::ProcessWindow ReadProcessWindow(const std::string& nameOrFile);

// A history file in the system locale's formats; throws SystemError naming
// the file and the reason ("gold.txt: File not found").
core::analysis::Profile ReadSavedRun(const std::string& path);

}  // namespace qtshared
