// Files as the history commands use them: a line reader that closes its
// file whenever it goes away, a whole-file replacement that leaves the old
// file untouched unless the new one was written completely, and the
// operator's texts for the operating system's errors.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

namespace core {

// "File not found", "Invalid filename" (an empty name, a directory on the
// path missing, a name too long, a loop of symbolic links), "Too many open
// files", "File access denied", "Disk full", or "I/O error <n>" for any
// other error number.
std::string FileErrorText(int error, const std::string& path);

// No line of a history file is longer than this; a reader keeps at most
// this much of a line.
inline constexpr std::size_t kMaxLineBytes = 256;

// An existing file opened for reading, one line at a time. A line ends at
// LF, CR LF or a lone CR; byte 26 ends the file; past the end every line
// is empty. A line longer than kMaxLineBytes gives its first kMaxLineBytes
// bytes followed by "...", which no conversion takes, and the reader reads
// nothing further: past it every line is empty.
class LineReader {
public:
    // Only a regular file is read: a directory, a FIFO or a device is
    // refused with "File access denied" before anything is read, and
    // opening never waits. Throws SystemError.
    explicit LineReader(const std::string& path);
    // A stream opened elsewhere (a file, or bytes in memory), closed when
    // the reader goes away; the name stands in its error texts.
    LineReader(std::FILE* file, const std::string& name);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    std::string ReadLine();  // the line's bytes without its end

private:
    // The next byte, or EOF; the stream is read in blocks, as a byte at a
    // time through the stream's lock is most of a reading's cost.
    int Next();

    std::string path_;
    std::FILE* file_{};
    bool atEnd_{false};
    bool streamEnded_{false};
    std::array<char, 4096> block_{};
    std::size_t blockAt_{};
    std::size_t blockSize_{};
};

// Puts the bytes in place of the file the path names. A symbolic link is
// followed: the file it names is replaced, in that file's folder, and the
// link stays. The new bytes go to a new file of a unique temporary name
// beside the target, flushed to the disk, which is then renamed over it and
// the folder's entry flushed; the replacement keeps the old file's mode,
// owner and group where the process may set them. Where a rename cannot
// keep the file what it was (more than one hard link, an owner the process
// may not give) or the folder refuses a new file while the file itself is
// writable, the file is written in place, its space taken before the first
// byte is written. On any failure a new file is removed, whatever stood at
// the path stays as it was, and SystemError carries the text. A file nobody
// may write, a folder, or anything else that is not a regular file is
// refused with "File access denied"; an empty name with "Invalid filename".
void ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace core
