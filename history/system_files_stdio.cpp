// The history files with the standard library alone, for systems without
// the POSIX calls of system_files_posix.cpp (Windows): no symbolic links
// followed, no writing in place. Names, opening, the flush to the disk and
// the rename over the old file go through file_system.h, whose Windows
// form takes UTF-8 names through the wide-character calls.
#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "history/file_system.h"
#include "history/system_files.h"

namespace core::systemfiles {
namespace {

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

void Replace(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        Fail(ENOENT, path);
    }
    RefuseReadOnlyFile(path);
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
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(NativePath(temporary), ec);
        Fail(error == 0 ? ENOSPC : error, path);
    }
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
