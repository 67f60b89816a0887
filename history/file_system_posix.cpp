// The history files' system calls on POSIX systems, where a file name is
// its UTF-8 bytes as they are.
#include <cerrno>
#include <cstdio>

#include "history/file_system.h"

namespace core {

std::filesystem::path NativePath(const std::string& name) { return std::filesystem::path(name); }

std::string Utf8Name(const std::filesystem::path& path) { return path.string(); }

int ErrnoOf(const std::error_code& error) { return error.value(); }

std::FILE* OpenForReading(const std::string& name) { return std::fopen(name.c_str(), "rb"); }

std::FILE* CreateNewFile(const std::string& name) { return std::fopen(name.c_str(), "wbx"); }

}  // namespace core
