// Files as the history commands use them: a line reader that closes its
// file whenever it goes away, a whole-file replacement that leaves the old
// file untouched unless the new one was written completely, and the
// operator's texts for the operating system's errors.
#pragma once

#include <cstdio>
#include <string>

namespace core {

// "File not found", "Invalid filename" (a directory on the path is
// missing), "Too many open files", "File access denied", "Disk full", or
// "I/O error <n>" for any other error number.
std::string FileErrorText(int error, const std::string& path);

// An existing file opened for reading, one line at a time. A line ends at
// LF, CR LF or a lone CR; byte 26 ends the file; past the end every line
// is empty.
class LineReader {
public:
    explicit LineReader(const std::string& path);  // throws SystemError
    // A stream opened elsewhere (a file, or bytes in memory), closed when
    // the reader goes away; the name stands in its error texts.
    LineReader(std::FILE* file, const std::string& name);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    std::string ReadLine();  // the line's bytes without its end

private:
    std::string path_;
    std::FILE* file_{};
    bool atEnd_{false};
};

// Writes the bytes to a new file beside the path and then puts it in the
// path's place. On any failure the new file is removed, whatever stood at
// the path stays as it was, and SystemError carries the text.
void ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace core
