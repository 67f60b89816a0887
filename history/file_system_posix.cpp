// The history files' system calls on POSIX systems, where a file name is
// its UTF-8 bytes as they are.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "history/file_system.h"

namespace core {

std::filesystem::path NativePath(const std::string& name) { return std::filesystem::path(name); }

std::string Utf8Name(const std::filesystem::path& path) { return path.string(); }

// The standard library's file system errors already carry errno numbers here, so the value passes
// through unchanged.
int ErrnoOf(const std::error_code& error) { return error.value(); }

std::FILE* OpenForReading(const std::string& name) { return std::fopen(name.c_str(), "rb"); }

// The "x" makes the open fail with EEXIST on an existing name instead of emptying that file.
std::FILE* CreateNewFile(const std::string& name) { return std::fopen(name.c_str(), "wbx"); }

bool FactsOf(const std::string& name, FileFacts& facts, int& error) {
    struct stat info {};
    // stat follows links, so a link whose target is gone fails with ENOENT; on failure facts stays
    // as the caller passed it.
    if (::stat(name.c_str(), &info) != 0) {
        error = errno;
        return false;
    }
    // Nanoseconds in one number: 2 s and 5 ns give 2000000005. Widening before the multiplication
    // keeps it in 64 bits.
    const auto ticks = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(time.tv_nsec);
    };
    facts.Of = S_ISREG(info.st_mode)   ? FileFacts::Kind::Regular
               : S_ISDIR(info.st_mode) ? FileFacts::Kind::Folder
                                       : FileFacts::Kind::Other;
    facts.Size = static_cast<std::uintmax_t>(info.st_size);
    facts.Modified = ticks(info.st_mtim);
    facts.Changed = ticks(info.st_ctim);
    facts.Device = static_cast<std::uint64_t>(info.st_dev);
    // An inode number is unique only within its device, so compare both.
    facts.Number = static_cast<std::uint64_t>(info.st_ino);
    return true;
}

}  // namespace core
