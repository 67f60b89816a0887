// The record of every run on the window (--record DIR), against the
// simulated recorder with ticks driven by the test: what stands on disk
// during and after a run, that it opens in the station and is what Save
// writes, a folder that cannot be written, and no record without it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/main_window.h"
#include "app/run_recording.h"
#include "app/sim_comm.h"
#include "app/tests/record_checks.h"
#include "qttestsupport/wait_until.h"

using namespace station;
using namespace qttestsupport;

namespace {

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot); }

struct RecordedRun : ::testing::Test {
    QTemporaryDir dir;
    SimComm comm;
    QStringList errors;
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::unique_ptr<MainWindow> window;

    QString Folder() const { return dir.filePath(QStringLiteral("runs")); }

    void Make(const std::optional<QString>& recordInto) {
        window = std::make_unique<MainWindow>(
            comm, ModalBoxes{[this](const QString& m) { errors << m; }, [](const QString&) {},
                             [this](QWidget*) { return openAnswer; }, [this](QWidget*) { return saveAnswer; }});
        window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        if (recordInto) {
            window->RecordRunsInto(*recordInto);
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    const core::RecorderState& St() const { return window->State(); }

    void Run() {
        QTest::keyClick(window.get(), Qt::Key_F5);
        // A run before this one had "Running..." already: the new run has begun from reading 0.
        ASSERT_EVENTUALLY(window->StatusText() == QStringLiteral("Running...") && St().ReadingIndex == 0);
    }

    // Ticks until the run has drawn the count (reading 1 is stored, not drawn).
    // Call through ASSERT_NO_FATAL_FAILURE: a tick that draws nothing ends the test.
    void DrawUpTo(int plotted) {
        if (St().ReadingIndex == 0) {
            window->FirePollTick();
            ASSERT_EVENTUALLY(St().ReadingIndex == 1 && St().LastGood1 != 0);
        }
        while (St().PlottedCount < plotted) {
            const int next = St().PlottedCount + 1;
            window->FirePollTick();
            ASSERT_EVENTUALLY_EQ(St().PlottedCount, next);
        }
    }

    QString Indicator() const {
        const auto* label = window->findChild<QLabel*>(QStringLiteral("RecordIndicator"));
        return label == nullptr ? QString() : label->text();
    }
};

TEST_F(RecordedRun, HoldsEveryTenthReadingThenTheWholeRunWhichOpensAndIsWhatSaveWrites) {
    ASSERT_NO_FATAL_FAILURE(Make(Folder()));
    EXPECT_EQ(Indicator(), QStringLiteral("Record: ") + Folder());
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NO_FATAL_FAILURE(DrawUpTo(25));
    const QStringList files = FilesIn(Folder());
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.txt$"))
                    .match(files.front())
                    .hasMatch())
        << files.front().toStdString();
    const QString path = QDir(Folder()).filePath(files.front());
    EXPECT_EVENTUALLY_EQ(CountOnDisk(path), 20);
    // Readings 21 to 25 are drawn but not yet due: once every handler they
    // set off has run, the file still holds 20.
    ASSERT_TRUE(DrainPostedEvents());
    EXPECT_EQ(CountOnDisk(path), 20);
    EXPECT_EQ(Indicator(), QStringLiteral("Record: ") + files.front());
    EXPECT_EQ(window->StatusText(), QStringLiteral("Running..."));  // the bar's own text is untouched

    QTest::keyClick(window.get(), Qt::Key_F9);  // Stop, acknowledged
    EXPECT_EVENTUALLY_EQ(window->StatusText(), QStringLiteral("Stop"));
    EXPECT_EVENTUALLY_EQ(CountOnDisk(path), 25);

    saveAnswer = dir.filePath(QStringLiteral("saved.txt"));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QFile recorded(path);
    QFile saved(*saveAnswer);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(recorded.readAll(), saved.readAll());

    // Open of the record in the station. Open is also the end of the run
    // for the record: the opened file never reaches it.
    openAnswer = path;
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("25 S"));
    EXPECT_EQ(FilesIn(Folder()).size(), 1);
}

TEST_F(RecordedRun, ClosingTheWindowWritesTheRest) {
    ASSERT_NO_FATAL_FAILURE(Make(Folder()));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NO_FATAL_FAILURE(DrawUpTo(13));
    const QString path = QDir(Folder()).filePath(FilesIn(Folder()).value(0));
    EXPECT_EVENTUALLY_EQ(CountOnDisk(path), 10);
    window->close();
    EXPECT_EQ(CountOnDisk(path), 13);
}

TEST_F(RecordedRun, TheNextRunTakesAFileOfItsOwnAndTheFirstKeepsItsReadings) {
    ASSERT_NO_FATAL_FAILURE(Make(Folder()));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NO_FATAL_FAILURE(DrawUpTo(4));
    ASSERT_NO_FATAL_FAILURE(Run());  // the first run's four readings go to disk before Run clears them
    ASSERT_NO_FATAL_FAILURE(DrawUpTo(2));
    ASSERT_EVENTUALLY_EQ(FilesIn(Folder()).size(), 2);
    std::vector<int> counts;
    for (const QString& name : FilesIn(Folder())) {
        counts.push_back(CountOnDisk(QDir(Folder()).filePath(name)));
    }
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{1, 4}));
}

// The chart shows a reading before its write: at the paint that shows
// reading 10 the file still holds reading 1 only.
TEST_F(RecordedRun, TheReadingIsOnTheScreenBeforeItIsWritten) {
    ASSERT_NO_FATAL_FAILURE(Make(Folder()));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NO_FATAL_FAILURE(DrawUpTo(1));
    ASSERT_EVENTUALLY_EQ(FilesIn(Folder()).size(), 1);
    const QString path = QDir(Folder()).filePath(FilesIn(Folder()).front());
    ASSERT_EVENTUALLY_EQ(CountOnDisk(path), 1);

    struct PaintWatch : QObject {
        MainWindow* window{};
        QString path;
        std::vector<std::pair<int, int>> seen;  // readings drawn, readings on disk
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                seen.emplace_back(window->State().PlottedCount, CountOnDisk(path));
            }
            return QObject::eventFilter(watched, event);
        }
    } watch;
    watch.window = window.get();
    watch.path = path;
    window->findChild<QWidget*>(QStringLiteral("Image1"))->installEventFilter(&watch);
    ASSERT_NO_FATAL_FAILURE(DrawUpTo(10));
    EXPECT_EVENTUALLY_EQ(CountOnDisk(path), 10);
    const auto tenth = std::find_if(watch.seen.begin(), watch.seen.end(), [](auto p) { return p.first == 10; });
    ASSERT_NE(tenth, watch.seen.end());
    EXPECT_EQ(tenth->second, 1);
}

// Standard error, caught in a file while the fixture lives.
class CaughtStderr {
public:
    explicit CaughtStderr(const QString& path) : path_(path) {
        std::fflush(stderr);
        saved_ = dup(2);
        std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
        dup2(fileno(file), 2);
        std::fclose(file);
    }
    ~CaughtStderr() { Restore(); }
    QString Text() {
        Restore();
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    void Restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
    }
    QString path_;
    int saved_{-1};
};

TEST_F(RecordedRun, AFolderThatCannotBeMadeKeepsTheRunGoingAndSaysSoOnce) {
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = blocker + QStringLiteral("/runs");
    CaughtStderr err(dir.filePath(QStringLiteral("stderr.txt")));
    ASSERT_NO_FATAL_FAILURE(Make(folder));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NO_FATAL_FAILURE(DrawUpTo(20));  // writes at 1, 10 and 20 all fail
    EXPECT_EVENTUALLY_EQ(Indicator(), QStringLiteral("Not recorded: Invalid filename"));
    EXPECT_EQ(St().PlottedCount, 20);
    EXPECT_EQ(window->StatusText(), QStringLiteral("Running..."));
    EXPECT_TRUE(errors.isEmpty());  // no error box
    const QString told = err.Text();
    EXPECT_EQ(told.count(QStringLiteral("run not recorded in ")), 1) << told.toStdString();
    EXPECT_TRUE(told.contains(folder + QStringLiteral(": Invalid filename"))) << told.toStdString();
}

TEST_F(RecordedRun, WithoutTheOptionNothingIsWrittenAndTheBarIsAsItWas) {
    {
        // The working folder is the test's own while the window runs, and
        // the process's again afterwards, however the block ends.
        struct WorkingFolder {
            QString before = QDir::currentPath();
            ~WorkingFolder() { QDir::setCurrent(before); }
        } restore;
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        ASSERT_NO_FATAL_FAILURE(Make(std::nullopt));
        ASSERT_NO_FATAL_FAILURE(Run());
        ASSERT_NO_FATAL_FAILURE(DrawUpTo(12));
        window->close();
    }
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("RecordIndicator")), nullptr);
    EXPECT_EQ(window->Recording(), nullptr);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
