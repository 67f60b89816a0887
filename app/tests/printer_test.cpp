// Printing through the Qt printer into a PDF file: the texts read back
// with pdftotext, the page rendered back with pdftoppm.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/printer_canvas.h"
#include "app/tests/pdf_checks.h"
#include "print/printed_profile.h"
#include "state/errors.h"
#include "testsupport/fakes.h"

using namespace station;

namespace {

// Channel 1 at 200 degrees for readings 1 to 400, then 100 degrees.
core::RecorderState Profile() {
    core::RecorderState st;
    st.ProfileLength = 600;
    for (int n = 1; n <= 1000; ++n) {
        st.Channel1[static_cast<std::size_t>(n)] = n <= 400 ? 200 : 100;
        st.Channel2[static_cast<std::size_t>(n)] = 30;  // never printed
    }
    return st;
}

struct PrintToPdf : ::testing::Test {
    QTemporaryDir dir;
    QtPrinter printer;
    testsupport::FakePause pause;

    QString Print(const core::RecorderState& st, const QString& name) {
        const QString file = dir.filePath(name);
        PdfDialog dialog(printer.Device(), file);
        core::PrintCommand(st, dialog, printer, pause);
        return file;
    }
    // The grid and the curve, and the labels around them.
    QImage Chart(const QString& pdf) { return RenderDeviceArea(pdf, printer.Device(), QRect(0, 0, 8000, 2900)); }
};

// The words of a text on the page, left to right.
std::vector<PdfWord> WordsReading(const std::vector<PdfWord>& words, const QString& text) {
    std::vector<PdfWord> found;
    std::copy_if(words.begin(), words.end(), std::back_inserter(found),
                 [&](const PdfWord& word) { return word.Text == text; });
    std::sort(found.begin(), found.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.Box.left() < b.Box.left(); });
    return found;
}

// A PDF file gets the page the layout was made for, 360 device units an
// inch: the grid 3450 units (690 pt) wide and 1120 units (224 pt) high, on
// most of the sheet, and each time label a word of its own at its grid line.
// (At 1200 dpi the chart was 207 x 67 pt and the labels ran together into
// one word.)
TEST_F(PrintToPdf, APdfFileGetsThePageTheLayoutWasMadeFor) {
    const QString pdf = Print(Profile(), QStringLiteral("profile.pdf"));
    const std::vector<PdfWord> words = PdfPageWords(pdf, 1);
    const double unit = 72.0 / qtshared::kPdfPageDpi;  // points
    const std::vector<PdfWord> first = WordsReading(words, QStringLiteral("0S"));
    ASSERT_EQ(first.size(), 1u) << PdfText(pdf).toStdString();
    for (int i = 1; i <= 50; ++i) {
        const std::vector<PdfWord> label = WordsReading(words, QString::number(10 * i) + QLatin1Char('S'));
        ASSERT_EQ(label.size(), 1u) << 10 * i << "S";
        EXPECT_NEAR(label[0].Box.left() - first[0].Box.left(), (core::GridLineX(i) - core::GridLineX(0)) * unit, 1.0)
            << 10 * i << "S";
    }
    const std::vector<PdfWord> top = WordsReading(words, QStringLiteral("300"));
    const std::vector<PdfWord> bottom = WordsReading(words, QStringLiteral("0"));
    ASSERT_EQ(top.size(), 2u);  // both sides
    ASSERT_EQ(bottom.size(), 2u);
    EXPECT_NEAR(bottom[0].Box.top() - top[0].Box.top(), 1120 * unit, 2.0);
    EXPECT_NEAR(top[1].Box.left() - top[0].Box.left(), (3855 - 340) * unit, 2.0);
}

TEST_F(PrintToPdf, OneLandscapePageWithTitleLabelsAndUnit) {
    const QString pdf = Print(Profile(), QStringLiteral("profile.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(printer.Device().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.Device().resolution(), qtshared::kPdfPageDpi);
    EXPECT_FALSE(printer.Printing());

    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("KORVALEN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("℃"))) << text.toStdString();
    for (const char* label : {"0S", "250S", "500S", "300", "225", "150", "75"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(label))) << label;
    }
    EXPECT_EQ(text.count(QStringLiteral("\f")), 1);  // one page
}

// A 500-reading profile: at 360 dpi the curve past reading 500, right of the
// grid, leaves the sheet near reading 540.
TEST_F(PrintToPdf, CurveAndGridWhereTheyShouldBe) {
    core::RecorderState st = Profile();
    st.ProfileLength = 500;
    const QImage page = Chart(Print(st, QStringLiteral("profile.pdf")));
    ASSERT_FALSE(page.isNull());
    const int high = 2620 - 747;  // 200 degrees
    const int low = 2620 - 374;   // 100 degrees
    for (int n : {5, 123, 205, 397}) {
        const core::PagePoint p = core::ProfilePoint(n, 200);
        ASSERT_EQ(p.y, high);
        EXPECT_LT(DarkestNear(page, p.x + 3, high, 2), 100) << n;
        EXPECT_GT(DarkestNear(page, p.x + 3, high - 12, 2), 200) << n;
        EXPECT_GT(DarkestNear(page, p.x + 3, high + 12, 2), 200) << n;
        EXPECT_GT(DarkestNear(page, p.x + 3, low, 2), 200) << n;
    }
    for (int n : {405, 450, 480, 499}) {
        const core::PagePoint p = core::ProfilePoint(n, 100);
        EXPECT_LT(DarkestNear(page, p.x + 3, low, 2), 100) << n;
        EXPECT_GT(DarkestNear(page, p.x + 3, high, 2), 200) << n;
    }
    // The curve ends at reading 500; the vertical grid lines end at 3851.
    EXPECT_GT(DarkestNear(page, core::ProfilePoint(520, 100).x, low, 2), 200);
    // Thin lines may land on the next pixel of the rendering.
    EXPECT_LT(DarkestNear(page, 400, 2000, 1), 100);
    EXPECT_LT(DarkestNear(page, 3851, 2000, 1), 100);
    EXPECT_LT(DarkestNear(page, 2000, 1500, 1), 100);
    EXPECT_LT(DarkestNear(page, 2000, 2620, 1), 100);
    EXPECT_GT(DarkestNear(page, 3900, 2000, 4), 200);  // nothing right of the grid but the curve
}

TEST_F(PrintToPdf, TwoPrintsInARowGiveTheSamePage) {
    const core::RecorderState st = Profile();
    const QImage first = Chart(Print(st, QStringLiteral("first.pdf")));
    const QImage second = Chart(Print(st, QStringLiteral("second.pdf")));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, second);
}

TEST_F(PrintToPdf, PrinterWithoutADrawingContextIsNotValid) {
    try {
        Print(Profile(), QStringLiteral("no/such/folder/profile.pdf"));
        FAIL() << "printed";
    } catch (const core::SystemError& e) {
        EXPECT_STREQ(e.what(), "Printer selected is not valid");
    }
    EXPECT_FALSE(printer.Printing());
    // The printer works again for the next command.
    EXPECT_TRUE(QFile::exists(Print(Profile(), QStringLiteral("after.pdf"))));
}

TEST_F(PrintToPdf, PrintingFromBeginToEndOfTheDocument) {
    printer.Device().setOutputFileName(dir.filePath(QStringLiteral("open.pdf")));
    EXPECT_TRUE(printer.HasDefaultPrinter());
    EXPECT_TRUE(printer.SetLandscape());
    ASSERT_NE(printer.BeginDoc(), nullptr);
    EXPECT_TRUE(printer.Printing());
    // A second Print confirmed meanwhile is refused, and the first completes.
    struct Confirm : core::PrintDialog {
        bool Execute() override { return true; }
    } dialog;
    try {
        core::PrintCommand(Profile(), dialog, printer, pause);
        FAIL() << "printed twice at once";
    } catch (const core::SystemError& e) {
        EXPECT_STREQ(e.what(), "Printing in progress");
    }
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("open.pdf"))));
}

}  // namespace
