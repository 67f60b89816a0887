#include "analysis/output_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {

namespace {

[[noreturn]] void Fail(std::error_code code) {
    const std::error_condition condition = code.default_error_condition();
    if (condition == std::errc::no_such_file_or_directory || condition == std::errc::not_a_directory) {
        throw SystemError("Invalid filename");
    }
    if (condition == std::errc::too_many_files_open || condition == std::errc::too_many_files_open_in_system) {
        throw SystemError("Too many open files");
    }
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted ||
        condition == std::errc::is_a_directory || condition == std::errc::read_only_file_system) {
        throw SystemError("File access denied");
    }
    if (condition == std::errc::no_space_on_device) {
        throw SystemError("Disk full");
    }
    throw SystemError("I/O error " + IntToStr(code.value()));
}

[[noreturn]] void FailWithErrno() { Fail(std::error_code(errno, std::generic_category())); }

std::string TemporaryName(const std::string& path) {
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = path + ".tmp-";
    for (int i = 0; i < 8; ++i) {
        name += kHex[random() % 16];
    }
    return name;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void WriteAll(const std::string& path, std::string_view contents) {
    errno = 0;
    std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        FailWithErrno();
    }
    if (std::fwrite(contents.data(), 1, contents.size(), file.get()) != contents.size() ||
        std::fflush(file.get()) != 0) {
        if (errno == 0 || errno == ENOSPC) {
            throw SystemError("Disk full");
        }
        FailWithErrno();
    }
    errno = 0;
    if (std::fclose(file.release()) != 0) {
        if (errno == 0) {
            throw SystemError("Disk full");
        }
        FailWithErrno();
    }
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    const std::string temporary = TemporaryName(path);
    try {
        WriteAll(temporary, contents);
        std::error_code renamed;
        std::filesystem::rename(temporary, path, renamed);
        if (renamed) {
            Fail(renamed);
        }
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

}  // namespace core::analysis
