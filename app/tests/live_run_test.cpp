// A live run: the window against the simulated recorder, from Run through
// the parameter read-back to plotted readings, ticks driven by the test.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/sim_comm.h"
#include "app/tests/image_checks.h"
#include "app/tests/modal_watcher.h"
#include "app/tests/paint_counter.h"
#include "qttestsupport/wait_until.h"

using namespace station;
using namespace qttestsupport;

namespace {

// A live run against the simulated recorder, ticks driven by the test.
TEST(LiveRun, RunReadBackAndReadingsReachLabelsAndChart) {
    SimComm comm;
    QStringList errors;
    MainWindow window(comm, ModalBoxes{[&errors](const QString& m) { errors << m; }, [](const QString&) {}});
    window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const core::RecorderState& st = window.State();

    QTest::keyClick(&window, Qt::Key_F5);
    ASSERT_EVENTUALLY_EQ(window.StatusText(), QStringLiteral("Running..."));
    const sim::Recorder& recorder = comm.recorder();
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Edit29"))->text(), QString::number(recorder.temp1));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Edit31"))->text(), QString::number(recorder.temp2));
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("Label3"))->text().isEmpty());
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("Label6"))->text().isEmpty());

    ASSERT_TRUE(DrainPostedEvents());  // the paints of the run's start are done
    PaintCounter chartPaints(window.findChild<QWidget*>(QStringLiteral("Image1")));
    window.FirePollTick();  // the first reading is stored, not drawn
    ASSERT_EVENTUALLY_EQ(st.ReadingIndex, 1);
    ASSERT_EVENTUALLY_EQ(st.LastCommand, std::uint8_t{36});
    // Its checksum taken: the recorder's first reading becomes the last good one.
    ASSERT_EVENTUALLY(st.LastGood1 != 0);
    ASSERT_TRUE(DrainPostedEvents());
    EXPECT_EQ(chartPaints.paints, 0);  // a tick and five answers that draw nothing
    for (int reading = 2; reading <= 6; ++reading) {
        window.FirePollTick();
        ASSERT_EVENTUALLY_EQ(st.PlottedCount, reading - 1);
    }
    // One paint per drawn reading: only the answer that completes a pair
    // changes the chart's image. Each answer came as an event of its own.
    EXPECT_EVENTUALLY_EQ(chartPaints.paints, 5);
    ASSERT_TRUE(DrainPostedEvents());
    EXPECT_EQ(chartPaints.paints, 5);
    // While the About box is open, readings go on.
    ModalWatcher watcher([&window, &st] {
        window.FirePollTick();
        ASSERT_EVENTUALLY_EQ(st.PlottedCount, 6);
    });
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(watcher.count(), 1);
    EXPECT_EQ(st.PlottedCount, 6);
    EXPECT_TRUE(errors.isEmpty());

    const int ch1 = st.Channel1[7];
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label7"))->text(),
              QString::fromUtf8("Temp:  %1 ℃").arg(ch1));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QString::fromUtf8("%1 ℃").arg(st.PeakTemp));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("6 S"));
    EXPECT_TRUE(HasColor(window.ChartImage(), qRgb(255, 0, 255)));
    // The chart view shows what was drawn.
    ASSERT_TRUE(DrainPostedEvents());
    EXPECT_TRUE(HasColor(window.findChild<QWidget*>(QStringLiteral("Image1"))->grab().toImage(), qRgb(255, 0, 255)));
}

}  // namespace
