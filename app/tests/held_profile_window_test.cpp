// Which run Save writes, through the window: an opened file only after a
// complete Open, the live run again from the start of a run (whatever
// pressed Run), nothing changed by a failed Open. The recorder is a script
// of answers delivered one receive event each.
#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/history_rig.h"

using namespace station;

namespace {

using namespace historyrig;

struct SaveRig : HistoryRig {
    int nextReading = 1;

    void Answer(std::uint8_t byte) { comm.Deliver({byte}); }
    // The answers to 4 and to 5 to 10: the read-back, then the start of a
    // run when one was asked for.
    void ReadBack() {
        for (std::uint8_t byte : {4, 150, 90, 183, 60, 235, 40}) {
            Answer(byte);
        }
    }
    // A tick's request, then the five answers of one reading pair.
    void Reading() {
        const int c1 = 30 + nextReading;
        const int c2 = 20 + nextReading;
        ++nextReading;
        window->FirePollTick();
        const int h1 = c1 * 10 / 256, l1 = c1 * 10 % 256, h2 = c2 * 10 / 256, l2 = c2 * 10 % 256;
        for (int byte : {h1, l1, h2, l2, (h1 + l1 + h2 + l2) % 256}) {
            Answer(static_cast<std::uint8_t>(byte));
        }
    }
    QByteArray Save() {
        saveAnswer = Path("saved.txt");
        Click("save_button");
        return ReadAll(Path("saved.txt"));
    }
};

using Step = std::function<void(SaveRig&)>;

const Step kRun = [](SaveRig& r) { r.Click("RUN_button"); };
const Step kReadBack = [](SaveRig& r) { r.ReadBack(); };
const Step kStarted = [](SaveRig& r) { r.Answer(1); };
const Step kReading = [](SaveRig& r) { r.Reading(); };
const Step kParameterLoad = [](SaveRig& r) {
    QTest::keyClick(r.window.get(), Qt::Key_R, Qt::ControlModifier);
};
const Step kStopAnswered = [](SaveRig& r) {
    r.Click("STOP_Button");
    r.Answer(2);
};
const Step kOpen = [](SaveRig& r) { r.Open(r.Path("file.txt")); };
const Step kOpenOther = [](SaveRig& r) { r.Open(r.Path("other.txt")); };
const Step kOpenBrokenAtLine4 = [](SaveRig& r) { r.Open(r.Path("broken.txt")); };

struct SaveCase {
    const char* name;
    std::vector<Step> steps;
    // Save writes the file "file.txt" byte for byte, or else the live run
    // with this many readings (reading k is 30 + k and 20 + k).
    bool writesTheFile;
    int liveCount;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveAfterOpen : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveAfterOpen, WritesTheRunHeld) {
    SaveRig rig;
    const QByteArray file = HistoryFile(9);
    WriteAll(rig.Path("file.txt"), file);
    WriteAll(rig.Path("other.txt"), HistoryFile(5));
    QByteArray broken = HistoryFile(9);
    broken.replace("\r\n231\r\n", "\r\nhot\r\n");  // line 4, the peak
    WriteAll(rig.Path("broken.txt"), broken);

    for (const Step& step : GetParam().steps) {
        step(rig);
    }
    const QByteArray saved = rig.Save();
    for (const QString& error : rig.errors) {
        EXPECT_EQ(error, QStringLiteral("'hot' is not a valid integer value"));
    }
    if (GetParam().writesTheFile) {
        EXPECT_EQ(saved, file);
        return;
    }
    const QList<QByteArray> lines = saved.split('\n');
    const int n = GetParam().liveCount;
    ASSERT_EQ(lines.size(), 11 + 2 * n) << saved.toStdString();
    const core::RecorderState& st = rig.window->State();
    QtClock clock;
    EXPECT_EQ(lines[0], QByteArray::fromStdString(GbkFileText().ToFile(clock.ShortDate(st.StartDate)) + "\r"));
    EXPECT_EQ(lines[2], QByteArray::number(n) + '\r');
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(lines[8 + 2 * k], QByteArray::number(30 + k) + '\r') << "reading " << k;
        EXPECT_EQ(lines[9 + 2 * k], QByteArray::number(20 + k) + '\r') << "reading " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SaveAfterOpen,
    ::testing::Values(
        SaveCase{"OpenThenSave", {kOpen}, true, 0},
        // Run pressed while the recorder is silent, then Open; the read-back
        // completes and the run starts: the live run from its start.
        SaveCase{"SilentRunOpenThenTheRunStarts",
                 {kRun, kOpen, kReadBack, kStarted, kReading, kReading, kReading, kReading},
                 false,
                 3},
        // The run asked for by Run starts at the end of Parameter Load's read-back.
        SaveCase{"SilentRunOpenThenParameterLoadStartsIt",
                 {kRun, kOpen, kParameterLoad, kReadBack, kStarted, kReading, kReading},
                 false,
                 1},
        // Open failing at line 4 during a live run changes nothing about what is held.
        SaveCase{"OpenFailingDuringALiveRun",
                 {kRun, kReadBack, kStarted, kReading, kReading, kReading, kReading, kReading,
                  kOpenBrokenAtLine4},
                 false,
                 4},
        // Polling goes on after Stop is answered: the readings it takes are
        // not the opened file's.
        SaveCase{"OpenThenStopAnsweredAndPolling", {kOpen, kStopAnswered, kReading, kReading}, true, 0},
        SaveCase{"OpenThenAFailedOpen", {kOpen, kOpenBrokenAtLine4}, true, 0},
        SaveCase{"OpenThenAnotherOpenThenTheFirstAgain", {kOpen, kOpenOther, kOpen}, true, 0},
        // Run pressed but no run started yet: the file is still the run held.
        SaveCase{"OpenThenRunNotYetStarted", {kOpen, kRun}, true, 0},
        // The start of the run holds the live run, before any reading.
        SaveCase{"OpenThenARunStartedWithoutReadings", {kOpen, kRun, kReadBack}, false, 0},
        SaveCase{"OpenThenARun", {kOpen, kRun, kReadBack, kStarted, kReading, kReading, kReading}, false, 2},
        SaveCase{"ALiveRunAfterAFailedOpen",
                 {kOpenBrokenAtLine4, kRun, kReadBack, kStarted, kReading, kReading},
                 false,
                 1}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

}  // namespace
