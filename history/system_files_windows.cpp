// The history files on Windows: no symbolic links followed, no writing in
// place. Names, opening and the new file go through file_system.h, which
// takes UTF-8 names through the wide-character calls; the flush to the disk
// and the moves (over the old file, or only to a name no file has) are
// Windows' own calls, here.
#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <io.h>
#include <windows.h>

#include "history/file_system.h"
#include "history/system_files.h"

namespace core::systemfiles {
namespace {

int ErrnoOfLastError() { return ErrnoOf(std::error_code(static_cast<int>(GetLastError()), std::system_category())); }

// The written bytes of an open file sent to the disk: 0, or an errno value.
int SyncToDisk(std::FILE* file) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return FlushFileBuffers(handle) ? 0 : ErrnoOfLastError();
}

// The file `from` put in the place of the file `to`, replacing whatever
// stood there in one step, on the disk before it returns: 0, or an errno
// value (and nothing changed). rename() refuses an existing target here.
int MoveOver(const std::string& from, const std::string& to) {
    if (!MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return ErrnoOfLastError();
    }
    return 0;
}

// A file nobody may write is refused, as writing it in place would be.
void RefuseReadOnlyFile(const std::string& path) {
    using std::filesystem::perms;
    std::error_code ec;
    const auto status = std::filesystem::status(NativePath(path), ec);
    if (ec) {
        return;
    }
    if (std::filesystem::is_directory(status)) {
        Fail(EISDIR, path);
    }
    if (std::filesystem::exists(status) && (!std::filesystem::is_regular_file(status) ||
                                            (status.permissions() & (perms::owner_write | perms::group_write |
                                                                     perms::others_write)) == perms::none)) {
        Fail(EACCES, path);
    }
}

}  // namespace

std::FILE* OpenForReading(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(NativePath(path), ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Fail(EACCES, path);
    }
    errno = 0;
    std::FILE* file = core::OpenForReading(path);
    if (file == nullptr) {
        Fail(errno, path);
    }
    return file;
}

std::string WriteBeside(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        Fail(ENOENT, path);
    }
    std::random_device random;
    std::string temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 100 && file == nullptr; ++attempt) {
        temporary = path + ".~" + std::to_string(random() % 1000000);
        errno = 0;
        file = CreateNewFile(temporary);
        if (file == nullptr && errno != EEXIST) {
            break;
        }
    }
    if (file == nullptr) {
        Fail(errno, path);
    }
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    int error = errno;
    if (written && (error = SyncToDisk(file)) != 0) {
        written = false;
    }
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::error_code ec;
        std::filesystem::remove(NativePath(temporary), ec);
        Fail(error == 0 ? ENOSPC : error, path);
    }
    return temporary;
}

bool MoveToNewName(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING an existing file of the name stays.
    if (MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
        return false;
    }
    Fail(ErrnoOf(std::error_code(static_cast<int>(error), std::system_category())), to);
}

void Replace(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        Fail(ENOENT, path);
    }
    RefuseReadOnlyFile(path);
    const std::string temporary = WriteBeside(path, bytes);
    std::error_code ec;
    const auto old = std::filesystem::status(NativePath(path), ec);
    if (!ec && std::filesystem::exists(old)) {
        std::filesystem::permissions(NativePath(temporary), old.permissions(), ec);
    }
    if (const int moveError = MoveOver(temporary, path); moveError != 0) {
        std::error_code ignored;
        std::filesystem::remove(NativePath(temporary), ignored);
        Fail(moveError, path);
    }
}

}  // namespace core::systemfiles
