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

// The bytes in a new file of a unique name beside the path (the path's
// name, cut to leave room, ".~" and six random letters), flushed to the
// disk; its name. On a failure nothing is left.
std::string WriteBeside(const std::string& path, const std::string& bytes);

// The file `from` given the name `to` in one step, only while no file has
// that name, and the folder's entry flushed: false when one has (then
// nothing changed). A file of the name is never replaced.
bool MoveToNewName(const std::string& from, const std::string& to);

#ifndef _WIN32
// The same by a hard link to the new name and the old name's removal: how
// a file system that cannot rename without replacing does it.
bool MoveToNewNameByLink(const std::string& from, const std::string& to);
#endif

[[noreturn]] inline void Fail(int error, const std::string& path) { throw SystemError(FileErrorText(error, path)); }

}  // namespace core::systemfiles
