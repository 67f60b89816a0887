// The history files with the standard library alone, for systems without
// the POSIX calls of system_files_posix.cpp: no symbolic links followed, no
// flush to the disk, no writing in place.
#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "history/system_files.h"

namespace core::systemfiles {
namespace {

// A file nobody may write is refused, as writing it in place would be.
void RefuseReadOnlyFile(const std::string& path) {
    using std::filesystem::perms;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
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
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Fail(EACCES, path);
    }
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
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
        file = std::fopen(temporary.c_str(), "wbx");  // never an existing file
        if (file == nullptr && errno != EEXIST) {
            break;
        }
    }
    if (file == nullptr) {
        Fail(errno, path);
    }
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temporary, ec);
        Fail(error == 0 ? ENOSPC : error, path);
    }
    const auto old = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(old)) {
        std::filesystem::permissions(temporary, old.permissions(), ec);
    }
    ec.clear();
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Fail(ec.value(), path);
    }
}

}  // namespace core::systemfiles
