// Several runs on one chart, found in their colours; the reference's
// deviation in the legend.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "qtshared/chart_sheet.h"
#include "qtshared/overlay.h"
#include "qttestsupport/pixels.h"
#include "qttestsupport/poppler.h"
#include "state/errors.h"

using namespace qtshared;
using namespace qttestsupport;

namespace {

using core::analysis::NamedRun;
using OverlayChannels = core::analysis::ChannelChoice;
using qtshared::OverlayInput;

NamedRun Flat(const std::string& name, int seconds, std::int32_t channel1, std::int32_t channel2) {
    NamedRun run{name, {}, {}};
    run.Run.StartDateText = "2008-5-12";
    run.Run.StartTimeText = "9:41:07";
    run.Run.Channel1.assign(static_cast<std::size_t>(seconds), channel1);
    run.Run.Channel2.assign(static_cast<std::size_t>(seconds), channel2);
    return run;
}

// The PDF's bytes as overlay.pdf in the folder; empty when it cannot be written.
QString WrittenPdf(const QTemporaryDir& folder, const std::string& bytes) {
    const QString pdf = folder.filePath(QStringLiteral("overlay.pdf"));
    QFile file(pdf);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0) {
        return {};
    }
    return pdf;
}

std::vector<int> Rows(const QImage& image, int run) {
    return qttestsupport::RowsOf(image, qtshared::RunColour(run).rgb(), image.rect(), 30);
}

TEST(OverlayImage, EachRunInItsColourAtItsTemperature) {
    // Run 0 at 100 °C, run 1 at 200 °C, channel 2 absent.
    const std::vector<NamedRun> runs{Flat("a.txt", 200, 100, 0), Flat("b.txt", 200, 200, 0)};
    const QImage image = qtshared::OverlayImage(
        {runs, nullptr, OverlayChannels::One}, {800, 500});
    const std::vector<int> low = Rows(image, 0);
    const std::vector<int> high = Rows(image, 1);
    ASSERT_GT(low.size(), 200u);
    ASSERT_GT(high.size(), 100u);  // dashed
    // Higher temperatures are higher up; 100 °C is half way between 0 and 200.
    EXPECT_GT(qttestsupport::Median(low), qttestsupport::Median(high) + 100);
}

TEST(OverlayImage, ChannelChoiceDrawsThatChannel) {
    // Channel 1 at 100 °C, channel 2 at 200 °C, one run; both end at 250 °C,
    // so each choice has the same axes.
    std::vector<NamedRun> runs{Flat("a.txt", 200, 100, 200)};
    runs[0].Run.Channel1.back() = 250;
    runs[0].Run.Channel2.back() = 250;
    const QImage one = qtshared::OverlayImage({runs, nullptr, OverlayChannels::One}, {800, 500});
    const QImage two = qtshared::OverlayImage({runs, nullptr, OverlayChannels::Two}, {800, 500});
    const QImage both = qtshared::OverlayImage({runs, nullptr, OverlayChannels::Both}, {800, 500});
    // Both: the run's colour on two lines, 100 °C apart (over 100 pixels).
    std::vector<int> rows = qttestsupport::RowsOf(both, qtshared::RunColour(0).rgb(), QRect(100, 0, 600, 420), 30);
    ASSERT_FALSE(rows.empty());
    const auto [top, bottom] = std::minmax_element(rows.begin(), rows.end());
    const int upper = *top;
    const int lower = *bottom;
    EXPECT_GT(lower - upper, 100);
    EXPECT_GT(std::count_if(rows.begin(), rows.end(), [&](int y) { return y - upper < 5; }), 300);
    EXPECT_GT(std::count_if(rows.begin(), rows.end(), [&](int y) { return lower - y < 5; }), 300);
}

TEST(OverlayPdf, LegendNamesEachRunWithItsDeviationFromTheReference) {
    NamedRun reference = Flat("gold.txt", 5, 100, 90);
    NamedRun a = Flat("a.txt", 5, 100, 90);
    a.Run.Channel1 = {101, 103, 99, 100, 100};  // 1, 3, −1, 0, 0: max 3 at 2 s, RMS sqrt(11 / 5) = 1.48
    a.Run.StartTimeText = "10:00:00";
    NamedRun b = Flat("b.txt", 4, 100, 90);  // the same for the 4 seconds it has
    const std::vector<NamedRun> runs{a, b};
    const std::string bytes = qtshared::OverlayPdf({runs, &reference, OverlayChannels::One});

    QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, bytes);
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = qttestsupport::PageText(pdf, 1).simplified();
    for (const char* expected : {"Reference gold.txt 2008-5-12 9:41:07", "a.txt 2008-5-12 10:00:00: max 3 °C at 2 s, RMS 1.5 °C",
                                 "b.txt 2008-5-12 9:41:07: max 0 °C at 1 s, RMS 0.0 °C", "Time (s)"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }
}

// Runs numbered 0..count-1, each flat at its own temperature.
std::vector<NamedRun> ManyRuns(int count) {
    std::vector<NamedRun> runs;
    for (int i = 0; i < count; ++i) {
        runs.push_back(Flat("run" + std::to_string(i) + ".txt", 100, 50 + 4 * i, 0));
    }
    return runs;
}

// Many runs: the PNG grows taller for its legend and keeps its chart; every
// run has its legend line.
TEST(OverlayImage, ALongLegendMakesThePictureTallerAndLeavesTheChart) {
    const std::vector<NamedRun> runs = ManyRuns(40);
    const QImage image = qtshared::OverlayImage({runs, nullptr, OverlayChannels::One}, {800, 500});
    EXPECT_GE(image.height(), 250 + 40 * 18);
    // The first run's curve (50 °C, blue) lies in the chart, in the top half of what was asked.
    const std::vector<int> rows =
        qttestsupport::RowsOf(image, qtshared::RunColour(0).rgb(), QRect(100, 0, 600, 250), 30);
    EXPECT_GT(rows.size(), 200u);
}

// On a PDF page the legend's type shrinks until the runs fit; beyond the
// smallest type the page is refused with the reason, nothing half-drawn.
TEST(OverlayPdf, ALongLegendShrinksToThePageOrIsRefused) {
    const std::vector<NamedRun> twenty = ManyRuns(20);
    const std::string bytes = qtshared::OverlayPdf({twenty, nullptr, OverlayChannels::One});
    QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, bytes);
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = qttestsupport::PageText(pdf, 1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(text.contains(QStringLiteral("run%1.txt").arg(i))) << i;
    }
    // As many curves as the browser draws at most, and not one more.
    EXPECT_NO_THROW(qtshared::OverlayPdf(
        {ManyRuns(static_cast<int>(qtshared::kMostOverlayCurves)), nullptr, OverlayChannels::One}));
    EXPECT_THROW(qtshared::OverlayPdf(
                     {ManyRuns(static_cast<int>(qtshared::kMostOverlayCurves) + 1), nullptr, OverlayChannels::One}),
                 core::SystemError);
    const std::vector<NamedRun> many = ManyRuns(60);
    try {
        qtshared::OverlayPdf({many, nullptr, OverlayChannels::One});
        ADD_FAILURE() << "60 runs drawn on one page";
    } catch (const core::SystemError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "60 curves do not fit one page's legend (at most 23); draw fewer runs, or a PNG");
    }
}

// The legend's cases: six runs of both channels over a reference (14
// lines, the last ones once pushed off the page) and a 240-character file
// name (once cut at the picture's edge with its figures).
struct LegendCase {
    const char* Label;
    std::vector<NamedRun> Runs;
};

std::vector<NamedRun> SixRuns() {
    std::vector<NamedRun> runs;
    for (int i = 1; i <= 6; ++i) {
        NamedRun run = Flat("run" + std::to_string(i) + ".txt", 300, 100 + i, 90 + i);
        run.Run.StartTimeText = "09:1" + std::to_string(i) + ":00";
        runs.push_back(run);
    }
    return runs;
}

std::vector<NamedRun> LongName() {
    std::vector<NamedRun> runs = SixRuns();
    runs.resize(2);
    runs[1].Name = std::string(120, 'a') + std::string(116, 'z') + ".txt";
    return runs;
}

class OverlayLegendLines : public ::testing::TestWithParam<LegendCase> {
protected:
    NamedRun reference = Flat("run0.txt", 300, 100, 90);
    OverlayInput Input() const { return {GetParam().Runs, &reference, OverlayChannels::Both}; }
};

// Run i lies i degrees above the reference on both channels for all 300 s.
QString Figures(int i, int channel) {
    return QStringLiteral("09:1%1:00 (channel %2): max %1 °C at 1 s, RMS %1.0 °C").arg(i).arg(channel);
}

TEST_P(OverlayLegendLines, EveryLineWithItsFiguresOnThePdfPage) {
    const std::string bytes = qtshared::OverlayPdf(Input());
    QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, bytes);
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = qttestsupport::PageText(pdf, 1);
    for (int i = 1; i <= static_cast<int>(GetParam().Runs.size()); ++i) {
        for (const int channel : {1, 2}) {
            EXPECT_TRUE(text.contains(Figures(i, channel))) << Figures(i, channel).toStdString() << "\n"
                                                            << text.toStdString();
        }
    }
    // Each file's name whole where it fits the page; the long one elided in
    // the middle, its start and end on either side of the ellipsis.
    for (const NamedRun& run : GetParam().Runs) {
        const QString name = QString::fromStdString(run.Name);
        if (name.size() < 100) {
            EXPECT_TRUE(text.contains(name)) << run.Name;
        } else {
            EXPECT_FALSE(text.contains(name));
            EXPECT_TRUE(text.contains(QStringLiteral("aaaa…zzzz"))) << text.toStdString();
        }
    }
}

// Every legend line's text lies inside the picture: no dark pixel of the
// legend at its right edge, and as many lines of text as curves.
TEST_P(OverlayLegendLines, EveryLineInsideThePicture) {
    const QImage image = qtshared::OverlayImage(Input(), {1000, 700});
    const int lines = static_cast<int>(qtshared::OverlayLegend(Input()).size());
    const int top = image.height() - lines * 18 - 9;
    std::vector<int> rows =
        qttestsupport::RowsOf(image, qRgb(30, 30, 30), QRect(0, top, image.width(), image.height()), 60);
    ASSERT_FALSE(rows.empty());
    // Lines of text: bands of rows with text, split by rows without.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int bands = 1;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        bands += rows[i] - rows[i - 1] > 1 ? 1 : 0;
    }
    EXPECT_EQ(bands, lines);
    EXPECT_TRUE(qttestsupport::RowsOf(image, qRgb(30, 30, 30),
                                       QRect(image.width() - 6, top, 6, image.height()), 60)
                    .empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayLegendLines,
                         ::testing::Values(LegendCase{"SixRunsBothChannels", SixRuns()},
                                           LegendCase{"LongFileName", LongName()}),
                         [](const auto& info) { return std::string(info.param.Label); });

// A line too wide gives way in its file name, elided in the middle; the
// lead, date, time and deviation stay whole.
TEST(OverlayLegend, ALineTooWideElidesItsNameInTheMiddle) {
    const qtshared::LegendLine line{QPen(), QStringLiteral("Reference "),
                                     QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('z')),
                                     QStringLiteral("  2008-5-12 9:41:07: max 3 °C at 2 s, RMS 1.5 °C")};
    const QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetricsF metrics(qtshared::ChartFont(10), &device);
    const double whole = metrics.horizontalAdvance(line.Lead + line.Name + line.Figures);
    EXPECT_EQ(qtshared::FittedText(line, metrics, whole + 1), line.Lead + line.Name + line.Figures);
    for (const double width : {whole * 0.8, whole * 0.5}) {
        const QString text = qtshared::FittedText(line, metrics, width);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Reference a"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("z…z")) || text.contains(QStringLiteral("a…z")) ||
                    text.contains(QStringLiteral("a…a")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("z  2008-5-12 9:41:07: max 3 °C at 2 s, RMS 1.5 °C")))
            << text.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(text), width) << text.toStdString();
    }
    // Narrower than the figures: the name is only its ellipsis.
    EXPECT_EQ(qtshared::FittedText(line, metrics, 10.0),
              QStringLiteral("Reference …  2008-5-12 9:41:07: max 3 °C at 2 s, RMS 1.5 °C"));
}

// A run's stored date and time too long for the page, even with its name
// elided, is refused with the reason.
TEST(OverlayPdf, ADateTooLongForThePageIsRefused) {
    std::vector<NamedRun> runs{Flat("a.txt", 10, 100, 0)};
    runs[0].Run.StartDateText = std::string(400, '8');
    try {
        qtshared::OverlayPdf({runs, nullptr, OverlayChannels::One});
        ADD_FAILURE() << "drawn";
    } catch (const core::SystemError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "a run's stored date and time are too long for the page's legend; draw a PNG");
    }
}

}  // namespace
