// The main window's Print command through its dialog, and the hover
// readout over the chart: tooltip, status text, tooltip switch.
#include <gtest/gtest.h>

#include <QFile>
#include <QHelpEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <memory>

#include "app/chart_view.h"
#include "app/main_window.h"
#include "app/tests/fake_comm.h"
#include "app/tests/pdf_checks.h"

using namespace station;

namespace {

// A shown window on a fake port whose print dialog picks a PDF file.
struct PrintRig {
    FakeComm comm;
    QTemporaryDir dir;
    QStringList errors;
    int dialogs = 0;
    bool confirm = true;
    QString file;
    // Declared last so that it is destroyed first, while the port and the members its box
    // callbacks reach through this are still there.
    std::unique_ptr<MainWindow> window;

    // The flag has to be on the port before the window is built, because a failed open is already
    // in errors when the constructor returns. The dialog callback reads file and confirm when it
    // is called, so a test may change both afterwards.
    explicit PrintRig(bool failOpen = false) : file(dir.filePath(QStringLiteral("page.pdf"))) {
        comm.failOpen = failOpen;
        ModalBoxes boxes;
        boxes.error = [this](const QString& m) { errors << m; };
        boxes.message = [](const QString&) {};
        boxes.printDialog = [this](QPrinter& printer) {
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return confirm;
        };
        window = std::make_unique<MainWindow>(comm, boxes);
        // Stopped so that no tick of this timer runs while a test handles events.
        window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ChartView* Chart() { return window->findChild<ChartView*>(QStringLiteral("Image1")); }
    void Hover(int x) { QTest::mouseMove(Chart(), QPoint(x, 100)); }
};

TEST(PrintCommand, ToolbarButtonPrintsTheProfileIntoTheChosenFile) {
    PrintRig rig;
    rig.window->State().ProfileLength = 2;
    rig.window->State().Channel1[1] = 25;
    rig.window->State().Channel1[2] = 300;
    const core::RecorderState before = rig.window->State();
    QTest::mouseClick(rig.window->findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    EXPECT_EQ(rig.dialogs, 1);
    EXPECT_TRUE(rig.errors.isEmpty()) << rig.errors.join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(rig.file));
    EXPECT_TRUE(PdfText(rig.file).contains(QStringLiteral("KORVALEN")));
    EXPECT_EQ(rig.window->State().XScale, before.XScale);
    EXPECT_EQ(rig.window->State().Channel1, before.Channel1);

    // Ctrl+P reaches the same command.
    QFile::remove(rig.file);
    QTest::keyClick(rig.window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(rig.dialogs, 2);
    // The first file was removed above, so this one can only come from the second print.
    EXPECT_TRUE(QFile::exists(rig.file));
}

TEST(PrintCommand, CancelledDialogPrintsNothingAndSaysNothing) {
    PrintRig rig;
    // The dialog callback still sets the PDF format and the file name before it returns false, so
    // a missing file shows that the answer was respected, not that the printer lacked a target.
    rig.confirm = false;
    QTest::keyClick(rig.window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(rig.dialogs, 1);
    EXPECT_FALSE(QFile::exists(rig.file));
    EXPECT_TRUE(rig.errors.isEmpty());
}

TEST(PrintCommand, UnwritableOutputShowsThePrinterError) {
    PrintRig rig;
    // This folder is not created, so the file cannot be opened although the dialog is confirmed.
    // The failure must arrive as one text in the error box.
    rig.file = rig.dir.filePath(QStringLiteral("missing/page.pdf"));
    QTest::keyClick(rig.window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(rig.errors, QStringList{QStringLiteral("Printer selected is not valid")});
}

TEST(HoverReadout, TooltipAndStatusTextFollowThePointer) {
    PrintRig rig;
    core::RecorderState& st = rig.window->State();
    st.ProfileLength = 300;
    st.Channel1[100] = 215;
    st.Channel1[3] = 40;
    rig.Hover(176);
    const QString hint = QString::fromUtf8("100S       Temp:215℃");
    EXPECT_EQ(rig.Chart()->toolTip(), hint);
    EXPECT_TRUE(rig.Chart()->ShowHint());
    EXPECT_EQ(rig.window->StatusText(), hint);
    rig.Hover(30);
    EXPECT_EQ(rig.window->StatusText(), QString::fromUtf8("3S       Temp:40℃"));

    // The event is sent by hand and handled before sendEvent returns, so the test need not wait
    // for the tooltip delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(30, 100), rig.Chart()->mapToGlobal(QPoint(30, 100)));
    QApplication::sendEvent(rig.Chart(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("3S       Temp:40℃"));
    // A shown tooltip follows the reading under the pointer.
    rig.Hover(176);
    EXPECT_EQ(QToolTip::text(), hint);
    // The tooltip belongs to the application and not to this window, so it is not left open for
    // the next test, which expects none.
    QToolTip::hideText();
}

// The profile length is left as the window set it up. The text for reading 0 is still stored as
// the tooltip, but ShowHint is false and the help event must then open nothing.
TEST(HoverReadout, WithoutAProfileNoTooltipButTheStatusTextStillFollows) {
    PrintRig rig;
    rig.window->State().Channel1[0] = 12;
    rig.Hover(20);
    EXPECT_FALSE(rig.Chart()->ShowHint());
    const QString hint = QString::fromUtf8("0S       Temp:12℃");
    EXPECT_EQ(rig.Chart()->toolTip(), hint);
    EXPECT_EQ(rig.window->StatusText(), hint);
    QHelpEvent help(QEvent::ToolTip, QPoint(20, 100), rig.Chart()->mapToGlobal(QPoint(20, 100)));
    QApplication::sendEvent(rig.Chart(), &help);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(HoverReadout, AfterAFailedStartUpTheHintChangesButNotTheStatusText) {
    PrintRig rig(true);
    ASSERT_EQ(rig.errors.size(), 1);
    rig.window->statusBar()->showMessage(QStringLiteral("fault"));
    rig.window->State().ChartPage = 500;  // the frame was never drawn
    rig.window->State().Channel1[100] = 215;
    rig.Hover(176);
    EXPECT_EQ(rig.Chart()->toolTip(), QString::fromUtf8("100S       Temp:215℃"));
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("fault"));
}

// The pointer is where the test above gets reading 100, but ChartPage is 0 here and not 500, so no
// text is made.
TEST(HoverReadout, BeforeTheFirstFrameTheHintStaysEmpty) {
    PrintRig rig(true);
    rig.Hover(176);
    EXPECT_EQ(rig.window->State().ChartPage, 0);
    EXPECT_EQ(rig.Chart()->toolTip(), QString());
}

// With the page at 1000 readings, x 776 falls on reading 1000 and x 790 lies beyond it. The second
// move must leave both texts alone.
TEST(HoverReadout, PastReadingThousandTheHintStaysAsItWas) {
    PrintRig rig;
    core::RecorderState& st = rig.window->State();
    st.ProfileLength = 900;
    st.ChartPage = 1000;
    st.Channel1[1000] = 180;
    rig.Hover(776);
    const QString hint = QString::fromUtf8("1000S       Temp:180℃");
    EXPECT_EQ(rig.Chart()->toolTip(), hint);
    rig.Hover(790);
    EXPECT_EQ(rig.Chart()->toolTip(), hint);
    EXPECT_EQ(rig.window->StatusText(), hint);
    EXPECT_TRUE(rig.errors.isEmpty());
}

}  // namespace
