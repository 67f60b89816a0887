// The one way the history tool loads a history file.
#pragma once

#include <string>

#include "analysis/profile.h"

namespace core::analysis {

// Reads the history file at path: the ten header lines and the readings.
// Throws SystemError with the same texts as the station's Open.
Profile LoadProfile(const std::string& path);

}  // namespace core::analysis
