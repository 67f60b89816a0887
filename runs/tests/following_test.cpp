// The browser follows its runs truthfully, offscreen: a run rewritten in
// place, copied over, appended to, replaced by a rename or deleted, in a
// folder or named outright, shows its new figures (or leaves); a busy folder
// holds nothing back; the row of the run charted is the chart's bytes; a
// reload drops the readings under way; what cannot be read is named with its
// reason; a file reached under several names is one row; the program's help
// and version need no display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTableWidget>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "analysis/load_profile.h"
#include "qtshared/profile_chart_view.h"
#include "qttestsupport/wait_until.h"
#include "runs/run_table_model.h"
#include "runs/runs_window.h"
#include "runs/tests/run_folder.h"
#include "testsupport/date_time_formats.h"
#include "testsupport/table_file_text.h"

using namespace qtshared;
using namespace qttestsupport;

namespace {

namespace ca = core::analysis;
namespace fs = std::filesystem;
using runstest::Curve;
using runstest::RunText;

const std::string kPassing = RunText("2026-12-16", "09:00:00", Curve(245));
const std::string kFailing = RunText("2026-12-17", "09:00:00", Curve(262));

struct Following : ::testing::Test {
    runstest::TempFolder folder;
    std::atomic<int> reads{0};
    // Called in each reading after the file was read (on a worker thread).
    std::function<void(const std::string& path)> afterRead = [](const std::string&) {};
    std::unique_ptr<runs::RunsWindow> window;

    void Open(const std::vector<std::string>& arguments) {
        runs::RunsIo io{[this](const std::string& path) {
                            ++reads;
                            testsupport::TableFileText text;
                            ca::Profile profile = ca::LoadProfile(path, testsupport::YearMonthDay24(), text);
                            afterRead(path);
                            return profile;
                        },
                        [](const std::string& path, const std::string& bytes) { runstest::Write(path, bytes); }, 2};
        window = std::make_unique<runs::RunsWindow>(io, arguments);
        window->ChooseWindow(ca::BuiltInWindow("sac305"));
        window->show();
    }
    std::string Cell(const std::string& path, int column) const {
        const int row = window->Model()->RowOf(path);
        return row < 0 ? "no row" : window->Model()->index(row, column).data().toString().toStdString();
    }
    // "PASS", "FAIL", "unreadable: <reason>" or "no row".
    std::string State(const std::string& path) const {
        const std::string verdict = Cell(path, runs::kVerdict);
        return verdict == "unreadable" ? verdict + ": " + Cell(path, runs::kDate) : verdict;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (int row = 0; row < window->Model()->rowCount(); ++row) {
            files.push_back(window->Model()->Entry(row).File.Path);
        }
        std::sort(files.begin(), files.end());
        return files;
    }
};

// Each way a run changes, in a folder followed and named outright.
struct FollowCase {
    const char* name;
    bool named;       // the run given itself, not its folder
    bool beingWritten;  // the run starts cut short, as while it is written
    std::function<void(const std::string& run, const std::string& spare)> change;
    const char* expected;  // its state afterwards
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class FollowsEachChange : public Following, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowsEachChange, TheRowShowsTheFilesNewFigures) {
    const FollowCase& c = GetParam();
    const std::string run = folder.Path("line/run.txt");
    runstest::Write(run, c.beingWritten ? kFailing.substr(0, kFailing.size() / 2) : kPassing);
    runstest::Write(folder.Path("line/other.txt"), kPassing);
    runstest::TempFolder spare;
    Open({c.named ? run : folder.Path()});
    // Cut short, it fails to read (the reason depends on where the cut falls).
    ASSERT_EVENTUALLY_EQ(State(run).substr(0, 10), c.beingWritten ? "unreadable" : "PASS");
    c.change(run, spare.Path("run.txt"));
    EXPECT_EVENTUALLY_EQ(State(run), c.expected);
    if (std::string(c.expected) == "FAIL") {
        EXPECT_EQ(Cell(run, runs::kPeak1), "262");
        EXPECT_EQ(Cell(run, runs::kDate), "2026-12-17");
    }
    if (!c.named) {
        EXPECT_EQ(State(folder.Path("line/other.txt")), "PASS");
    }
}

void InPlace(const std::string& run, const std::string&) { runstest::Write(run, kFailing); }
void CopiedOver(const std::string& run, const std::string& spare) {
    runstest::Write(spare, kFailing);
    fs::copy_file(spare, run, fs::copy_options::overwrite_existing);
}
void AppendedTo(const std::string& run, const std::string&) {
    std::ofstream(run, std::ios::binary | std::ios::app) << kFailing.substr(kFailing.size() / 2);
}
void Renamed(const std::string& run, const std::string&) { runstest::Replace(run, kFailing); }
void Deleted(const std::string& run, const std::string&) { fs::remove(run); }

INSTANTIATE_TEST_SUITE_P(
    Changes, FollowsEachChange,
    ::testing::Values(FollowCase{"rewritten_in_place", false, false, InPlace, "FAIL"},
                      FollowCase{"copied_over", false, false, CopiedOver, "FAIL"},
                      FollowCase{"written_to_its_end", false, true, AppendedTo, "FAIL"},
                      FollowCase{"replaced_by_a_rename", false, false, Renamed, "FAIL"},
                      FollowCase{"deleted", false, false, Deleted, "no row"},
                      FollowCase{"named_rewritten_in_place", true, false, InPlace, "FAIL"},
                      FollowCase{"named_written_to_its_end", true, true, AppendedTo, "FAIL"},
                      FollowCase{"named_replaced_by_a_rename", true, false, Renamed, "FAIL"},
                      FollowCase{"named_deleted", true, false, Deleted, "unreadable: File not found"}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

// A file replaced every 200 ms keeps the folder's notices coming; a failing
// run copied in meanwhile is listed all the same.
TEST_F(Following, ABusyFolderHoldsNoRunBack) {
    runstest::Write(folder.Path("run.txt"), kPassing);
    runstest::Write(folder.Path("busy.log"), "touched\n");
    Open({folder.Path()});
    ASSERT_EVENTUALLY_EQ(State(folder.Path("run.txt")), "PASS");
    int touches = 0;
    QTimer touching;
    QObject::connect(&touching, &QTimer::timeout, [&] {
        runstest::Replace(folder.Path("busy.log"), "touched " + std::to_string(++touches) + "\n");
    });
    touching.start(200);
    ASSERT_EVENTUALLY(touches >= 5);
    runstest::Write(folder.Path("fail.txt"), kFailing);
    EXPECT_EVENTUALLY_EQ(State(folder.Path("fail.txt")), "FAIL");
    EXPECT_TRUE(touching.isActive());
}

// The chart reads the file when a run is selected: where its bytes are no
// longer the row's, the row is brought to them from that same reading, so
// the list, the chart and the check table never disagree.
TEST_F(Following, TheRowOfTheRunChartedStatesTheChartsBytes) {
    const std::string run = folder.Path("run.txt");
    runstest::Write(run, kPassing);
    Open({folder.Path()});
    ASSERT_EVENTUALLY_EQ(State(run), "PASS");
    runstest::Write(run, kFailing);  // no listing can have seen it before the selection
    window->SelectFile(run);
    ASSERT_FALSE(window->Chart()->Curves().empty());
    EXPECT_EQ(window->Chart()->Curves().front().Readings, Curve(262));
    EXPECT_EQ(Cell(run, runs::kPeak1), "262");
    EXPECT_EQ(State(run), "FAIL");
    QTableWidget* checks = window->CheckTable();
    ASSERT_GT(checks->rowCount(), 0);
    EXPECT_EQ(checks->item(checks->rowCount() - 1, 4)->text().toStdString(), "FAIL");
    std::vector<std::string> peaks;
    for (int r = 0; r < checks->rowCount() - 1; ++r) {
        if (checks->item(r, 0)->text() == "Peak") {
            peaks.push_back(checks->item(r, 2)->text().toStdString());
        }
    }
    EXPECT_EQ(peaks, (std::vector<std::string>{"262 °C", "260 °C"}));
}

// Both workers are held inside a reading of the old bytes while the reload
// starts: nothing queued before it is read, and nothing read before it lands.
TEST_F(Following, AReloadDropsTheReadingsUnderWay) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"}) {
        runstest::Write(folder.Path(name), kPassing);
    }
    std::mutex mutex;
    std::condition_variable released;
    int held = 0;
    bool open = false;
    afterRead = [&](const std::string&) {
        std::unique_lock lock(mutex);
        if (!open) {
            ++held;
            released.wait(lock, [&] { return open; });
            --held;
        }
    };
    Open({folder.Path()});
    ASSERT_EVENTUALLY(([&] { std::lock_guard lock(mutex); return held == 2; }()));
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"}) {
        runstest::Write(folder.Path(name), kFailing);
    }
    window->Reload();
    {
        std::lock_guard lock(mutex);
        open = true;
    }
    released.notify_all();
    ASSERT_EVENTUALLY(!window->Loading() && window->Model()->rowCount() == 6 &&
                      ([&] { std::lock_guard lock(mutex); return held == 0; }()));
    ASSERT_TRUE(DrainPostedEvents());
    // The two held readings and the reload's six; the four queued before it never.
    EXPECT_EQ(reads.load(), 8);
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"}) {
        EXPECT_EQ(State(folder.Path(name)), "FAIL") << name;
    }
}

// A reading of the old bytes held up past a newer reading of the same run
// (a slow disk, a busy worker) never lands after it.
TEST_F(Following, ASlowReadingOfOldBytesNeverLandsAfterANewerOne) {
    const std::string run = folder.Path("run.txt");
    runstest::Write(run, kPassing);
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    bool open = false;
    bool first = true;
    afterRead = [&](const std::string&) {
        std::unique_lock lock(mutex);
        if (std::exchange(first, false)) {
            holding = true;
            released.wait(lock, [&] { return open; });
            holding = false;
        }
    };
    Open({folder.Path()});
    ASSERT_EVENTUALLY(([&] { std::lock_guard lock(mutex); return holding; }()));
    runstest::Write(run, kFailing);
    ASSERT_EVENTUALLY_EQ(State(run), "FAIL");  // the other worker's reading
    {
        std::lock_guard lock(mutex);
        open = true;
    }
    released.notify_all();
    ASSERT_EVENTUALLY(!window->Loading() && ([&] { std::lock_guard lock(mutex); return !holding; }()));
    ASSERT_TRUE(DrainPostedEvents());
    EXPECT_EQ(State(run), "FAIL");
    EXPECT_EQ(Cell(run, runs::kPeak1), "262");
}

// What cannot be read is a row of its own with the reason, as the
// companion names it; a folder whose name is not UTF-8 is read by its bytes.
TEST_F(Following, WhatCannotBeReadIsNamedWithItsReason) {
    runstest::Write(folder.Path("runs/run.txt"), kPassing);
    const std::string fifo = folder.Path("probe.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(folder.Path("runs/pipe").c_str(), 0600), 0);
    const std::string bytes = folder.Path("Linie-\xC4\xE9\xFF");  // Latin-1, not UTF-8
    runstest::Write(bytes + "/run.txt", kPassing);
    Open({folder.Path("missing.txt"), fifo, folder.Path("runs"), bytes});
    EXPECT_EVENTUALLY_EQ(Files(), (std::vector<std::string>{bytes + "/run.txt", folder.Path("missing.txt"), fifo,
                                                            folder.Path("runs/run.txt")}));
    EXPECT_EQ(State(folder.Path("missing.txt")), "unreadable: File not found");
    EXPECT_EQ(State(fifo), "unreadable: File access denied");
    EXPECT_EQ(State(bytes + "/run.txt"), "PASS");
    // Followed by its bytes too (no watcher can be given its name).
    runstest::Write(bytes + "/new.txt", kFailing);
    EXPECT_EVENTUALLY_EQ(State(bytes + "/new.txt"), "FAIL");
    // A missing argument that appears is read.
    runstest::Write(folder.Path("missing.txt"), kPassing);
    EXPECT_EVENTUALLY_EQ(State(folder.Path("missing.txt")), "PASS");
}

// Rights count only for a user without privileges: as root the case is
// skipped, and CTest runs it again as such a user.
TEST_F(Following, WhatTheUserMayNotReadIsNamedAsAnUnprivilegedUser) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads everything; CTest runs this case again as an unprivileged user";
    }
    runstest::Write(folder.Path("open/run.txt"), kPassing);
    runstest::Write(folder.Path("open/private.txt"), kPassing);
    runstest::Write(folder.Path("closed/run.txt"), kPassing);
    fs::permissions(folder.Path("open/private.txt"), fs::perms::none);
    fs::permissions(folder.Path("closed"), fs::perms::none);
    Open({folder.Path()});
    EXPECT_EVENTUALLY_EQ(Files(), (std::vector<std::string>{folder.Path("closed"), folder.Path("open/private.txt"),
                                                            folder.Path("open/run.txt")}));
    EXPECT_EQ(State(folder.Path("open/run.txt")), "PASS");
    EXPECT_EQ(State(folder.Path("open/private.txt")), "unreadable: File access denied");
    EXPECT_EQ(State(folder.Path("closed")), "unreadable: File access denied");
    // Once readable, each is read.
    fs::permissions(folder.Path("closed"), fs::perms::owner_all);
    fs::permissions(folder.Path("open/private.txt"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EVENTUALLY_EQ(Files(), (std::vector<std::string>{folder.Path("closed/run.txt"),
                                                            folder.Path("open/private.txt"),
                                                            folder.Path("open/run.txt")}));
    EXPECT_EVENTUALLY_EQ(State(folder.Path("open/private.txt")), "PASS");
}

// One row per file, however often and under whichever names it is given.
TEST_F(Following, AFileGivenUnderSeveralNamesIsOneRow) {
    runstest::Write(folder.Path("s4/gold.txt"), kPassing);
    runstest::Write(folder.Path("s4/b.txt"), kPassing);
    runstest::Write(folder.Path("s4/line/c.txt"), kFailing);
    fs::create_directory_symlink(folder.Path("s4"), folder.Path("link"));
    const std::vector<std::string> all{folder.Path("s4/b.txt"), folder.Path("s4/gold.txt"),
                                       folder.Path("s4/line/c.txt")};
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> files;
    };
    for (const Case& c :
         {Case{{folder.Path("s4"), folder.Path("s4/."), folder.Path("s4/gold.txt")}, all},
          Case{{folder.Path("s4/gold.txt"), folder.Path("s4")}, all},
          Case{{folder.Path("s4/gold.txt"), folder.Path("s4/./gold.txt"), folder.Path("link/gold.txt")},
               {folder.Path("s4/gold.txt")}},
          Case{{folder.Path("link"), folder.Path("s4")},
               {folder.Path("link/b.txt"), folder.Path("link/gold.txt"), folder.Path("link/line/c.txt")}}}) {
        SCOPED_TRACE(c.arguments.front() + " and " + std::to_string(c.arguments.size() - 1) + " more");
        Open(c.arguments);
        ASSERT_EVENTUALLY(!window->Loading() && window->Model()->rowCount() >= static_cast<int>(c.files.size()));
        ASSERT_TRUE(DrainPostedEvents());
        EXPECT_EQ(Files(), c.files);
        window->RefreshTrend();
        EXPECT_EQ(window->TrendFiles().size(), c.files.size());
    }
}

// --help and --version without a display: QT_QPA_PLATFORM, DISPLAY and
// WAYLAND_DISPLAY unset, as over ssh without X forwarding.
TEST(RunsProgram, HelpAndVersionNeedNoDisplay) {
    struct Case {
        QStringList arguments;
        const char* output;
    };
    for (const Case& c : {Case{{"--help"}, "Usage: "}, Case{{"-h", "some-folder"}, "--check <WINDOW>"},
                          Case{{"--version"}, "korvalen-runs " KORVALEN_VERSION "\n"}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment.remove(QString::fromLatin1(name));
        }
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KORVALEN_RUNS_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(kWaitDeadlineMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_TRUE(program.readAllStandardOutput().contains(c.output));
    }
}

// A window file's name reaches the browser byte for byte, also where it is
// not UTF-8: its content's fault is named, not "File not found".
TEST(RunsProgram, NamesThatAreNotUtf8ReachTheBrowserAsTheirBytes) {
    runstest::TempFolder folder;
    const std::string window = folder.Path("Linie-\xC4\xFF.json");
    runstest::Write(window, "{\"name\": ");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // QProcess hands its arguments on as UTF-8: the bytes go through a shell.
    program.setWorkingDirectory(QString::fromStdString(folder.Path()));
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --check \"$(printf 'Linie-\\304\\377.json')\""),
                   QStringLiteral(KORVALEN_RUNS_PROGRAM)});
    ASSERT_TRUE(program.waitForFinished(kWaitDeadlineMs));
    const std::string err = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 2) << err;
    EXPECT_NE(err.find("not JSON"), std::string::npos) << err;
}

}  // namespace
