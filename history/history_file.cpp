#include "history/history_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "state/errors.h"

namespace core {
namespace {

constexpr int kCtrlZ = 26;

bool DirectoryOnPathMissing(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    return !parent.empty() && !std::filesystem::is_directory(parent, ec);
}

[[noreturn]] void Fail(int error, const std::string& path) { throw SystemError(FileErrorText(error, path)); }

// A file nobody may write is refused, as writing it in place would be,
// even though the directory would let a new file take its name.
void RefuseReadOnlyFile(const std::string& path) {
    using std::filesystem::perms;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::is_regular_file(status) &&
        (status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none) {
        Fail(EACCES, path);
    }
}

// The new file beside the target, removed again unless it was put in place.
class TempFile {
public:
    explicit TempFile(const std::string& target) {
        for (int n = 0; n < 100; ++n) {
            path_ = target + ".~" + std::to_string(n);
            errno = 0;
            file_ = std::fopen(path_.c_str(), "wbx");  // never an existing file
            if (file_ != nullptr || errno != EEXIST) {
                break;
            }
        }
        if (file_ == nullptr) {
            Fail(errno, target);
        }
    }
    ~TempFile() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        if (!placed_) {
            std::error_code ec;
            std::filesystem::remove(path_, ec);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Write(const std::string& bytes, const std::string& target) {
        errno = 0;
        const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
        const bool flushed = written == bytes.size() && std::fflush(file_) == 0;
        const int error = errno;
        const int closed = std::fclose(file_);
        const int closeError = errno;
        file_ = nullptr;
        if (!flushed) {
            Fail(error == 0 ? ENOSPC : error, target);  // a short write without a reason
        }
        if (closed != 0) {
            Fail(closeError, target);
        }
    }

    void PutInPlaceOf(const std::string& target) {
        std::error_code ec;
        // The replacement keeps the old file's permissions where it can.
        const auto old = std::filesystem::status(target, ec);
        if (!ec && std::filesystem::exists(old)) {
            std::filesystem::permissions(path_, old.permissions(), ec);
        }
        ec.clear();
        std::filesystem::rename(path_, target, ec);
        if (ec) {
            Fail(ec.value(), target);
        }
        placed_ = true;
    }

private:
    std::string path_;
    std::FILE* file_{};
    bool placed_{false};
};

}  // namespace

std::string FileErrorText(int error, const std::string& path) {
    switch (error) {
        case ENOENT:
            return DirectoryOnPathMissing(path) ? "Invalid filename" : "File not found";
        case ENOTDIR:
            return "Invalid filename";
        case EMFILE:
        case ENFILE:
            return "Too many open files";
        case EACCES:
        case EPERM:
        case EISDIR:
            return "File access denied";
        case ENOSPC:
        case EFBIG:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "Disk full";
        default:
            return "I/O error " + std::to_string(error);
    }
}

LineReader::LineReader(const std::string& path) : path_(path) {
    errno = 0;
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ == nullptr) {
        Fail(errno, path);
    }
}

LineReader::LineReader(std::FILE* file, const std::string& name) : path_(name), file_(file) {}

LineReader::~LineReader() { std::fclose(file_); }

std::string LineReader::ReadLine() {
    std::string line;
    while (!atEnd_) {
        errno = 0;
        const int c = std::getc(file_);
        if (c == EOF) {
            if (std::ferror(file_) != 0) {
                Fail(errno, path_);
            }
            atEnd_ = true;
        } else if (c == kCtrlZ) {
            atEnd_ = true;
        } else if (c == '\n') {
            break;
        } else if (c == '\r') {
            const int next = std::getc(file_);
            if (next != '\n' && next != EOF) {
                std::ungetc(next, file_);
            }
            break;
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    return line;
}

void ReplaceFile(const std::string& path, const std::string& bytes) {
    RefuseReadOnlyFile(path);
    TempFile temp(path);
    temp.Write(bytes, path);
    temp.PutInPlaceOf(path);
}

}  // namespace core
