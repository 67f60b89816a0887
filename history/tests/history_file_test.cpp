// Line reading, whole-file replacement and the operating system's errors.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "history/history_file.h"
#include "history/tests/temp_dir.h"
#include "state/errors.h"

namespace {

using historytest::ErrorOf;
using historytest::FromUtf8;
using historytest::ReadBytes;
using historytest::TempDir;
using historytest::WriteBytes;

// Asks for exactly the given number of lines and never looks for an end, so a count larger than
// the file holds shows what the reader gives past it: empty strings, not an error.
std::vector<std::string> Lines(const std::string& path, int count) {
    core::LineReader reader(path);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(reader.ReadLine());
    }
    return lines;
}

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores. The bytes are built from a plain literal, which would be cut at a zero byte.
struct EndsCase {
    const char* name;
    std::string bytes;
};

class LineEnds : public ::testing::TestWithParam<EndsCase> {
protected:
    // The six lines every case holds, the last two past its end.
    const std::vector<std::string> expected{"12", "", " 3 ", "x", "", ""};
};

TEST_P(LineEnds, ReadTheSameLines) {
    TempDir dir;
    WriteBytes(dir.Path("f"), GetParam().bytes);
    EXPECT_EQ(Lines(dir.Path("f"), 6), expected);
}

// A stream opened elsewhere reads as the file of the same bytes would.
TEST_P(LineEnds, ReadTheSameLinesFromAStream) {
    TempDir dir;
    // Binary mode matters: in text mode Windows would turn each \n into \r\n on writing, and the
    // case would no longer hold its own bytes.
    std::FILE* stream = std::fopen(dir.Path("stream").c_str(), "w+b");  // Windows' tmpfile() writes in the drive's root
    ASSERT_NE(stream, nullptr);
    const std::string& bytes = GetParam().bytes;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), stream), bytes.size());
    // Needed twice over: it goes back to the first byte, and C requires a repositioning between
    // writing to a stream and reading from it.
    std::rewind(stream);
    core::LineReader reader(stream, "stream");
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i) {
        lines.push_back(reader.ReadLine());
    }
    EXPECT_EQ(lines, expected);
}

// Every case must come out as 12, an empty line, " 3 " and x, then nothing. In Mixed, \r\n counts
// as one end, the \n after it gives the empty line, a lone \r ends " 3 ", and x has no end at all.
// Byte 0x1A ends the file, so the 9, 7 and 5 behind it must not appear; in CrBeforeCtrlZ it stands
// right where a reader looks for the \n of a \r\n pair. "\x1A" "9" is split because the escape
// would otherwise take the 9 as a further hex digit.
INSTANTIATE_TEST_SUITE_P(Files, LineEnds,
                         ::testing::Values(EndsCase{"CrLf", "12\r\n\r\n 3 \r\nx\r\n"},
                                           EndsCase{"LfOnly", "12\n\n 3 \nx\n"},
                                           EndsCase{"LoneCr", "12\r\r 3 \rx\r"},
                                           EndsCase{"Mixed", "12\r\n\n 3 \rx"},
                                           EndsCase{"CtrlZAfterTheLastLine", "12\r\n\r\n 3 \r\nx\r\n\x1A" "9\r\n"},
                                           EndsCase{"CtrlZEndsTheLine", "12\n\n 3 \nx\x1A\n7\n"},
                                           EndsCase{"CrBeforeCtrlZ", "12\n\n 3 \nx\r\x1A" "5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, KeepsEveryOtherByte) {
    TempDir dir;
    // The length 6 is given because the text would otherwise stop at the zero byte after the a.
    // The bytes above 0x7F are not valid UTF-8 and must come through unchanged.
    WriteBytes(dir.Path("f"), std::string("a\0b\t\xC9\xCF", 6) + "\r\n");
    EXPECT_EQ(Lines(dir.Path("f"), 2), (std::vector<std::string>{std::string("a\0b\t\xC9\xCF", 6), ""}));
}

TEST(LineReader, EmptyFileGivesEmptyLines) {
    TempDir dir;
    WriteBytes(dir.Path("f"), "");
    EXPECT_EQ(Lines(dir.Path("f"), 2), (std::vector<std::string>{"", ""}));
}

TEST(LineReader, OpenFailures) {
    TempDir dir;
    WriteBytes(dir.Path("plain"), "1\r\n");
    EXPECT_EQ(ErrorOf([&] { core::LineReader r(dir.Path("missing")); }), "File not found");
    // The system reports ENOENT here as for the missing file above; the text differs because the
    // folder itself is missing.
    EXPECT_EQ(ErrorOf([&] { core::LineReader r(dir.Path("no-dir/file")); }), "Invalid filename");
    // A regular file stands where a folder is needed, so the name itself is wrong, not just
    // missing.
    EXPECT_EQ(ErrorOf([&] { core::LineReader r(dir.Path("plain/file")); }), "Invalid filename");
    EXPECT_EQ(ErrorOf([&] {
                  core::LineReader r(dir.Dir().string());
                  // Reading belongs to the attempt, so the test holds whether the folder is
                  // refused on opening or only at the first read.
                  r.ReadLine();
              }),
              "File access denied");
}

struct ErrnoCase {
    int error;
    const char* text;
};

class ErrorTexts : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrorTexts, MapTheSystemsErrors) {
    TempDir dir;
    // The path lies in a folder that exists, since the text for ENOENT depends on that; the
    // missing folder has a test of its own below.
    EXPECT_EQ(core::FileErrorText(GetParam().error, dir.Path("file")), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Errno, ErrorTexts,
                         ::testing::Values(ErrnoCase{ENOENT, "File not found"}, ErrnoCase{ENOTDIR, "Invalid filename"},
                                           ErrnoCase{EINVAL, "Invalid filename"},
                                           ErrnoCase{ENAMETOOLONG, "Invalid filename"},
                                           ErrnoCase{EMFILE, "Too many open files"},
                                           ErrnoCase{ENFILE, "Too many open files"},
                                           ErrnoCase{EACCES, "File access denied"},
                                           ErrnoCase{EPERM, "File access denied"},
                                           ErrnoCase{EISDIR, "File access denied"}, ErrnoCase{ENOSPC, "Disk full"},
                                           ErrnoCase{EFBIG, "Disk full"}, ErrnoCase{EIO, "I/O error 5"},
                                           ErrnoCase{EROFS, "Read-only file system"},
                                           ErrnoCase{EBUSY, "File access denied"}));

#if defined(__unix__)
// Numbers only POSIX systems give.
INSTANTIATE_TEST_SUITE_P(PosixErrno, ErrorTexts,
                         ::testing::Values(ErrnoCase{EDQUOT, "Disk full"}, ErrnoCase{ETXTBSY, "File access denied"}));
#endif

TEST(ErrorTexts, MissingFileInAMissingDirectoryIsAnInvalidName) {
    TempDir dir;
    EXPECT_EQ(core::FileErrorText(ENOENT, dir.Path("gone/file")), "Invalid filename");
    // A name without a slash belongs to the working directory, which exists, so only the file can
    // be missing.
    EXPECT_EQ(core::FileErrorText(ENOENT, "file-in-the-working-directory"), "File not found");
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
    TempDir dir;
    const std::string path = dir.Path("run.txt");
    core::ReplaceFile(path, "first\r\n");
    EXPECT_EQ(ReadBytes(path), "first\r\n");
    // Shorter than the old content on purpose: 3 bytes over 7. Written over the old bytes without
    // cutting the file, it would read "2\r\nst\r\n".
    core::ReplaceFile(path, "2\r\n");
    EXPECT_EQ(ReadBytes(path), "2\r\n");
    // Nothing else is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), std::filesystem::directory_iterator()), 1);
}

TEST(ReplaceFile, FailuresLeaveWhatStoodThere) {
    TempDir dir;
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("no-dir/run.txt"), "x"); }), "Invalid filename");
    std::filesystem::create_directory(dir.Path("folder"));
    WriteBytes(dir.Path("folder/inside"), "kept");
    // A folder is refused before a temporary file is made, with EISDIR, which has the same text as
    // EACCES.
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("folder"), "x"); }), "File access denied");
    EXPECT_EQ(ReadBytes(dir.Path("folder/inside")), "kept");
    // The one entry is the folder made above; a forgotten temporary file or a created no-dir would
    // raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), std::filesystem::directory_iterator()), 1);
}

// Windows keeps only the read-only attribute of these permissions, which
// is what refuses the file there.
TEST(ReplaceFile, AFileNobodyMayWriteIsNotReplaced) {
    TempDir dir;
    const std::string path = dir.Path("kept.txt");
    WriteBytes(path, "old\r\n");
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    // The refusal comes from the permission bits themselves, not from trying to write, so it holds
    // for root too.
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(path, "new\r\n"); }), "File access denied");
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    // The replacement of a writable file keeps its permissions.
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    // Read back instead of assumed, as Windows does not keep the bits as they were set. On POSIX
    // the new file starts with the default mode, so the two agree only if the old file's mode was
    // carried over.
    const perms before = std::filesystem::status(path).permissions();
    core::ReplaceFile(path, "new\r\n");
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), before);
}

// Names arrive as UTF-8 and are the files of those names on every system,
// whatever the system's code page.
class FileNames : public ::testing::TestWithParam<const char*> {};

TEST_P(FileNames, AreWrittenReadAndListedAsTheyAre) {
    TempDir dir;
    const std::string name = GetParam();
    const std::string path = dir.Path(name);
    // The first call finds no file and the second finds one, so both ways through the replacement
    // meet the name.
    core::ReplaceFile(path, "1\r\n2\r\n");
    core::ReplaceFile(path, "3\r\n4\r\n");  // and replaced under that name
    EXPECT_EQ(Lines(path, 2), (std::vector<std::string>{"3", "4"}));
    std::vector<std::filesystem::path> listed;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
        listed.push_back(entry.path().filename());
    }
    // Compared as paths, in the system's own form of the name. Exactly one entry also shows that
    // no temporary file and no second, wrongly converted name was left.
    EXPECT_EQ(listed, std::vector<std::filesystem::path>{FromUtf8(name)});
    EXPECT_EQ(ErrorOf([&] { core::LineReader r(dir.Path("x" + name)); }), "File not found");
}

// No name generator is given, so the cases are numbered: test names cannot hold these characters.
// The literals must reach the program as UTF-8.
INSTANTIATE_TEST_SUITE_P(NonAscii, FileNames,
                         ::testing::Values("温度.txt", "Müller.txt", "Ofen ℃ 温度 Müller.txt"));

// A lower limit on the files the test may hold open, put back at the end:
// the descriptor limit on POSIX systems, the C library's stream limit on
// Windows.
class FewOpenFiles {
public:
    explicit FewOpenFiles(int limit) {
#if defined(_WIN32)
        saved_ = _getmaxstdio();
        // _setmaxstdio returns the new limit on success and -1 on failure.
        lowered_ = _setmaxstdio(limit) == limit;
#else
        lowered_ = getrlimit(RLIMIT_NOFILE, &saved_) == 0;
        rlimit small = saved_;
        // Only the soft limit goes down. The hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        small.rlim_cur = static_cast<rlim_t>(limit);
        lowered_ = lowered_ && setrlimit(RLIMIT_NOFILE, &small) == 0;
#endif
    }
    ~FewOpenFiles() {
#if defined(_WIN32)
        _setmaxstdio(saved_);
#else
        setrlimit(RLIMIT_NOFILE, &saved_);
#endif
    }
    // A copy would put the limit back a second time, perhaps while the other object still needs it
    // lowered.
    FewOpenFiles(const FewOpenFiles&) = delete;
    FewOpenFiles& operator=(const FewOpenFiles&) = delete;
    bool Lowered() const { return lowered_; }

private:
#if defined(_WIN32)
    int saved_{};
#else
    rlimit saved_{};
#endif
    bool lowered_{false};
};

TEST(LineReader, TooManyOpenFiles) {
    TempDir dir;
    const std::string path = dir.Path("f");
    WriteBytes(path, "1\r\n");
    // Lives outside the block so that it is checked only after the files are closed and the limit
    // is back.
    std::string error;
    {
        FewOpenFiles limit(64);
        ASSERT_TRUE(limit.Lowered());
        // Use up every file below the limit.
        std::vector<std::FILE*> held;
        // The bound ends the loop even if the limit has no effect.
        while (held.size() < 10000) {
            std::FILE* f = std::fopen(path.c_str(), "rb");
            if (f == nullptr) {
                break;
            }
            held.push_back(f);
        }
        // The same file was opened many times just before, so only the limit can make this fail.
        error = ErrorOf([&] { core::LineReader r(path); });
        for (std::FILE* f : held) {
            std::fclose(f);
        }
    }
    EXPECT_EQ(error, "Too many open files");
}

#if defined(_WIN32)

// Windows does not replace a file another program holds open (as a
// spreadsheet holds the CSV it shows): the old file stays whole, nothing is
// left beside it, and once it is closed the replacement goes through.
TEST(ReplaceFile, AFileHeldOpenElsewhereIsKeptWhole) {
    TempDir dir;
    const std::string path = dir.Path("run.txt");
    WriteBytes(path, "old file\r\n");
    {
        std::ifstream held(FromUtf8(path), std::ios::binary);
        ASSERT_TRUE(held.is_open());
        // The new bytes are written in full beside the old file; it is the final move over the
        // held file that fails, and the temporary file is then removed.
        EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(path, std::string(20000, '7')); }), "File access denied");
    }
    EXPECT_EQ(ReadBytes(path), "old file\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), std::filesystem::directory_iterator()), 1);
    core::ReplaceFile(path, "new\r\n");
    EXPECT_EQ(ReadBytes(path), "new\r\n");
}

#else

// A file-size limit makes the write store fewer bytes than asked, as a
// full disk would.
TEST(ReplaceFile, AShortWriteIsDiskFullAndKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.Path("run.txt");
    WriteBytes(path, "old file\r\n");
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The first write stores 100 of the 20000 bytes and reports no error; the next one, for the
    // rest, fails with EFBIG, whose text is "Disk full". The old file has only 10 bytes and is not
    // touched, as the writing goes to a temporary file.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = ErrorOf([&] { core::ReplaceFile(path, std::string(20000, '7')); });
    // Put back before the checks, so that nothing they write is held to 100 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(error, "Disk full");
    EXPECT_EQ(ReadBytes(path), "old file\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), std::filesystem::directory_iterator()), 1);
}

// Windows decides access by access lists, which a test cannot take from
// itself; the read-only file above is its refused case.
TEST(LineReader, DirectoryWithoutRights) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root passes every permission check";
    }
    TempDir dir;
    std::filesystem::create_directory(dir.Path("locked"));
    WriteBytes(dir.Path("locked/f"), "1\r\n");
    // Without search permission on the folder even asking for a file's status fails with EACCES,
    // so the replacement stops before it tries to create anything.
    std::filesystem::permissions(dir.Path("locked"), std::filesystem::perms::none);
    EXPECT_EQ(ErrorOf([&] { core::LineReader r(dir.Path("locked/f")); }), "File access denied");
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("locked/g"), "x"); }), "File access denied");
    // The rights must come back, or the file inside could not be deleted with the temporary
    // folder.
    std::filesystem::permissions(dir.Path("locked"), std::filesystem::perms::owner_all);
}

#endif

}  // namespace
