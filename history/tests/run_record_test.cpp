// The record of every run: when it writes, what it writes, the names it
// takes, and what a failed write does.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#if defined(__unix__)
#include <sys/resource.h>
#endif

#include "history/open_save.h"
#include "history/run_record.h"
#include "history/system_files.h"
#include "history/tests/temp_dir.h"
#include "testsupport/date_time_formats.h"
#include "testsupport/fake_display.h"
#include "testsupport/table_file_text.h"

namespace {

using historytest::ReadBytes;
using historytest::TempDir;
using historytest::WriteBytes;

constexpr double kDec16th2026 = 46372.0;
const double kNineFortyOneSeven = (9 * 3600 + 41 * 60 + 7) / 86400.0;

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct NameCase {
    double date;
    double time;
    int suffix;
    const char* name;
};

class RecordName : public ::testing::TestWithParam<NameCase> {};

TEST_P(RecordName, SortsByStartAndTakesTheSuffix) {
    const NameCase& c = GetParam();
    EXPECT_EQ(core::RecordFileName(c.date, c.time, c.suffix), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecordName,
    ::testing::Values(NameCase{kDec16th2026, kNineFortyOneSeven, 1, "2026-12-16_09-41-07.txt"},
                      NameCase{kDec16th2026, kNineFortyOneSeven, 2, "2026-12-16_09-41-07_2.txt"},
                      NameCase{kDec16th2026, kNineFortyOneSeven, 12, "2026-12-16_09-41-07_12.txt"},
                      NameCase{kDec16th2026, 0.0, 1, "2026-12-16_00-00-00.txt"},
                      NameCase{kDec16th2026, 86399.0 / 86400.0, 1, "2026-12-16_23-59-59.txt"},
                      NameCase{39448.0, 13.5 / 24.0, 1, "2008-01-01_13-30-00.txt"}));

// A run on the state, readings drawn by the test.
struct Record : ::testing::Test {
    TempDir dir;
    core::RecorderState st;
    core::DateTimeFormat format = testsupport::German();
    testsupport::TableFileText text;
    std::ostringstream errors;
    std::string folder = dir.Path("runs");
    core::RunRecord record{folder, st, format, text, errors, "korvalen: "};

    void StartRun(double time = kNineFortyOneSeven) {
        st.StartDate = kDec16th2026;
        st.StartTime = time;
        st.PlottedCount = 0;
        st.Temp1 = 150;
        st.Time1 = 90;
        record.RunStarted();
    }
    // Readings up to the count, each written when due, as the window does.
    void Draw(int upTo) { Draw(upTo, record); }
    void Draw(int upTo, core::RunRecord& into) {
        while (st.PlottedCount < upTo) {
            st.PlottedCount += 1;
            st.Channel1[static_cast<std::size_t>(st.PlottedCount)] = 20 + st.PlottedCount;
            st.Channel2[static_cast<std::size_t>(st.PlottedCount)] = 10 + st.PlottedCount;
            into.ReadingPlotted();
            into.WriteIfDue();
        }
    }
    std::string Path(const std::string& name = "2026-12-16_09-41-07.txt") const {
        return (std::filesystem::path(folder) / name).string();
    }
    // The count a file says it holds, by the station's own Open.
    int CountIn(const std::string& path) {
        core::RecorderState opened;
        core::HeldProfile held;
        testsupport::FakeDisplay display;
        core::OpenHistory(opened, display, held, format, text, path);
        return opened.ProfileLength;
    }
};

struct ScheduleCase {
    int drawn;
    int onDisk;
};

class RecordSchedule : public Record, public ::testing::WithParamInterface<ScheduleCase> {};

// The first reading makes the file; then every tenth; the last one the
// poll limit lets in.
TEST_P(RecordSchedule, TheFileHoldsTheLastTenthOfTheReadings) {
    StartRun();
    Draw(GetParam().drawn);
    EXPECT_EQ(CountIn(Path()), GetParam().onDisk);
    EXPECT_TRUE(errors.str().empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, RecordSchedule,
                         ::testing::Values(ScheduleCase{1, 1}, ScheduleCase{9, 1}, ScheduleCase{10, 10},
                                           ScheduleCase{25, 20}, ScheduleCase{998, 990}, ScheduleCase{999, 999}));

TEST_F(Record, HoldsExactlyTheBytesSaveWritesForTheRun) {
    StartRun();
    Draw(30);
    std::string saved = dir.Path("saved.txt");
    core::SaveHistory(st, core::HeldProfile{}, format, text, saved);
    EXPECT_EQ(ReadBytes(Path()), ReadBytes(saved));
    EXPECT_EQ(record.Indicator(), "Record: 2026-12-16_09-41-07.txt");
    EXPECT_EQ(record.Path(), Path());
}

TEST_F(Record, NothingIsWrittenBeforeTheFirstReading) {
    EXPECT_EQ(record.Indicator(), "Record: " + folder);
    StartRun();
    EXPECT_FALSE(record.RunEnded());
    record.WriteIfDue();
    record.Finish();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(Record, TheEndOfTheRunWritesTheRestAndLaterReadingsFollow) {
    StartRun();
    Draw(25);
    EXPECT_TRUE(record.RunEnded());  // Stop acknowledged
    record.WriteIfDue();
    EXPECT_EQ(CountIn(Path()), 25);
    EXPECT_FALSE(record.RunEnded());  // nothing new: no write
    Draw(27);  // readings after the stop belong to the run
    EXPECT_TRUE(record.RunEnded());
    record.WriteIfDue();
    EXPECT_EQ(CountIn(Path()), 27);
}

TEST_F(Record, FinishWritesNowAndLeavesTheFileAlone) {
    StartRun();
    Draw(13);
    record.Finish();  // Run pressed again, or Open
    EXPECT_EQ(CountIn(Path()), 13);
    const std::string bytes = ReadBytes(Path());
    st.Channel1.fill(0);  // Run clears the arrays
    st.PlottedCount = 40;
    EXPECT_FALSE(record.ReadingPlotted());
    EXPECT_FALSE(record.RunEnded());
    record.WriteIfDue();
    record.Finish();
    EXPECT_EQ(ReadBytes(Path()), bytes);
}

TEST_F(Record, RunsInOneSecondTakeSuffixesAndNeverOverwrite) {
    StartRun();
    Draw(12);
    record.Finish();
    StartRun();
    Draw(3);
    record.Finish();
    StartRun();
    Draw(1);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"2026-12-16_09-41-07.txt", "2026-12-16_09-41-07_2.txt",
                                                         "2026-12-16_09-41-07_3.txt"}));
    EXPECT_EQ(CountIn(Path()), 12);
    EXPECT_EQ(CountIn(Path("2026-12-16_09-41-07_2.txt")), 3);
    EXPECT_EQ(record.Indicator(), "Record: 2026-12-16_09-41-07_3.txt");
}

TEST_F(Record, AFileOfTheNameFromElsewhereStaysAsItIs) {
    std::filesystem::create_directories(folder);
    WriteBytes(Path(), "not ours\r\n");
    StartRun();
    Draw(10);
    EXPECT_EQ(ReadBytes(Path()), "not ours\r\n");
    EXPECT_EQ(CountIn(Path("2026-12-16_09-41-07_2.txt")), 10);
}

TEST_F(Record, TheFolderIsMadeWithItsParents) {
    folder = dir.Path("line/oven 3/runs");
    core::RunRecord nested{folder, st, format, text, errors, ""};
    StartRun();
    nested.RunStarted();
    st.PlottedCount = 1;
    nested.ReadingPlotted();
    nested.WriteIfDue();
    EXPECT_EQ(CountIn(Path()), 1);
}

// A file standing where a folder on the path should be: every write fails
// until it goes, the run itself is not touched, the reason is told once.
TEST_F(Record, AFailedWriteIsToldOnceAndTheNextWriteTriesAgain) {
    const std::string blocker = dir.Path("runs");
    WriteBytes(blocker, "a file, not a folder");
    folder = blocker + "/today";
    core::RunRecord blocked{folder, st, format, text, errors, "korvalen: "};
    StartRun();
    blocked.RunStarted();
    const auto draw = [&](int upTo) {
        while (st.PlottedCount < upTo) {
            st.PlottedCount += 1;
            blocked.ReadingPlotted();
            blocked.WriteIfDue();
        }
    };
    draw(20);  // three writes, all failed
    EXPECT_EQ(blocked.Indicator(), "Not recorded: Invalid filename");
    EXPECT_EQ(errors.str(), "korvalen: run not recorded in " + folder + ": Invalid filename\n");
    EXPECT_EQ(st.PlottedCount, 20);

    std::filesystem::remove(blocker);
    draw(29);
    EXPECT_FALSE(std::filesystem::exists(folder));  // no write due between tenths
    draw(30);
    EXPECT_EQ(blocked.Indicator(), "Record: 2026-12-16_09-41-07.txt");
    EXPECT_EQ(CountIn(Path()), 30);

    // Failing again after a success is told again.
    std::filesystem::remove_all(blocker);
    WriteBytes(blocker, "again");
    draw(40);
    EXPECT_EQ(blocked.Indicator(), "Not recorded: Invalid filename");
    EXPECT_EQ(errors.str(), "korvalen: run not recorded in " + folder + ": Invalid filename\n" +
                                "korvalen: run not recorded in " + Path() + ": Invalid filename\n");
}

#if defined(__unix__)
// A first write that comes up short leaves no empty file behind, and the
// next write takes the name again.
TEST_F(Record, AFirstWriteThatFailsLeavesNoFile) {
    std::filesystem::create_directories(folder);
    StartRun();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 30;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Draw(1);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(record.Indicator(), "Not recorded: Disk full");
    EXPECT_TRUE(FilesIn(folder).empty());
    Draw(10);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"2026-12-16_09-41-07.txt"});
    EXPECT_EQ(CountIn(Path()), 10);
}
#endif

// Where the program ends during a write, as a kill or a power cut ends it.
enum class EndAt { WritingTheFirst, BeforeTheMove, AfterTheMove, ReplacingAtTen };

// Not a SystemError: nothing of the record's own failure handling runs.
struct ProgramEnded {};

// The system's files until the step where the program ends; from then on
// nothing happens, not even the removal of a temporary file.
class EndingFiles : public core::RecordFiles {
public:
    explicit EndingFiles(EndAt at) : at_(at) {}
    std::string WriteBeside(const std::string& path, const std::string& bytes) override {
        EndIf(EndAt::WritingTheFirst);
        return RecordFiles::WriteBeside(path, bytes);
    }
    bool MoveToNewName(const std::string& from, const std::string& to) override {
        EndIf(EndAt::BeforeTheMove);
        const bool moved = RecordFiles::MoveToNewName(from, to);
        EndIf(EndAt::AfterTheMove);
        return moved;
    }
    void Remove(const std::string& path) override {
        if (!ended_) {
            RecordFiles::Remove(path);
        }
    }
    void Replace(const std::string& path, const std::string& bytes) override {
        EndIf(EndAt::ReplacingAtTen);
        RecordFiles::Replace(path, bytes);
    }

private:
    void EndIf(EndAt step) {
        if (ended_ || step == at_) {
            ended_ = true;
            throw ProgramEnded{};
        }
    }
    EndAt at_;
    bool ended_{false};
};

struct EndCase {
    EndAt at;
    int drawn;
    int onDisk;  // the count under the run's name; 0: no file has it
};

class RecordEnd : public Record, public ::testing::WithParamInterface<EndCase> {};

// Under the run's name there is only ever a complete history file: never
// an empty or a partial one, whenever the program ends.
TEST_P(RecordEnd, LeavesTheNameFreeOrAWholeFile) {
    EndingFiles files(GetParam().at);
    core::RunRecord ending{folder, st, format, text, errors, "", files};
    StartRun();
    ending.RunStarted();
    EXPECT_THROW(Draw(GetParam().drawn, ending), ProgramEnded);
    for (const std::string& name : FilesIn(folder)) {
        if (name.ends_with(".txt")) {
            EXPECT_EQ(name, "2026-12-16_09-41-07.txt");
        }
    }
    if (GetParam().onDisk == 0) {
        EXPECT_FALSE(std::filesystem::exists(Path()));
    } else {
        EXPECT_EQ(CountIn(Path()), GetParam().onDisk);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, RecordEnd,
                         ::testing::Values(EndCase{EndAt::WritingTheFirst, 1, 0}, EndCase{EndAt::BeforeTheMove, 1, 0},
                                           EndCase{EndAt::AfterTheMove, 1, 1},
                                           EndCase{EndAt::ReplacingAtTen, 10, 1}));

// Another program takes the run's name while the first version is being
// written: its file stays, the run takes the next suffix.
TEST_F(Record, ANameTakenMeanwhileIsNeverReplaced) {
    struct TakenMeanwhile : core::RecordFiles {
        bool MoveToNewName(const std::string& from, const std::string& to) override {
            if (!taken) {
                WriteBytes(to, "not ours\r\n");
                taken = true;
            }
            return RecordFiles::MoveToNewName(from, to);
        }
        bool taken{false};
    } files;
    core::RunRecord racing{folder, st, format, text, errors, "", files};
    StartRun();
    racing.RunStarted();
    Draw(1, racing);
    EXPECT_EQ(ReadBytes(Path()), "not ours\r\n");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"2026-12-16_09-41-07.txt", "2026-12-16_09-41-07_2.txt"}));
    EXPECT_EQ(CountIn(Path("2026-12-16_09-41-07_2.txt")), 1);
    EXPECT_TRUE(errors.str().empty());
}

// A folder's control characters reach neither the terminal nor the status
// bar as they are.
TEST_F(Record, TheFoldersNameIsShownEscaped) {
    const std::string blocker = dir.Path("runs");
    WriteBytes(blocker, "a file, not a folder");
    folder = blocker + "/\x1b[2J\x07today";
    core::RunRecord blocked{folder, st, format, text, errors, "korvalen: "};
    const std::string shown = blocker + "/\\x1b[2J\\x07today";
    EXPECT_EQ(blocked.Indicator(), "Record: " + shown);
    StartRun();
    blocked.RunStarted();
    Draw(1, blocked);
    EXPECT_EQ(errors.str(), "korvalen: run not recorded in " + shown + ": Invalid filename\n");
}


}  // namespace
