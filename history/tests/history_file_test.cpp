// Line reading, whole-file replacement and the operating system's errors.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#if defined(__unix__)
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "history/history_file.h"
#include "history/tests/temp_dir.h"
#include "state/errors.h"

namespace {

using historytest::ErrorOf;
using historytest::ReadBytes;
using historytest::TempDir;
using historytest::WriteBytes;

std::vector<std::string> Lines(const std::string& path, int count) {
    core::LineReader reader(path);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(reader.ReadLine());
    }
    return lines;
}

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
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    const std::string& bytes = GetParam().bytes;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), stream), bytes.size());
    std::rewind(stream);
    core::LineReader reader(stream, "stream");
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i) {
        lines.push_back(reader.ReadLine());
    }
    EXPECT_EQ(lines, expected);
}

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
    EXPECT_EQ(ErrorOf([&] { core::LineReader r(dir.Path("no-dir/file")); }), "Invalid filename");
    EXPECT_EQ(ErrorOf([&] { core::LineReader r(dir.Path("plain/file")); }), "Invalid filename");
    EXPECT_EQ(ErrorOf([&] {
                  core::LineReader r(dir.Dir().string());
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
    EXPECT_EQ(core::FileErrorText(GetParam().error, dir.Path("file")), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Errno, ErrorTexts,
                         ::testing::Values(ErrnoCase{ENOENT, "File not found"}, ErrnoCase{ENOTDIR, "Invalid filename"},
                                           ErrnoCase{EMFILE, "Too many open files"},
                                           ErrnoCase{ENFILE, "Too many open files"},
                                           ErrnoCase{EACCES, "File access denied"},
                                           ErrnoCase{EPERM, "File access denied"},
                                           ErrnoCase{EISDIR, "File access denied"}, ErrnoCase{ENOSPC, "Disk full"},
                                           ErrnoCase{EFBIG, "Disk full"}, ErrnoCase{EIO, "I/O error 5"},
                                           ErrnoCase{EROFS, "I/O error 30"}));

TEST(ErrorTexts, MissingFileInAMissingDirectoryIsAnInvalidName) {
    TempDir dir;
    EXPECT_EQ(core::FileErrorText(ENOENT, dir.Path("gone/file")), "Invalid filename");
    EXPECT_EQ(core::FileErrorText(ENOENT, "file-in-the-working-directory"), "File not found");
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
    TempDir dir;
    const std::string path = dir.Path("run.txt");
    core::ReplaceFile(path, "first\r\n");
    EXPECT_EQ(ReadBytes(path), "first\r\n");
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
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("folder"), "x"); }), "File access denied");
    EXPECT_EQ(ReadBytes(dir.Path("folder/inside")), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), std::filesystem::directory_iterator()), 1);
}

TEST(ReplaceFile, AFileNobodyMayWriteIsNotReplaced) {
    TempDir dir;
    const std::string path = dir.Path("kept.txt");
    WriteBytes(path, "old\r\n");
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(path, "new\r\n"); }), "File access denied");
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    // The replacement of a writable file keeps its permissions.
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    core::ReplaceFile(path, "new\r\n");
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

#if defined(__unix__)

// A file-size limit makes the write store fewer bytes than asked, as a
// full disk would.
TEST(ReplaceFile, AShortWriteIsDiskFullAndKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.Path("run.txt");
    WriteBytes(path, "old file\r\n");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = ErrorOf([&] { core::ReplaceFile(path, std::string(20000, '7')); });
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(error, "Disk full");
    EXPECT_EQ(ReadBytes(path), "old file\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), std::filesystem::directory_iterator()), 1);
}

TEST(LineReader, TooManyOpenFiles) {
    TempDir dir;
    WriteBytes(dir.Path("f"), "1\r\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // Use up every descriptor below a small limit.
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &small), 0);
    std::vector<int> held;
    for (int fd = open("/dev/null", O_RDONLY); fd >= 0; fd = open("/dev/null", O_RDONLY)) {
        held.push_back(fd);
    }
    const std::string error = ErrorOf([&] { core::LineReader r(dir.Path("f")); });
    for (int fd : held) {
        close(fd);
    }
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(error, "Too many open files");
}

TEST(LineReader, DirectoryWithoutRights) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root passes every permission check";
    }
    TempDir dir;
    std::filesystem::create_directory(dir.Path("locked"));
    WriteBytes(dir.Path("locked/f"), "1\r\n");
    std::filesystem::permissions(dir.Path("locked"), std::filesystem::perms::none);
    EXPECT_EQ(ErrorOf([&] { core::LineReader r(dir.Path("locked/f")); }), "File access denied");
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("locked/g"), "x"); }), "File access denied");
    std::filesystem::permissions(dir.Path("locked"), std::filesystem::perms::owner_all);
}

#endif

}  // namespace
