// The one way the history tool loads a history file.
#pragma once

#include <string>

#include "analysis/profile.h"

namespace core::analysis {

// Reads the history file at path: the ten header lines and the N reading
// pairs the count announces, readings 1 to N (all of them, where the
// station's Open keeps N - 1). Throws SystemError with the same texts as the
// station's Open, a file shorter than its count included.
Profile LoadProfile(const std::string& path);

}  // namespace core::analysis
