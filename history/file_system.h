// The operating system's side of the history files: the few calls that
// differ between POSIX systems (file_system_posix.cpp) and Windows
// (file_system_windows.cpp). File names are UTF-8 throughout the program;
// Windows takes them through its wide-character calls. Failures come back
// as errno values, the numbers FileErrorText knows, whatever the system's
// own error codes are.
#pragma once

#include <cstdint>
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

// What the system tells of the file a name leads to (a symbolic link
// followed): its kind, its size, the times of its last write and of its last
// change (a write, its rights, a name given to it), in the system's own
// ticks, and the device and number that tell it from every other file.
struct FileFacts {
    enum class Kind { Regular, Folder, Other };  // Other: a FIFO, a device, a socket
    Kind Of{Kind::Other};
    std::uintmax_t Size{};
    std::int64_t Modified{};
    std::int64_t Changed{};
    std::uint64_t Device{};
    std::uint64_t Number{};
};

// The facts of the file; false, with the errno value in error, when the
// name leads to none or it cannot be looked at.
bool FactsOf(const std::string& name, FileFacts& facts, int& error);

}  // namespace core
