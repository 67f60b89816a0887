// The history files on a POSIX system: a regular file opened for reading
// without ever waiting, and a file replaced through a uniquely named
// temporary file and a rename, flushed to the disk, or written in place
// where a rename cannot keep the file what it was; a new file moved to a
// name no file has without ever replacing one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "history/system_files.h"

namespace core::systemfiles {
namespace {

constexpr int kMaxLinksFollowed = 40;  // as the system itself follows
constexpr int kTemporaryNameTries = 100;
constexpr long kUsualNameMax = 255;

// A descriptor closed whenever it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes it now; the error number when that failed, else 0.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file the path names once every symbolic link at its end is
// followed; a link to nothing gives the path of the file to create.
std::string Resolved(const std::string& path) {
    std::string current = path;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;  // a file, a folder, or nothing yet: the caller finds out which
        }
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) {
            Fail(errno, path);
        }
        if (static_cast<std::size_t>(length) == target.size()) {
            continue;  // the link changed meanwhile: read it again
        }
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    Fail(ELOOP, path);
}

// Writes all bytes at the descriptor's position; the error number, or 0.
int WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : ENOSPC;  // a short write without a reason
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Flushes a folder's entries to the disk where the folder can be opened
// and its file system flushes folders; the entry is in place either way.
void SyncFolder(const std::string& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
}

// A new name beside the target that no file has: the target's name, cut
// to leave room, then ".~" and six random letters or digits, never longer
// than the folder allows.
std::string TemporaryName(const std::string& folder, const std::string& name, std::mt19937_64& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) {
        limit = kUsualNameMax;
    }
    std::string suffix = ".~";
    for (int i = 0; i < 6; ++i) {
        suffix += kLetters[random() % (sizeof(kLetters) - 1)];
    }
    const auto longest = static_cast<std::size_t>(limit);
    const std::size_t room = longest > suffix.size() ? longest - suffix.size() : 0;
    std::size_t keep = name.size();
    if (keep > room) {
        keep = room;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
            --keep;  // never half a UTF-8 character
        }
    }
    return folder + "/" + name.substr(0, keep) + suffix;
}

// The new file beside the target, removed again unless it was put in place.
class TemporaryFile {
public:
    // Fails with the error number of the last attempt: EACCES and the like
    // when the folder refuses a new file.
    explicit TemporaryFile(const std::string& target) {
        std::random_device seed;
        std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^
                               static_cast<std::uint64_t>(::getpid()));
        const std::string folder = FolderOf(target);
        const std::string name = NameOf(target);
        for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
            path_ = TemporaryName(folder, name, random);
            // Never an existing file, whatever a crash left behind; the mode
            // a new file gets, before it takes the old file's.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd_ >= 0 || errno != EEXIST) {
                break;
            }
        }
        error_ = fd_ < 0 ? errno : 0;
    }
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (error_ == 0 && !placed_) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Error() const { return error_; }

    // Takes the old file's mode, owner and group; false when the process
    // may not give them.
    bool TakeOver(const struct stat& old) {
        struct stat mine {};
        if (::fstat(fd_, &mine) != 0) {
            return false;
        }
        if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) && ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
            return false;
        }
        return ::fchmod(fd_, old.st_mode & 07777) == 0;
    }

    // The bytes written and flushed to the disk; the error number, or 0.
    int Write(const std::string& bytes) {
        if (const int error = WriteAll(fd_, bytes)) {
            return error;
        }
        if (::fsync(fd_) != 0) {
            return errno;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    // Left where it is, under its temporary name, for the caller; its name.
    std::string Keep() {
        placed_ = true;
        return path_;
    }

    // Renamed over the target, and the folder's entry flushed where the
    // folder can be opened (a write-only folder cannot). Once renamed, the
    // new bytes stand at the path: nothing after that is a failure.
    int PutInPlaceOf(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            return errno;
        }
        placed_ = true;
        SyncFolder(FolderOf(target));
        return 0;
    }

private:
    std::string path_;
    int fd_{-1};
    int error_{0};
    bool placed_{false};
};

// A rename that refuses an existing target: 0, or the error number (EEXIST
// when the name is taken; EINVAL, ENOSYS or ENOTSUP where the file system
// or the system cannot).
int RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
#else
    static_cast<void>(from);
    static_cast<void>(to);
    return ENOSYS;
#endif
}

bool CannotRenameNoReplace(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// A second name by a hard link, then the first one removed: 0, or the
// error number (EEXIST when the name is taken; EPERM or ENOTSUP where the
// file system has no hard links).
int LinkAndUnlink(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

bool HasNoHardLinks(int error) {
    return error == EPERM || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK;
}

// The last way, for a file system with neither: the name taken by an
// empty file of its own, then renamed over. Only there can an end between
// the two steps leave that empty file.
int ReserveAndRename(const std::string& from, const std::string& to) {
    Descriptor reserved(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (reserved.Get() < 0) {
        return errno;
    }
    reserved.Close();
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

// The outcome of a move to a new name: true once moved, false when the
// name was taken, a failure otherwise.
bool Moved(int error, const std::string& to) {
    if (error == EEXIST) {
        return false;
    }
    if (error != 0) {
        Fail(error, to);
    }
    SyncFolder(FolderOf(to));
    return true;
}

// A descriptor of the file opened with the flags, without ever waiting
// (O_NONBLOCK: a FIFO without a writer), and its status; anything that is
// not a regular file (a folder, a FIFO, a device) is refused with "File
// access denied" before a byte is read or written.
int OpenRegular(const std::string& file, int flags, const std::string& path, struct stat& info) {
    Descriptor fd(::open(file.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) {
        Fail(errno, path);
    }
    if (::fstat(fd.Get(), &info) != 0) {
        Fail(errno, path);
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(EACCES, path);
    }
    return fd.Release();
}

// The file's own bytes replaced: its space taken first, so that a full disk
// fails before the old bytes are touched, then written, cut to length and
// flushed.
void WriteInPlace(const std::string& target, const std::string& bytes, const std::string& path) {
    struct stat info {};
    Descriptor file(OpenRegular(target, O_WRONLY | O_NOFOLLOW, path, info));
    const auto size = static_cast<off_t>(bytes.size());
    if (size > info.st_size) {
        const int error = ::posix_fallocate(file.Get(), info.st_size, size - info.st_size);
        if (error != 0 && error != EINVAL && error != EOPNOTSUPP) {
            Fail(error, path);  // nothing written yet
        }
    }
    if (const int error = WriteAll(file.Get(), bytes)) {
        Fail(error, path);
    }
    if (::ftruncate(file.Get(), size) != 0 || ::fsync(file.Get()) != 0) {
        Fail(errno, path);
    }
    if (const int error = file.Close()) {
        Fail(error, path);
    }
}

}  // namespace

std::FILE* OpenForReading(const std::string& path) {
    // Opening a FIFO without a writer does not wait; the descriptor is
    // looked at before a byte is read.
    struct stat info {};
    Descriptor fd(OpenRegular(path, O_RDONLY, path, info));
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail(errno, path);
    }
    std::FILE* file = ::fdopen(fd.Get(), "rb");
    if (file == nullptr) {
        Fail(errno, path);
    }
    static_cast<void>(fd.Release());  // the stream owns it now
    return file;
}

void Replace(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        Fail(ENOENT, path);
    }
    const std::string target = Resolved(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        Fail(errno, path);
    }
    if (exists) {
        // What writing it in place would refuse is refused: a folder or
        // anything else that is not a regular file, a file nobody may write
        // or the process may not.
        if (S_ISDIR(old.st_mode)) {
            Fail(EISDIR, path);
        }
        if (!S_ISREG(old.st_mode) || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            Fail(EACCES, path);
        }
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            Fail(errno, path);
        }
    }
    // A rename would part the hard links from the new bytes.
    if (exists && old.st_nlink > 1) {
        WriteInPlace(target, bytes, path);
        return;
    }
    TemporaryFile temporary(target);
    if (const int error = temporary.Error()) {
        if (exists && (error == EACCES || error == EPERM || error == EROFS)) {
            WriteInPlace(target, bytes, path);  // the folder refuses a new file, the file is writable
            return;
        }
        Fail(error, path);
    }
    if (exists && !temporary.TakeOver(old)) {
        WriteInPlace(target, bytes, path);  // an owner the process may not give
        return;
    }
    if (const int error = temporary.Write(bytes)) {
        Fail(error, path);
    }
    if (const int error = temporary.PutInPlaceOf(target)) {
        Fail(error, path);
    }
}

std::string WriteBeside(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        Fail(ENOENT, path);
    }
    TemporaryFile temporary(path);
    if (const int error = temporary.Error()) {
        Fail(error, path);
    }
    if (const int error = temporary.Write(bytes)) {
        Fail(error, path);
    }
    return temporary.Keep();
}

bool MoveToNewName(const std::string& from, const std::string& to) {
    int error = RenameNoReplace(from, to);
    if (CannotRenameNoReplace(error)) {
        error = LinkAndUnlink(from, to);
        if (HasNoHardLinks(error)) {
            error = ReserveAndRename(from, to);
        }
    }
    return Moved(error, to);
}

bool MoveToNewNameByLink(const std::string& from, const std::string& to) { return Moved(LinkAndUnlink(from, to), to); }

}  // namespace core::systemfiles
