// Files as a POSIX system has them: symbolic and hard links, owners and
// modes, folders the user may not write, long names, leftovers of an
// interrupted write, and things that are not regular files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "history/history_file.h"
#include "history/system_files.h"
#include "history/tests/temp_dir.h"
#include "state/errors.h"
#include "testsupport/as_nobody.h"

namespace {

using historytest::ErrorOf;
using historytest::ReadBytes;
using historytest::TempDir;
using historytest::WriteBytes;
namespace fs = std::filesystem;

using testsupport::kNobody;
using testsupport::kNogroup;

std::size_t Entries(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

TEST(ReplaceFileThroughLinks, ASymbolicLinkKeepsPointingAtTheReplacedFile) {
    TempDir dir;
    fs::create_directory(dir.Path("runs"));
    WriteBytes(dir.Path("runs/run.txt"), "old\r\n");
    fs::create_symlink("runs/run.txt", dir.Path("latest"));  // relative, from another folder
    fs::create_symlink(dir.Path("latest"), dir.Path("chain"));  // a link to the link

    core::ReplaceFile(dir.Path("chain"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(dir.Path("chain")));
    EXPECT_TRUE(fs::is_symlink(dir.Path("latest")));
    EXPECT_EQ(ReadBytes(dir.Path("runs/run.txt")), "new\r\n");
    EXPECT_EQ(Entries(dir.Dir()), 3U);  // no temporary file left in either folder
    EXPECT_EQ(Entries(dir.Path("runs")), 1U);
}

TEST(ReplaceFileThroughLinks, ALinkToNothingCreatesTheFileItNames) {
    TempDir dir;
    fs::create_symlink("new.txt", dir.Path("link"));
    core::ReplaceFile(dir.Path("link"), "1\r\n");
    EXPECT_TRUE(fs::is_symlink(dir.Path("link")));
    EXPECT_EQ(ReadBytes(dir.Path("new.txt")), "1\r\n");
}

TEST(ReplaceFileThroughLinks, AHardLinkSeesTheNewBytes) {
    TempDir dir;
    WriteBytes(dir.Path("run.txt"), "old bytes, longer than the new\r\n");
    fs::create_hard_link(dir.Path("run.txt"), dir.Path("copy.txt"));
    const ino_t inode = StatOf(dir.Path("run.txt")).st_ino;

    core::ReplaceFile(dir.Path("run.txt"), "new\r\n");
    EXPECT_EQ(ReadBytes(dir.Path("copy.txt")), "new\r\n");
    EXPECT_EQ(ReadBytes(dir.Path("run.txt")), "new\r\n");
    EXPECT_EQ(StatOf(dir.Path("run.txt")).st_ino, inode);
    EXPECT_EQ(StatOf(dir.Path("run.txt")).st_nlink, 2U);
    EXPECT_EQ(Entries(dir.Dir()), 2U);
}

TEST(ReplaceFileThroughLinks, ALoopOfLinksIsAnInvalidName) {
    TempDir dir;
    fs::create_symlink("b", dir.Path("a"));
    fs::create_symlink("a", dir.Path("b"));
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("a"), "x"); }), "Invalid filename");
    EXPECT_EQ(ErrorOf([&] { core::LineReader reader(dir.Path("a")); }), "Invalid filename");
    EXPECT_TRUE(fs::is_symlink(dir.Path("a")));
    EXPECT_EQ(Entries(dir.Dir()), 2U);
}

TEST(ReplaceFileOwners, ModeOwnerAndGroupAreKept) {
    TempDir dir;
    const std::string path = dir.Path("run.txt");
    WriteBytes(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0);
    }
    core::ReplaceFile(path, "new\r\n");
    const struct stat after = StatOf(path);
    EXPECT_EQ(after.st_mode & 07777, 0640U);
    if (root) {
        EXPECT_EQ(after.st_uid, kNobody);
        EXPECT_EQ(after.st_gid, kNogroup);
    }
    EXPECT_EQ(ReadBytes(path), "new\r\n");
}

// Runs the action as the user nobody: "no error", or the error's text.
std::string AsNobody(const std::function<void()>& action) {
    return testsupport::AsNobody([&] { return ErrorOf(action); }).value_or("no switch to nobody");
}

// A writable file in a folder the user may not write: written in place.
TEST(ReplaceFileOwners, AWritableFileInAFolderThatRefusesNewFiles) {
    TempDir dir;
    const std::string folder = dir.Path("locked");
    fs::create_directory(folder);
    const std::string path = folder + "/run.txt";
    WriteBytes(path, "old bytes, longer than the new\r\n");
    if (::geteuid() == 0) {
        // The folder is root's and closed to others; the file is nobody's.
        ASSERT_EQ(::chmod(dir.Dir().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0);
        EXPECT_EQ(AsNobody([&] { core::ReplaceFile(path, "new\r\n"); }), "no error");
        EXPECT_EQ(AsNobody([&] { core::ReplaceFile(folder + "/other.txt", "x"); }), "File access denied");
        EXPECT_EQ(StatOf(path).st_uid, kNobody);
    } else {
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        core::ReplaceFile(path, "new\r\n");
        EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(folder + "/other.txt", "x"); }), "File access denied");
        ::chmod(folder.c_str(), 0755);
    }
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    EXPECT_EQ(Entries(folder), 1U);
}

// Root passes every permission check; the user nobody meets them.
TEST(ReplaceFileOwners, AFolderWithoutRightsRefusesReadingAndWriting) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "LineReader.DirectoryWithoutRights covers this for other users";
    }
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Dir().c_str(), 0755), 0);
    fs::create_directory(dir.Path("locked"));
    WriteBytes(dir.Path("locked/f"), "1\r\n");
    ASSERT_EQ(::chmod(dir.Path("locked").c_str(), 0700), 0);
    EXPECT_EQ(AsNobody([&] { core::LineReader reader(dir.Path("locked/f")); }), "File access denied");
    EXPECT_EQ(AsNobody([&] { core::ReplaceFile(dir.Path("locked/f"), "x"); }), "File access denied");
    EXPECT_EQ(AsNobody([&] { core::ReplaceFile(dir.Path("locked/g"), "x"); }), "File access denied");
    EXPECT_EQ(ReadBytes(dir.Path("locked/f")), "1\r\n");
}

// A folder the user may write and enter but not list (a drop box): the new
// file is in place, so Save and a run's record succeed, though the folder
// cannot be opened to flush its entries.
TEST(ReplaceFileOwners, AFolderThatCannotBeListedStillTakesTheFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to hand the folder to another user";
    }
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Dir().c_str(), 0755), 0);
    const std::string folder = dir.Path("dropbox");
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0300), 0);
    EXPECT_EQ(AsNobody([&] { core::ReplaceFile(folder + "/run.txt", "first\r\n"); }), "no error");
    EXPECT_EQ(AsNobody([&] { core::ReplaceFile(folder + "/run.txt", "second\r\n"); }), "no error");
    EXPECT_EQ(ReadBytes(folder + "/run.txt"), "second\r\n");
    EXPECT_EQ(Entries(folder), 1U);
}

// Someone else's file the user may write, in a folder the user may write:
// a rename would make it the user's, so it is written in place.
TEST(ReplaceFileOwners, SomeoneElsesWritableFileKeepsItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a second user to switch to";
    }
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Dir().c_str(), 0777), 0);
    const std::string path = dir.Path("shared.txt");
    WriteBytes(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);  // root's, writable by all
    EXPECT_EQ(AsNobody([&] { core::ReplaceFile(path, "new\r\n"); }), "no error");
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    EXPECT_EQ(StatOf(path).st_uid, 0U);
    EXPECT_EQ(Entries(dir.Dir()), 1U);
}

class LongNames : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LongNames, UpToTheFoldersLimitAreWritten) {
    TempDir dir;
    const std::string path = dir.Path(std::string(GetParam(), 'r'));
    core::ReplaceFile(path, "1\r\n");
    core::ReplaceFile(path, "2\r\n");
    EXPECT_EQ(ReadBytes(path), "2\r\n");
    EXPECT_EQ(Entries(dir.Dir()), 1U);
}

INSTANTIATE_TEST_SUITE_P(Bytes, LongNames, ::testing::Values(1, 200, 249, 253, 255));

TEST(LongNames, PastTheLimitIsAnInvalidName) {
    TempDir dir;
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path(std::string(256, 'r')), "x"); }), "Invalid filename");
    EXPECT_EQ(Entries(dir.Dir()), 0U);
}

TEST(ReplaceFileLeftovers, TemporaryFilesOfAnInterruptedWriteNeverBlockOne) {
    TempDir dir;
    const std::string path = dir.Path("run.txt");
    // What interrupted writes of earlier versions left behind.
    for (int n = 0; n < 100; ++n) {
        WriteBytes(path + ".~" + std::to_string(n), "half");
    }
    core::ReplaceFile(path, "whole\r\n");
    core::ReplaceFile(path, "again\r\n");
    EXPECT_EQ(ReadBytes(path), "again\r\n");
    EXPECT_EQ(Entries(dir.Dir()), 101U);  // the leftovers are not touched, none is added
}

// A new file given its name: by a rename that refuses an existing name,
// or where the file system cannot, by a hard link and an unlink.
struct MoveWay {
    const char* name;
    bool (*move)(const std::string& from, const std::string& to);
};

class MoveToNewName : public ::testing::TestWithParam<MoveWay> {};

TEST_P(MoveToNewName, TakesAFreeNameAndNeverReplacesAFile) {
    TempDir dir;
    const std::string first = core::systemfiles::WriteBeside(dir.Path("run.txt"), "whole\r\n");
    EXPECT_EQ(ReadBytes(first), "whole\r\n");
    EXPECT_TRUE(first.starts_with(dir.Path("run.txt.~"))) << first;
    EXPECT_TRUE(GetParam().move(first, dir.Path("run.txt")));
    EXPECT_EQ(ReadBytes(dir.Path("run.txt")), "whole\r\n");
    EXPECT_FALSE(fs::exists(first));

    const std::string second = core::systemfiles::WriteBeside(dir.Path("run.txt"), "other\r\n");
    EXPECT_FALSE(GetParam().move(second, dir.Path("run.txt")));
    EXPECT_EQ(ReadBytes(dir.Path("run.txt")), "whole\r\n");
    EXPECT_EQ(ReadBytes(second), "other\r\n");  // the caller's to remove
    EXPECT_EQ(ErrorOf([&] { GetParam().move(second, dir.Path("gone/run.txt")); }), "Invalid filename");
    EXPECT_EQ(Entries(dir.Dir()), 2U);
}

INSTANTIATE_TEST_SUITE_P(Ways, MoveToNewName,
                         ::testing::Values(MoveWay{"Rename", core::systemfiles::MoveToNewName},
                                           MoveWay{"Link", core::systemfiles::MoveToNewNameByLink}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFileTargets, WhatIsNoFileToReplace) {
    TempDir dir;
    fs::create_directory(dir.Path("folder"));
    ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0666), 0);
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile("", "x"); }), "Invalid filename");
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("folder"), "x"); }), "File access denied");
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("folder/"), "x"); }), "File access denied");
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile(dir.Path("fifo"), "x"); }), "File access denied");
    EXPECT_EQ(ErrorOf([&] { core::ReplaceFile("/dev/null", "x"); }), "File access denied");
    EXPECT_EQ(Entries(dir.Dir()), 2U);
    EXPECT_TRUE(fs::is_fifo(dir.Path("fifo")));
}

struct OpenCase {
    const char* name;
    std::function<std::string(const TempDir&)> make;  // gives the path to open
    std::string error;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenRefuses : public ::testing::TestWithParam<OpenCase> {};

// Refused before a byte is read, without waiting: a FIFO with no writer
// would otherwise hang the window.
TEST_P(OpenRefuses, WhatIsNoRegularFile) {
    TempDir dir;
    const std::string path = GetParam().make(dir);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ErrorOf([&] {
                  core::LineReader reader(path);
                  reader.ReadLine();
              }),
              GetParam().error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OpenRefuses,
    ::testing::Values(
        OpenCase{"Fifo",
                 [](const TempDir& d) {
                     EXPECT_EQ(::mkfifo(d.Path("fifo").c_str(), 0666), 0);
                     return d.Path("fifo");
                 },
                 "File access denied"},
        OpenCase{"Folder", [](const TempDir& d) { return d.Dir().string(); }, "File access denied"},
        OpenCase{"DevZero", [](const TempDir&) { return std::string("/dev/zero"); }, "File access denied"},
        OpenCase{"DevNull", [](const TempDir&) { return std::string("/dev/null"); }, "File access denied"},
        OpenCase{"EmptyName", [](const TempDir&) { return std::string(); }, "Invalid filename"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LongLineCase {
    const char* name;
    std::size_t length;
};

class LongLines : public ::testing::TestWithParam<LongLineCase> {};

// A line longer than any of a history file gives its start only, marked,
// and nothing after it is read.
TEST_P(LongLines, GiveTheirStartOnly) {
    TempDir dir;
    const std::size_t length = GetParam().length;
    WriteBytes(dir.Path("f"), "12\r\n" + std::string(length, '7') + "\r\n34\r\n");
    core::LineReader reader(dir.Path("f"));
    EXPECT_EQ(reader.ReadLine(), "12");
    const std::string line = reader.ReadLine();
    if (length <= core::kMaxLineBytes) {
        EXPECT_EQ(line, std::string(length, '7'));
        EXPECT_EQ(reader.ReadLine(), "34");
    } else {
        EXPECT_EQ(line, std::string(core::kMaxLineBytes, '7') + "...");
        EXPECT_EQ(reader.ReadLine(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongLines,
                         ::testing::Values(LongLineCase{"AtTheLimit", core::kMaxLineBytes},
                                           LongLineCase{"OneMore", core::kMaxLineBytes + 1},
                                           LongLineCase{"FourMegabytes", 4u << 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
