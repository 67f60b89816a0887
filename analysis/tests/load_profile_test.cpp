// LoadProfile on real files: the example file, a run against the simulated
// recorder saved by the station, the GBK date and time texts, and every way
// a file can fail, with Open's own texts. The CSV of a saved run reads back
// as the readings the station recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/load_profile.h"
#include "analysis/process_window.h"
#include "analysis/report.h"
#include "history/open_save.h"
#include "history/tests/temp_dir.h"
#include "link/commands.h"
#include "sim/tests/sim_rig.h"
#include "state/errors.h"
#include "testsupport/date_time_formats.h"
#include "testsupport/fake_display.h"
#include "testsupport/table_file_text.h"

namespace {

using core::analysis::LoadProfile;
using core::analysis::OpenedState;
using core::analysis::Profile;
using historytest::TempDir;
using historytest::WriteBytes;

const std::string kExample =
    "2008-5-12\r\n9:41:07\r\n3\r\n28\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n"
    "25\r\n24\r\n26\r\n25\r\n27\r\n26\r\n";

struct Loader : ::testing::Test {
    TempDir dir;
    testsupport::TableFileText text;
    core::DateTimeFormat format = testsupport::YearMonthDay24();

    Profile Load(const std::string& name) { return LoadProfile(dir.Path(name), format, text); }
    std::string LoadError(const std::string& name) {
        try {
            Load(name);
        } catch (const core::SystemError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(Loader, TheExampleFileGivesEveryValueAndAllThreeReadings) {
    WriteBytes(dir.Path("run.txt"), kExample);
    const Profile p = Load("run.txt");
    EXPECT_EQ(p.StartDate, 39580.0);
    EXPECT_DOUBLE_EQ(p.StartTime, (9 * 3600 + 41 * 60 + 7) / 86400.0);
    EXPECT_EQ(p.StartDateText, "2008-5-12");
    EXPECT_EQ(p.StartTimeText, "9:41:07");
    EXPECT_EQ(p.Count, 3);
    EXPECT_EQ(p.PeakTemp, 28);
    EXPECT_EQ((std::vector<std::int32_t>{p.Temp1, p.Time1, p.Temp2, p.Time2, p.Temp3, p.Time3}),
              (std::vector<std::int32_t>{150, 90, 183, 60, 235, 40}));
    EXPECT_EQ(p.Channel1, (std::vector<std::int32_t>{25, 26, 27}));
    EXPECT_EQ(p.Channel2, (std::vector<std::int32_t>{24, 25, 26}));
}

TEST_F(Loader, TheDateAndTimeComeBackAsStoredInUtf8) {
    format = testsupport::Chinese();
    // "2008/05/12" parses in this format but is not how the station writes
    // it; the tool shows what the file holds.
    WriteBytes(dir.Path("run.txt"), "2008/05/12\r\n\xCF\xC2\xCE\xE7 1:05:09\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    const Profile p = Load("run.txt");
    EXPECT_EQ(p.StartDateText, "2008/05/12");
    EXPECT_EQ(p.StartTimeText, "下午 1:05:09");
    EXPECT_EQ(p.StartDate, 39580.0);
    EXPECT_TRUE(p.Channel1.empty());
}

struct BadFile {
    const char* name;
    std::string bytes;  // empty: no file at all
    const char* error;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class LoaderFailure : public Loader, public ::testing::WithParamInterface<BadFile> {};

TEST_P(LoaderFailure, GivesOpensText) {
    if (!GetParam().bytes.empty()) {
        WriteBytes(dir.Path("run.txt"), GetParam().bytes);
    }
    EXPECT_EQ(LoadError("run.txt"), GetParam().error);
}

std::string Header(const std::string& count) {
    return "2008-5-12\r\n9:41:07\r\n" + count + "\r\n28\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoaderFailure,
    ::testing::Values(BadFile{"missing", "", "File not found"},
                      BadFile{"countTooHigh", Header("1001"), "'1001' is not a valid reading count"},
                      BadFile{"negativeCount", Header("-1"), "'-1' is not a valid reading count"},
                      BadFile{"countNoNumber", Header("3x"), "'3x' is not a valid integer value"},
                      BadFile{"shorterThanItsCount", Header("3") + "25\r\n24\r\n26\r\n",
                              "'' is not a valid integer value"},
                      // A date of no locale does not hide what is wrong further down.
                      BadFile{"badDateAndCount", "12 May\r\n9:41:07\r\n1001\r\n", "'1001' is not a valid reading count"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- files from stations of other locales ----

// A German station's file read where the locale is C: the readings and
// header all the same, the texts as stored, the date's value unknown.
TEST_F(Loader, AGermanDatedFileReadsInTheCLocale) {
    WriteBytes(dir.Path("de.txt"), "12.05.08\r\n09:41:07\r\n" + Header("3").substr(20) + "25\r\n24\r\n26\r\n25\r\n27\r\n26\r\n");
    format = testsupport::YearMonthDay24();
    const Profile p = Load("de.txt");
    EXPECT_EQ(p.StartDateText, "12.05.08");
    EXPECT_EQ(p.StartTimeText, "09:41:07");
    EXPECT_TRUE(std::isnan(p.StartDate));
    EXPECT_DOUBLE_EQ(p.StartTime, (9 * 3600 + 41 * 60 + 7) / 86400.0);
    EXPECT_EQ(p.Count, 3);
    EXPECT_EQ(p.PeakTemp, 28);
    EXPECT_EQ(p.Channel1, (std::vector<std::int32_t>{25, 26, 27}));
    EXPECT_EQ(p.Channel2, (std::vector<std::int32_t>{24, 25, 26}));
}

// The same file where the locale is German reads as the station's Open
// reads it, values and all.
TEST_F(Loader, TheGermanFileReadsWithItsValuesInGerman) {
    WriteBytes(dir.Path("de.txt"), "12.05.08\r\n09:41:07\r\n" + Header("0").substr(20));
    format = testsupport::German();
    const Profile p = Load("de.txt");
    EXPECT_EQ(p.StartDate, 39580.0);
    EXPECT_EQ(p.StartDateText, "12.05.08");
}

TEST_F(Loader, ADateAndTimeOfNoLocaleAreTextsOnly) {
    WriteBytes(dir.Path("run.txt"), "12 May\r\nnine forty\r\n" + Header("0").substr(20));
    const Profile p = Load("run.txt");
    EXPECT_EQ(p.StartDateText, "12 May");
    EXPECT_EQ(p.StartTimeText, "nine forty");
    EXPECT_TRUE(std::isnan(p.StartDate));
    EXPECT_TRUE(std::isnan(p.StartTime));
    EXPECT_EQ(p.Temp3, 235);
}

TEST_F(Loader, AFolderIsNoFile) {
    std::filesystem::create_directory(dir.Path("folder.txt"));
    EXPECT_EQ(LoadError("folder.txt"), "File access denied");
}

// A run against the simulated recorder, saved by the station: its CSV has
// one row per saved reading, both channels as recorded.
TEST_F(Loader, TheCsvOfASavedRunIsWhatTheStationRecorded) {
    simtest::SimRig rig;
    rig.clock.now = {39580.0, 0.4};
    core::RunCommand(rig.station);
    rig.Deliver();
    for (int tick = 0; tick < 620; ++tick) {
        core::PollTick(rig.station);
        rig.Deliver();
    }
    core::HeldProfile held;
    core::SaveHistory(rig.state, held, format, text, dir.Path("live.txt"));
    const std::int32_t saved = core::SavedReadingCount(rig.state, held);
    ASSERT_GT(saved, 600);

    const Profile p = Load("live.txt");
    ASSERT_EQ(p.Count, saved);
    std::istringstream csv(core::analysis::FormatCsv(p));
    std::string row;
    std::getline(csv, row);
    EXPECT_EQ(row, "second,channel1,channel2");
    std::int32_t k = 0;
    while (std::getline(csv, row)) {
        ++k;
        ASSERT_LE(k, saved);
        EXPECT_EQ(row, std::to_string(k) + "," + std::to_string(rig.state.Channel1[k]) + "," +
                           std::to_string(rig.state.Channel2[k]))
            << k;
    }
    EXPECT_EQ(k, saved);
    EXPECT_TRUE(csv.eof());
}

// The state the pictures are drawn from is the one the station's Open
// leaves: header and readings alike.
TEST_F(Loader, TheOpenedStateIsTheStationsAfterOpen) {
    std::string file = Header("700");
    for (int k = 1; k <= 700; ++k) {
        file += std::to_string(20 + k % 200) + "\r\n" + std::to_string(25 + k % 150) + "\r\n";
    }
    WriteBytes(dir.Path("long.txt"), file);
    core::RecorderState opened;
    testsupport::FakeDisplay display;
    core::HeldProfile held;
    core::OpenHistory(opened, display, held, format, text, dir.Path("long.txt"));

    const core::RecorderState st = OpenedState(Load("long.txt"));
    EXPECT_EQ(st.ProfileLength, opened.ProfileLength);
    EXPECT_EQ(st.StartDate, opened.StartDate);
    EXPECT_EQ(st.StartTime, opened.StartTime);
    EXPECT_EQ(st.PeakTemp, opened.PeakTemp);
    EXPECT_EQ((std::vector<std::int32_t>{st.Temp1, st.Time1, st.Temp2, st.Time2, st.Temp3, st.Time3}),
              (std::vector<std::int32_t>{opened.Temp1, opened.Time1, opened.Temp2, opened.Time2, opened.Temp3,
                                         opened.Time3}));
    EXPECT_EQ(st.Channel1, opened.Channel1);
    EXPECT_EQ(st.Channel2, opened.Channel2);
}

// A window file and a history file under names outside ASCII, on every
// system: the text read, the window named after its file, the run loaded.
TEST_F(Loader, FilesUnderUtf8NamesAreRead) {
    const std::string window = "Linie-M\xC3\xBCller \xE6\xB8\xA9\xE5\xBA\xA6.json";  // Linie-Müller 温度.json
    WriteBytes(dir.Path(window), "{\"peak\": [230, 250]}");
    EXPECT_EQ(core::analysis::ReadWindowFileText(dir.Path(window)), "{\"peak\": [230, 250]}");
    core::analysis::JsonObject tree =
        *core::analysis::WindowJson(*core::analysis::BuiltInWindow("sac305")).As<core::analysis::JsonObject>();
    std::erase_if(tree, [](const auto& member) { return member.first == "name"; });
    EXPECT_EQ(core::analysis::WindowFromJson(tree, dir.Path(window)).Name, window);
    WriteBytes(dir.Path("M\xC3\xBCller.txt"), kExample);
    EXPECT_EQ(Load("M\xC3\xBCller.txt").Count, 3);
}

}  // namespace
