// The operating system's side of the history files: the few calls that
// differ between POSIX systems (file_system_posix.cpp) and Windows
// (file_system_windows.cpp). File names are UTF-8 throughout the program;
// Windows takes them through its wide-character calls. Failures come back
// as errno values, the numbers FileErrorText knows, whatever the system's
// own error codes are.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace core {

// The file system's name for a UTF-8 file name, and the UTF-8 of a name.
std::filesystem::path NativePath(const std::string& name);
std::string Utf8Name(const std::filesystem::path& path);

// The errno value of a std::filesystem error (Windows reports its own codes).
int ErrnoOf(const std::error_code& error);

// An existing file opened for reading bytes; nullptr with errno set when
// it cannot be opened.
std::FILE* OpenForReading(const std::string& name);

// A new file opened for writing bytes, never an existing one (EEXIST);
// nullptr with errno set when it cannot be made.
std::FILE* CreateNewFile(const std::string& name);

}  // namespace core
