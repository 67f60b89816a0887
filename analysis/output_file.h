// Output files written atomically: the whole text goes to a temporary file
// beside the target, which then replaces the target in one rename. A reader
// sees the old file or the new one, never a part.
#pragma once

#include <string>
#include <string_view>

namespace core::analysis {

// Throws SystemError with the operator's texts: "Invalid filename" (a folder
// on the path does not exist), "Too many open files", "File access denied",
// "Disk full", "I/O error <n>". On failure the target is left as it was and
// the temporary file is removed.
void WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace core::analysis
