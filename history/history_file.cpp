#include "history/history_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "history/file_system.h"
#include "history/system_files.h"

namespace core {
namespace {

constexpr int kCtrlZ = 26;

bool DirectoryOnPathMissing(const std::string& path) {
    const std::filesystem::path parent = NativePath(path).parent_path();
    std::error_code ec;
    return !parent.empty() && !std::filesystem::is_directory(parent, ec);
}

}  // namespace

std::string FileErrorText(int error, const std::string& path) {
    if (path.empty()) {
        return "Invalid filename";  // whatever the system said about no name at all
    }
    switch (error) {
        case ENOENT:
            return DirectoryOnPathMissing(path) ? "Invalid filename" : "File not found";
        case ENOTDIR:
        case EINVAL:  // a name the file system refuses
        case ENAMETOOLONG:
        case ELOOP:  // the name leads round a loop of links, never to a file
            return "Invalid filename";
        case EMFILE:
        case ENFILE:
            return "Too many open files";
        case EACCES:
        case EPERM:
        case EISDIR:
#ifdef ETXTBSY
        case ETXTBSY:  // a program running from the file
#endif
        case EBUSY:  // a file or folder the system holds
            return "File access denied";
        case EROFS:
            return "Read-only file system";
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

LineReader::LineReader(const std::string& path) : path_(path), file_(systemfiles::OpenForReading(path)) {}

LineReader::LineReader(std::FILE* file, const std::string& name) : path_(name), file_(file) {}

LineReader::~LineReader() { std::fclose(file_); }

std::string LineReader::ReadLine() {
    std::string line;
    while (!atEnd_) {
        errno = 0;
        const int c = std::getc(file_);
        if (c == EOF) {
            if (std::ferror(file_) != 0) {
                systemfiles::Fail(errno, path_);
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
        } else if (line.size() == kMaxLineBytes) {
            // Longer than any line of a history file: its start, marked,
            // and nothing more is read.
            line += "...";
            atEnd_ = true;
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    return line;
}

void ReplaceFile(const std::string& path, const std::string& bytes) { systemfiles::Replace(path, bytes); }

}  // namespace core
