// The operating system's side of the history files: opening a file for
// reading and replacing a file's bytes. Each system has one implementation
// of its own (system_files_posix.cpp, system_files_windows.cpp); the rest of
// history/ is the same everywhere.
#pragma once

#include <cstdio>
#include <string>

#include "history/history_file.h"
#include "state/errors.h"

namespace core::systemfiles {

// A regular file opened for reading; anything else is refused.
std::FILE* OpenForReading(const std::string& path);

// ReplaceFile's work (history_file.h).
void Replace(const std::string& path, const std::string& bytes);

[[noreturn]] inline void Fail(int error, const std::string& path) { throw SystemError(FileErrorText(error, path)); }

}  // namespace core::systemfiles
