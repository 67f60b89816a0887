// A fresh directory of its own per test under the system's temporary
// directory, removed with everything in it at the end; small file helpers. Names are
// UTF-8, as the program's are, on every system.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#if !defined(_WIN32)
#include <csignal>
#include <sys/resource.h>
#endif

#include "state/errors.h"
#include "testsupport/temp_folder.h"

namespace historytest {

// The file system's path of a UTF-8 name, and back.
inline std::filesystem::path FromUtf8(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}
inline std::string ToUtf8(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

class TempDir {
public:
    TempDir() {
        dir_ = testsupport::MakeTempFolder("korvalen-test");
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return ToUtf8(dir_ / FromUtf8(name)); }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(FromUtf8(path), std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(FromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#if !defined(_WIN32)
// A limit on the size of a file the process writes, while the guard lives,
// so that a write comes up short as on a full disk. SIGXFSZ is ignored
// meanwhile (a write past the limit then fails instead of ending the
// process); the limit and the signal's handling are put back at the end,
// whatever the test does in between.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        saved_ok_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        rlimit small = saved_;
        small.rlim_cur = bytes;
        set_ = saved_ok_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        if (saved_ok_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
        }
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Set() const { return set_; }

private:
    void (*handler_)(int);
    rlimit saved_{};
    bool saved_ok_{false};
    bool set_{false};
};
#endif

// The operator's text of the error the action ends with, or "no error".
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const core::SystemError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace historytest
