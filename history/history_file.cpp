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

int LineReader::Next() {
    if (blockAt_ == blockSize_) {
        if (streamEnded_) {
            return EOF;
        }
        errno = 0;
        blockSize_ = std::fread(block_.data(), 1, block_.size(), file_);
        blockAt_ = 0;
        if (std::ferror(file_) != 0) {
            systemfiles::Fail(errno, path_);
        }
        if (blockSize_ == 0) {
            streamEnded_ = true;
            return EOF;
        }
    }
    return static_cast<unsigned char>(block_[blockAt_++]);
}

std::string LineReader::ReadLine() {
    std::string line;
    while (!atEnd_) {
        const int c = Next();
        if (c == EOF || c == kCtrlZ) {
            atEnd_ = true;
        } else if (c == '\n') {
            break;
        } else if (c == '\r') {
            if (Next() != '\n' && blockAt_ > 0 && !streamEnded_) {
                --blockAt_;  // the next line's first byte, read again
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
