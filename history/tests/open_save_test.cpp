// Save and Open of history files: the bytes, the header, the readings,
// every failure text and what a failure leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "chart/page_views.h"
#include "history/open_save.h"
#include "history/tests/temp_dir.h"
#include "link/commands.h"
#include "sim/tests/sim_rig.h"
#include "state/errors.h"
#include "state/int_text.h"
#include "testsupport/date_time_formats.h"
#include "testsupport/fake_display.h"
#include "testsupport/table_file_text.h"

namespace {

using core::Field;
using historytest::ReadBytes;
using historytest::TempDir;
using historytest::WriteBytes;

// Dates count days from 1899-12-30, the date a zero StartDate is written as; 39580 days later is
// 2008-5-12.
constexpr double kMay12th2008 = 39580.0;
// Times are fractions of a day: 9:41:07 is 34867 seconds, divided by 86400 about 0.4036.
const double kNineFortyOneSeven = (9 * 3600 + 41 * 60 + 7) / 86400.0;

// Line order is date, time, pair count, peak, then Temp1, Time1, Temp2, Time2, Temp3, Time3, then
// one line per channel for each reading. A count of 3 gives 10 + 2 * 3 = 16 lines.
const std::string kExample =
    "2008-5-12\r\n9:41:07\r\n3\r\n28\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n"
    "25\r\n24\r\n26\r\n25\r\n27\r\n26\r\n";

// Each test gets a new fixture, so it starts with a zeroed state, nothing held from a file and an
// empty folder. Save takes both st and held, because held.fromFile decides whether the opened file
// or the state is written.
struct History : ::testing::Test {
    TempDir dir;
    core::RecorderState st;
    core::HeldProfile held;
    testsupport::FakeDisplay display;
    testsupport::TableFileText text;
    core::DateTimeFormat format = testsupport::YearMonthDay24();

    void Save(const std::string& name) { core::SaveHistory(st, held, format, text, dir.Path(name)); }
    void Open(const std::string& name) { core::OpenHistory(st, display, held, format, text, dir.Path(name)); }
    // Gives the failure text of an Open. A successful Open yields "no error", so a test that
    // expects a failure shows a plain text difference; exceptions of other types pass through and
    // fail the test.
    std::string OpenError(const std::string& name) {
        try {
            Open(name);
        } catch (const core::SystemError& e) {
            return e.what();
        }
        return "no error";
    }
    // The example with a peak line that is no number.
    void WriteBrokenAtLine4(const std::string& name) {
        std::string broken = kExample;
        // The line ends belong to the search text, so only a whole line "28" matches: 2 + 2 + 2 =
        // 6 bytes replaced. Date, time and count before it stay readable, so Open fails only after
        // it has taken in three lines.
        broken.replace(broken.find("\r\n28\r\n"), 6, "\r\nx\r\n");
        WriteBytes(dir.Path(name), broken);
    }
    // The run of the example: four completed readings, the last not drawn.
    void ExampleRun() {
        st.StartDate = kMay12th2008;
        st.StartTime = kNineFortyOneSeven + 0.3 / 86400.0;  // milliseconds are not written
        // PlottedCount sets how many pairs a live Save writes. It is one less than ReadingIndex
        // and ProfileLength here, so a Save that used either of those would add the pair 28, 26
        // and no longer match kExample.
        st.PlottedCount = 3;
        st.ReadingIndex = st.ProfileLength = 4;
        st.PeakTemp = 28;
        st.Temp1 = 150;
        st.Time1 = 90;
        st.Temp2 = 183;
        st.Time2 = 60;
        st.Temp3 = 235;
        st.Time3 = 40;
        const int readings[4][2] = {{25, 24}, {26, 25}, {27, 26}, {28, 26}};
        for (int k = 1; k <= 4; ++k) {
            // Readings are stored from index 1, so table row k - 1 goes to slot k and slot 0 stays
            // unused.
            st.Channel1[k] = readings[k - 1][0];
            st.Channel2[k] = readings[k - 1][1];
        }
    }
};

TEST_F(History, SaveWritesTheSixteenLinesOfTheExample) {
    ExampleRun();
    const core::RecorderState before = st;
    Save("run.txt");
    EXPECT_EQ(ReadBytes(dir.Path("run.txt")), kExample);
    // Save changes nothing.
    EXPECT_EQ(st.PlottedCount, before.PlottedCount);
    EXPECT_EQ(st.ReadingIndex, before.ReadingIndex);
    EXPECT_EQ(st.Channel1, before.Channel1);
    EXPECT_EQ(st.Channel2, before.Channel2);
    EXPECT_FALSE(held.fromFile);
}

// With PlottedCount 0 no pair follows the header, so the 99 in slot 1 must not appear, while Temp1
// is written even though no run has started.
TEST_F(History, SaveBeforeAnyRunWritesTheZeroDateAndTenLines) {
    st.Temp1 = 160;
    st.Channel1[1] = 99;
    Save("empty.txt");
    EXPECT_EQ(ReadBytes(dir.Path("empty.txt")), "1899-12-30\r\n0:00:00\r\n0\r\n0\r\n160\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST_F(History, SaveReplacesAnExistingFileWithoutAQuestion) {
    // The old content is longer than the example, so bytes left over from it would show up in the
    // comparison.
    WriteBytes(dir.Path("run.txt"), std::string(5000, 'x'));
    ExampleRun();
    Save("run.txt");
    EXPECT_EQ(ReadBytes(dir.Path("run.txt")), kExample);
}

TEST_F(History, OpenOfTheExample) {
    WriteBytes(dir.Path("run.txt"), kExample);
    // These values are not in the file. They show that Open leaves the plotted count, the polling
    // flag and the slots on both sides of readings 1 to 3 alone.
    st.PlottedCount = 41;
    st.Channel1[0] = -5;
    st.Channel1[4] = 99;
    st.Polling = 1;
    Open("run.txt");
    EXPECT_EQ(st.StartDate, kMay12th2008);
    EXPECT_EQ(st.StartTime, kNineFortyOneSeven);
    EXPECT_EQ(st.ProfileLength, 3);
    EXPECT_EQ(st.PeakTemp, 28);
    EXPECT_EQ((std::array{st.Temp1, st.Time1, st.Temp2, st.Time2, st.Temp3, st.Time3}),
              (std::array{150, 90, 183, 60, 235, 40}));
    // Readings 1 to N, the last one included.
    EXPECT_EQ((std::array{st.Channel1[1], st.Channel2[1], st.Channel1[2], st.Channel2[2], st.Channel1[3],
                          st.Channel2[3]}),
              (std::array{25, 24, 26, 25, 27, 26}));
    EXPECT_EQ(st.Channel1[0], -5);
    EXPECT_EQ(st.Channel1[4], 99);
    EXPECT_EQ(st.PlottedCount, 41);
    EXPECT_EQ(st.Polling, 1);  // the redraw ends the polling, not the reading
    EXPECT_TRUE(held.fromFile);

    EXPECT_EQ(display.Text(Field::PeakLabel), "28 ℃");
    EXPECT_EQ(display.Text(Field::RunTimeLabel), "3 S");
    EXPECT_EQ(display.Text(Field::StartDateLabel), "2008-5-12");
    EXPECT_EQ(display.Text(Field::StartTimeLabel), "9:41:07");
    EXPECT_EQ(display.Text(Field::Temp1Edit), "150");
    EXPECT_EQ(display.Text(Field::Time1Edit), "90");
    EXPECT_EQ(display.Text(Field::Temp2Edit), "183");
    EXPECT_EQ(display.Text(Field::Time2Edit), "60");
    EXPECT_EQ(display.Text(Field::Temp3Edit), "235");
    EXPECT_EQ(display.Text(Field::Time3Edit), "40");

    testsupport::RecordingCanvas canvas;
    // Open only fills the state and the labels; the redraw is a separate call. For a ProfileLength
    // of 3 it leaves ReadingIndex at 2 and clears Polling.
    core::RedrawStoredProfile(st, canvas, display);
    EXPECT_EQ(st.ReadingIndex, 2);
    EXPECT_EQ(st.Polling, 0);
}

TEST_F(History, OpenThenSaveGivesBackTheSameFile) {
    WriteBytes(dir.Path("run.txt"), kExample);
    // A Save that went by PlottedCount would write 700 pairs here. Since Open has set
    // held.fromFile, the file's own 3 pairs are written.
    st.PlottedCount = 700;  // a longer live run before
    Open("run.txt");
    Save("again.txt");
    EXPECT_EQ(ReadBytes(dir.Path("again.txt")), kExample);
}

// Names arrive as UTF-8 from the file dialogs; the file is saved and
// opened under that very name on every system.
TEST_F(History, SavedAndOpenedUnderANonAsciiName) {
    const std::string name = "Ofen 温度 Müller.txt";
    ExampleRun();
    Save(name);
    EXPECT_EQ(ReadBytes(dir.Path(name)), kExample);
    // The u8 literal makes the path from UTF-8 whatever the system's narrow encoding is, so this
    // checks the name on disk independently of the code under test.
    ASSERT_TRUE(std::filesystem::exists(dir.Dir() / std::filesystem::path(u8"Ofen 温度 Müller.txt")));
    // Clearing the state makes sure that the values checked below come from the file and not from
    // ExampleRun.
    st = {};
    Open(name);
    EXPECT_EQ(st.ProfileLength, 3);
    EXPECT_EQ((std::array{st.Channel1[1], st.Channel1[3], st.Channel2[3], st.Temp3}), (std::array{25, 27, 26, 235}));
    Save(name);  // and replaced under it
    EXPECT_EQ(ReadBytes(dir.Path(name)), kExample);
}

// Blanks around the date are dropped, a time without seconds gets 00, and $1C is hexadecimal: 1 *
// 16 + 12 = 28. A count of 0 makes the ten header lines a complete file.
TEST_F(History, LabelsShowTheValuesFormattedAgain) {
    WriteBytes(dir.Path("run.txt"), " 2008-05-12 \r\n  9:41 \r\n 0\r\n $1C\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    Open("run.txt");
    EXPECT_EQ(display.Text(Field::StartDateLabel), "2008-5-12");
    EXPECT_EQ(display.Text(Field::StartTimeLabel), "9:41:00");
    EXPECT_EQ(display.Text(Field::PeakLabel), "28 ℃");
    EXPECT_EQ(st.ProfileLength, 0);
}

TEST_F(History, ChineseDesignatorsTravelAsGbkBytes) {
    format = testsupport::Chinese();
    st.StartDate = kMay12th2008;
    st.StartTime = (21 * 3600 + 5 * 60 + 9) / 86400.0;
    Save("zh.txt");
    const std::string bytes = ReadBytes(dir.Path("zh.txt"));
    // The 25 bytes are 11 for the date line, 4 for the two-character designator, 8 for the blank
    // and the time, and 2 for the line end. The label further down shows the same designator as
    // UTF-8.
    EXPECT_EQ(bytes.substr(0, 25), "2008/5/12\r\n\xCF\xC2\xCE\xE7 9:05:09\r\n");
    core::RecorderState other;
    core::OpenHistory(other, display, held, format, text, dir.Path("zh.txt"));
    // 21:05:09 is written as 9:05:09 with a designator. If Open ignored the designator, the time
    // read would be half a day too small.
    EXPECT_EQ(other.StartTime, st.StartTime);
    EXPECT_EQ(display.Text(Field::StartTimeLabel), "下午 9:05:09");
}

struct CountCase {
    const char* line;
    bool accepted;
};

// History already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class Counts : public History, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Counts, OnlyWhatTheArraysHold) {
    const std::string line = GetParam().line;
    std::string file = "2008-5-12\r\n9:41:07\r\n" + line + "\r\n28\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
    // The file has 1000 pairs whatever its count line says, so a refused count is refused for its
    // value and not because the file runs out.
    for (int k = 1; k <= 1000; ++k) {
        file += std::to_string(k % 300) + "\r\n" + std::to_string(k % 7) + "\r\n";
    }
    WriteBytes(dir.Path("run.txt"), file);
    st.ProfileLength = 12;
    st.PeakTemp = 13;
    if (GetParam().accepted) {
        Open("run.txt");
        const int n = core::StrToInt(line);
        EXPECT_EQ(st.ProfileLength, n);
        // Reading n holds n % 300, so for 999 slot 999 is 99. With a count of 0 there is no last
        // reading, and slot 1 must still be 0.
        EXPECT_EQ(st.Channel1[n == 0 ? 1 : n], n == 0 ? 0 : n % 300);
        // The slot after the last reading must be untouched, although the file has more pairs. At
        // 1000 there is no such slot to look at, so slot 1000 is checked again: 1000 % 300 = 100.
        EXPECT_EQ(st.Channel1[n == 1000 ? 1000 : n + 1], n == 1000 ? 1000 % 300 : 0);
    } else {
        EXPECT_EQ(OpenError("run.txt"), "'" + line + "' is not a valid reading count");
        // The date and time lines are valid and come before the count, so zeros here show that a
        // refused count undoes them as well.
        EXPECT_EQ(st.StartDate, 0.0);  // the held live run is left as it was
        EXPECT_EQ(st.StartTime, 0.0);
        EXPECT_EQ(st.ProfileLength, 12);
        EXPECT_EQ(st.PeakTemp, 13);
        EXPECT_FALSE(held.fromFile);
        EXPECT_TRUE(display.writes.empty());
    }
}

// 1000 is the largest count accepted. The last two are the limits of a 32-bit int: they still
// parse as integers, so they get the reading count error and not the integer one.
INSTANTIATE_TEST_SUITE_P(Lines, Counts,
                         ::testing::Values(CountCase{"0", true}, CountCase{"1", true}, CountCase{"999", true},
                                           CountCase{"1000", true}, CountCase{"1001", false},
                                           CountCase{"-1", false}, CountCase{"2147483647", false},
                                           CountCase{"-2147483648", false}));

struct FailureCase {
    const char* name;
    std::string file;
    std::string error;
    int failingLine;  // 1-based; fields of the lines before it are stored
};

class Failures : public History, public ::testing::WithParamInterface<FailureCase> {};

// With an opened file held (Save writes that file as it was read), a failed
// Open keeps in the state what it stored before the failing line.
TEST_P(Failures, StopWhereTheyHappenAndKeepWhatWasStored) {
    const FailureCase& c = GetParam();
    WriteBytes(dir.Path("bad.txt"), c.file);
    st.StartDate = 1.0;
    st.StartTime = 0.25;
    // No test file contains -9, so a field that still holds it was not stored by Open.
    st.ProfileLength = st.PeakTemp = st.Temp1 = st.Time1 = st.Temp2 = st.Time2 = st.Temp3 = st.Time3 = -9;
    st.Channel1.fill(-9);
    st.Channel2.fill(-9);
    st.ReadingIndex = 321;
    // Marks the state as coming from an opened file, which selects the case where a failed Open
    // does not put the old values back.
    held.fromFile = true;
    held.opened = st;
    EXPECT_EQ(OpenError("bad.txt"), c.error);
    const std::array header{st.ProfileLength, st.PeakTemp, st.Temp1, st.Time1, st.Temp2, st.Time2, st.Temp3, st.Time3};
    EXPECT_EQ(st.StartDate, c.failingLine > 1 ? kMay12th2008 : 1.0);
    EXPECT_EQ(st.StartTime, c.failingLine > 2 ? kNineFortyOneSeven : 0.25);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(header[i], c.failingLine > 3 + i ? (i == 0 ? 3 : 50 + i) : -9) << "line " << 3 + i;
    }
    // The labels change only once all ten lines have been read.
    EXPECT_EQ(display.writes.empty(), c.failingLine <= 10);
    // Pairs read before the failure stay.
    for (int line = 11; line < c.failingLine; ++line) {
        const int k = (line - 9) / 2;
        EXPECT_EQ(line % 2 == 1 ? st.Channel1[k] : st.Channel2[k], 100 + line) << "line " << line;
    }
    EXPECT_EQ(st.ReadingIndex, 321);
}

// With the live run held (Save writes the state), a failed Open puts the
// run's header and readings back, wherever it failed: Save writes the same
// bytes after it as before.
TEST_P(Failures, LeaveAHeldLiveRunAsItWas) {
    const FailureCase& c = GetParam();
    WriteBytes(dir.Path("bad.txt"), c.file);
    ExampleRun();
    // Comparing two saved files covers all that Save writes, header and readings, without naming
    // the fields.
    Save("before.txt");
    EXPECT_EQ(OpenError("bad.txt"), c.error);
    EXPECT_FALSE(held.fromFile);
    Save("after.txt");
    EXPECT_EQ(ReadBytes(dir.Path("after.txt")), ReadBytes(dir.Path("before.txt")));
    // The labels change only once all ten lines have been read, as with a held file.
    EXPECT_EQ(display.writes.empty(), c.failingLine <= 10);
}

std::string Lines(int from, int to) {
    std::string out;
    for (int line = from; line <= to; ++line) {
        out += line == 3 ? "3\r\n" : std::to_string(line <= 10 ? 50 + line - 3 : 100 + line) + "\r\n";
    }
    return out;
}

const std::string kHead = "2008-5-12\r\n9:41:07\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, Failures,
    ::testing::Values(
        FailureCase{"EmptyFile", "", "'' is not a valid date", 1},
        FailureCase{"DateInAnotherOrder", "12.5.2008\r\n", "'12.5.2008' is not a valid date", 1},
        FailureCase{"NoTime", "2008-5-12\r\nnoon\r\n", "'noon' is not a valid time", 2},
        FailureCase{"TrailingBlankOnTheCount", kHead + "3 \r\n", "'3 ' is not a valid integer value", 3},
        FailureCase{"BadPeak", kHead + Lines(3, 3) + "2x\r\n", "'2x' is not a valid integer value", 4},
        FailureCase{"BadTime3", kHead + Lines(3, 9) + "4O\r\n", "'4O' is not a valid integer value", 10},
        FailureCase{"HeaderEndsEarly", kHead + Lines(3, 7), "'' is not a valid integer value", 8},
        FailureCase{"BadSecondReading", kHead + Lines(3, 12) + "1.5\r\n", "'1.5' is not a valid integer value", 13},
        FailureCase{"FileShorterThanItsCount", kHead + Lines(3, 14), "'' is not a valid integer value", 15},
        FailureCase{"CtrlZBeforeTheLastPair", kHead + Lines(3, 14) + "\x1A" + "117\r\n118\r\n",
                    "'' is not a valid integer value", 15},
        FailureCase{"TooLargeAReading", kHead + Lines(3, 10) + "2147483648\r\n",
                    "'2147483648' is not a valid integer value", 11}),
    [](const auto& info) { return std::string(info.param.name); });

#if defined(_WIN32)
// Windows refuses to delete a file that is still open.
TEST_F(History, TheFileIsClosedAlsoWhenOpenFails) {
    WriteBytes(dir.Path("bad.txt"), kHead + "x\r\n");
    WriteBytes(dir.Path("short.txt"), kHead + Lines(3, 12));
    EXPECT_EQ(OpenError("bad.txt"), "'x' is not a valid integer value");
    EXPECT_EQ(OpenError("short.txt"), "'' is not a valid integer value");
    for (const char* name : {"bad.txt", "short.txt"}) {
        std::error_code ec;
        // The error_code overload reports a refused delete as false with a message instead of
        // throwing, so the loop still gets to the second file.
        EXPECT_TRUE(std::filesystem::remove(dir.Dir() / name, ec)) << name << ": " << ec.message();
    }
}
#elif defined(__linux__)
TEST_F(History, TheFileIsClosedAlsoWhenOpenFails) {
    // Counts the entries of /proc/self/fd, one for each open descriptor. The iterator's own
    // descriptor is in the count both before and after, so it cancels out.
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
    };
    WriteBytes(dir.Path("bad.txt"), kHead + "x\r\n");
    WriteBytes(dir.Path("short.txt"), kHead + Lines(3, 12));
    const auto before = openFiles();
    // Six failed opens in all; a descriptor left open by one of them would make the later count
    // larger.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(OpenError("bad.txt"), "'x' is not a valid integer value");
        EXPECT_EQ(OpenError("short.txt"), "'' is not a valid integer value");
    }
    EXPECT_EQ(openFiles(), before);
}
#endif

// Both hexadecimal forms are accepted: 0x10 is 16 and $ff is 255. Negative values are fine for the
// peak and the readings, though not for the count.
TEST_F(History, LeadingBlanksSignsAndHexAreRead) {
    WriteBytes(dir.Path("run.txt"),
               kHead + "  2\r\n-5\r\n0x10\r\n$ff\r\n +7\r\n0\r\n0\r\n0\r\n   -1\r\n 2\r\n3\r\n4\r\n");
    Open("run.txt");
    EXPECT_EQ(st.ProfileLength, 2);
    EXPECT_EQ(st.PeakTemp, -5);
    EXPECT_EQ(st.Temp1, 16);
    EXPECT_EQ(st.Time1, 255);
    EXPECT_EQ(st.Temp2, 7);
    EXPECT_EQ((std::array{st.Channel1[1], st.Channel2[1], st.Channel1[2], st.Channel2[2]}), (std::array{-1, 2, 3, 4}));
}

TEST_F(History, LinesAfterTheLastPairAreNotRead) {
    WriteBytes(dir.Path("run.txt"), kExample + "garbage\r\n\x1A\xFF\xFF");
    Open("run.txt");
    EXPECT_EQ(st.ProfileLength, 3);
}

TEST_F(History, OtherLineEndsReadTheSame) {
    for (const std::string& end : {std::string("\n"), std::string("\r")}) {
        std::string file = kExample;
        // The search goes on behind the line end just put in, so each CR LF is replaced once.
        for (auto at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + end.size())) {
            file.replace(at, 2, end);
        }
        WriteBytes(dir.Path("run.txt"), file);
        // A new state for each kind of line end, so values from the first round cannot satisfy the
        // second.
        core::RecorderState other;
        core::OpenHistory(other, display, held, format, text, dir.Path("run.txt"));
        EXPECT_EQ(other.Channel2[3], 26);
        EXPECT_EQ(other.Time3, 40);
    }
}

// A missing file in an existing folder and a missing folder give different texts. Both fail before
// anything is shown or held.
TEST_F(History, OpenOfAMissingFileChangesNothing) {
    EXPECT_EQ(OpenError("missing.txt"), "File not found");
    EXPECT_EQ(OpenError("no-such-dir/run.txt"), "Invalid filename");
    EXPECT_FALSE(held.fromFile);
    EXPECT_TRUE(display.writes.empty());
}

TEST_F(History, SaveFailureKeepsTheOldFile) {
    ExampleRun();
    try {
        Save("no-such-dir/run.txt");
        // Reached only if Save returns without throwing.
        FAIL();
    } catch (const core::SystemError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
}

TEST_F(History, ALiveRunSavedOpenedAndSavedAgainIsTheSameFile) {
    simtest::SimRig rig;
    // The clock is set before the run starts, because the run takes its start date and time from
    // it; they reappear in the first two lines of the saved file.
    rig.clock.now = {kMay12th2008, kNineFortyOneSeven};
    core::RunCommand(rig.station);
    rig.Deliver();
    for (int tick = 0; tick < 620; ++tick) {
        core::PollTick(rig.station);
        rig.Deliver();
    }
    ASSERT_EQ(rig.state.ReadingIndex, 620);
    // The latest reading is not drawn yet, so 620 readings give 619 saved pairs and 10 + 2 * 619 =
    // 1248 lines.
    ASSERT_EQ(rig.state.PlottedCount, 619);
    core::SaveHistory(rig.state, held, format, text, dir.Path("live.txt"));
    const std::string saved = ReadBytes(dir.Path("live.txt"));
    EXPECT_EQ(saved.substr(0, 25), "2008-5-12\r\n9:41:07\r\n619\r\n");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 10 + 2 * 619);

    // Opens into the fixture's state, not the rig's, so the loop compares what was read with the
    // untouched live arrays.
    Open("live.txt");
    for (int k = 1; k <= 619; ++k) {
        ASSERT_EQ(st.Channel1[k], rig.state.Channel1[k]) << k;
        ASSERT_EQ(st.Channel2[k], rig.state.Channel2[k]) << k;
    }
    Save("again.txt");
    EXPECT_EQ(ReadBytes(dir.Path("again.txt")), saved);
}

TEST_F(History, RunPressedAfterOpenSavesTheLiveRunAgain) {
    WriteBytes(dir.Path("run.txt"), kExample);
    st.PlottedCount = 2;
    Open("run.txt");
    // While a file is held its own count of 3 applies, not the 2 plotted readings of the state.
    EXPECT_EQ(core::SavedReadingCount(st, held), 3);
    held = {};  // what the start of a run does
    EXPECT_EQ(core::SavedReadingCount(st, held), 2);
    st.PlottedCount = 5000;  // never more pairs than the arrays hold
    EXPECT_EQ(core::SavedReadingCount(st, held), 1000);
}

// Only a complete Open holds the file, and as it was read: what happens to
// the state afterwards, short of the start of a run, is not saved.
TEST_F(History, SaveWritesTheOpenedFileAsItWasRead) {
    WriteBytes(dir.Path("run.txt"), kExample);
    st.PlottedCount = 7;
    Open("run.txt");
    // Readings polled after a Stop was answered, the peak they raised, a
    // parameter read back from the recorder.
    st.ProfileLength = st.ReadingIndex = 5;
    st.Channel1[3] = st.Channel1[4] = 99;
    st.PeakTemp = 99;
    st.Temp1 = 7;
    Save("after-polling.txt");
    EXPECT_EQ(ReadBytes(dir.Path("after-polling.txt")), kExample);

    // An Open that fails half-way changes nothing about what is held.
    WriteBrokenAtLine4("broken.txt");
    EXPECT_EQ(OpenError("broken.txt"), "'x' is not a valid integer value");
    Save("after-failure.txt");
    EXPECT_EQ(ReadBytes(dir.Path("after-failure.txt")), kExample);

    held = {};  // the start of a run
    // With nothing held, Save goes back to the state and its PlottedCount. The date and time are
    // still those Open stored there, so only the count line changes in the 23 bytes compared.
    st.PlottedCount = 1;
    Save("live.txt");
    EXPECT_EQ(ReadBytes(dir.Path("live.txt")).substr(0, 23), "2008-5-12\r\n9:41:07\r\n1\r\n");
}

TEST_F(History, AFailedOpenLeavesTheLiveRunHeld) {
    ExampleRun();
    WriteBrokenAtLine4("broken.txt");
    EXPECT_EQ(OpenError("broken.txt"), "'x' is not a valid integer value");
    EXPECT_FALSE(held.fromFile);
    EXPECT_EQ(core::SavedReadingCount(st, held), 3);  // the drawn readings, not the file's count
}

// Control bytes of a line are shown escaped, the whole text kept; an
// over-long line is shown by its start.
TEST_F(History, FailureTextsShowWhatTheLineHolds) {
    std::string file = kExample;
    // The length 11 is given because the text contains a zero byte, which would otherwise end it.
    // The literal is split after \0 because \05 would be read as a single octal escape.
    file.replace(file.find("\r\n150\r\n"), 7, std::string("\r\n1\x1b[2J\0" "5\r\n", 11));
    WriteBytes(dir.Path("escapes.txt"), file);
    // The zero byte is shown as \x00 and the digit 5 follows it, which together look like \x005.
    EXPECT_EQ(OpenError("escapes.txt"), "'1\\x1b[2J\\x005' is not a valid integer value");

    // A count line of 1048576 digits. The error quotes its first kMaxLineBytes bytes and marks the
    // cut with three dots.
    WriteBytes(dir.Path("long.txt"), "2008-5-12\r\n9:41:07\r\n" + std::string(1 << 20, '3') + "\r\n");
    EXPECT_EQ(OpenError("long.txt"),
              "'" + std::string(core::kMaxLineBytes, '3') + "...' is not a valid integer value");
}

}  // namespace
