// The history files' system calls on POSIX systems, where a file name is
// its UTF-8 bytes as they are.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "history/file_system.h"

namespace core {

std::filesystem::path NativePath(const std::string& name) { return std::filesystem::path(name); }

std::string Utf8Name(const std::filesystem::path& path) { return path.string(); }

int ErrnoOf(const std::error_code& error) { return error.value(); }

std::FILE* OpenForReading(const std::string& name) { return std::fopen(name.c_str(), "rb"); }

std::FILE* CreateNewFile(const std::string& name) { return std::fopen(name.c_str(), "wbx"); }

int SyncToDisk(std::FILE* file) { return fsync(fileno(file)) == 0 ? 0 : errno; }

int MoveOver(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    // The directory's new entry to the disk as well, where the system lets
    // a directory be synced; the file is in place either way.
    const std::string folder = NativePath(to).parent_path().string();
    const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return 0;
}

}  // namespace core
