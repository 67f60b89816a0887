// Temporary: the history-file reader is not part of this build yet. This file
// goes when LoadProfile is implemented on top of it.
#include "analysis/load_profile.h"

#include "state/errors.h"

namespace core::analysis {

Profile LoadProfile(const std::string& /*path*/) { throw SystemError("not available yet"); }

}  // namespace core::analysis
