/*
 * Turns a span of runs into one PDF, a page per run, and records where each page's chart and text
 * boxes ended up. The entry function at the end cuts the page into header, chart, table and
 * verdict rectangles and hands each to a drawing function that shares the one painter and sets the
 * pen and font it needs. Heights are worked out before anything is drawn, because the chart gets
 * what the table and the lines under it leave. That holds only while measuring and drawing build
 * the same rows: both number their notes through TableNotes, and both take the lines under the
 * table from FigureLines.
 */
#include "qtshared/profile_report.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "qtshared/chart_sheet.h"
#include "qtshared/pdf_pages.h"
#include "qtshared/statistic_text.h"
#include "qtshared/window_bands.h"
#include "reference/run_figures.h"

namespace qtshared {

namespace {

using core::analysis::NamedRun;
using core::analysis::Profile;
using core::analysis::RunSummary;
using core::analysis::StatisticLine;

// The page's parts, in points.
constexpr double kHeaderHeight = 62.0;
// The most and the least the chart may take; between them its height follows from what the table
// and the figures need.
constexpr double kChartHeight = 285.0;
constexpr double kMinChartHeight = 150.0;
constexpr double kGap = 8.0;
constexpr double kVerdictWidth = 190.0;
constexpr double kRowHeight = 13.0;
constexpr double kSecondsStep = 50.0;

const QColor kSoakFill(205, 235, 205);
const QColor kPeakFill(250, 212, 205);
const QColor kLiquidusColour(170, 0, 0);
const QColor kPassColour(0, 120, 40);
const QColor kFailColour(190, 0, 0);

// No ligatures, so a PDF reader finds "difference" as typed.
QFont Font(double points, bool bold = false) {
    QFont font = PictureFont();
    // The fractional setter matters: the table's type is 9.5 points, which the whole-number
    // setPointSize cannot hold.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The station's names of its six parameters, in the reader's language.
QString Parameters(const Profile& run) {
    // The names are only marked for translation where they are listed and are looked up here, at
    // each call. The context "Pictures" must be the same in both places, or the lookup misses and
    // the untranslated name is shown.
    const auto pair = [](const char* name, int value, const char* unit) {
        return Text(Texts().Parameter(QCoreApplication::translate("Pictures", name).toStdString(), value, unit));
    };
    return QStringList{pair(QT_TRANSLATE_NOOP("Pictures", "Temp1"), run.Temp1, "°C"),
                       pair(QT_TRANSLATE_NOOP("Pictures", "Time1"), run.Time1, "s"),
                       pair(QT_TRANSLATE_NOOP("Pictures", "Temp2"), run.Temp2, "°C"),
                       pair(QT_TRANSLATE_NOOP("Pictures", "Time2"), run.Time2, "s"),
                       pair(QT_TRANSLATE_NOOP("Pictures", "Temp3"), run.Temp3, "°C"),
                       pair(QT_TRANSLATE_NOOP("Pictures", "Time3"), run.Time3, "s")}
        .join(QStringLiteral("    "));
}

void DrawHeader(QPainter& painter, const QRectF& area, const NamedRun& report) {
    painter.setPen(Qt::black);
    painter.setFont(Font(15, true));
    const QFontMetricsF big(painter.font());
    const QString date = Text(report.Run.StartDateText) + QStringLiteral("  ") + Text(report.Run.StartTimeText);
    painter.setFont(Font(11));
    // A stored date and time of another station's locale may be long: they
    // take at most half the width, the file name the rest.
    const QFontMetricsF small(painter.font());
    // For example, in an area 700 wide a date of 120 takes 120, while one of 500 is held to 350
    // and elided.
    const double dateWidth = std::min(small.horizontalAdvance(date), area.width() / 2);
    painter.drawText(QRectF(area.right() - dateWidth, area.top(), dateWidth, big.height()),
                     Qt::AlignRight | Qt::AlignBottom, small.elidedText(date, Qt::ElideRight, dateWidth));
    // Back to the type that `big` was measured in, since the date was drawn in the smaller one.
    // Both boxes have the height of the large type and align at the bottom, so name and date stand
    // at the foot of the same strip.
    painter.setFont(Font(15, true));
    // The box ends one gap before the date and the text is elided another gap shorter. Eliding in
    // the middle keeps the start and the end of the name readable.
    painter.drawText(QRectF(area.left(), area.top(), area.width() - dateWidth - kGap, big.height()),
                     Qt::AlignLeft | Qt::AlignBottom,
                     big.elidedText(Text(report.Name), Qt::ElideMiddle, area.width() - dateWidth - 2 * kGap));
    painter.setFont(Font(10));
    // From here text is placed by its baseline, not in a box. The window line's baseline lies 28
    // points below the title's height, and both must stay within kHeaderHeight, where the chart
    // begins.
    double y = area.top() + big.height() + 4;
    painter.drawText(QPointF(area.left(), y + 10), Parameters(report.Run));
    const auto& window = report.Summary.Window;
    if (window) {
        painter.drawText(QPointF(area.left(), y + 24),
                         Text(Texts().ReportWindow(window->Name, window->Settings.Liquidus,
                                                   core::analysis::SoakBandOf(window->Settings))));
    }
}

// Fills a chart sheet of the area's size, axes first, then bands, liquidus line and curves, and
// renders it into the area. The axes are read back for the returned ranges, so these are the
// ranges really drawn, not the ones asked for.
ReportChartPlace DrawChart(QPainter& painter, const QRectF& area, const NamedRun& report) {
    const Profile& run = report.Run;
    const std::size_t count = core::analysis::ReadingCount(run);
    const auto channel1 = core::analysis::ChannelReadings(run, 1);
    const auto channel2 = core::analysis::ChannelReadings(run, 2);

    // Starting both at zero keeps 0 °C in the range: readings from 25 to 240 give 0 to 240, and a
    // reading of -3 lowers the start to -3. A run without readings leaves 0 to 0.
    double low = 0.0;
    double high = 0.0;
    for (const auto channel : {channel1, channel2}) {
        if (!channel.empty()) {
            const auto [min, max] = std::minmax_element(channel.begin(), channel.end());
            low = std::min(low, static_cast<double>(*min));
            high = std::max(high, static_cast<double>(*max));
        }
    }
    const auto& window = report.Summary.Window;
    const core::analysis::Range* peakWindow =
        window ? core::analysis::LimitsOf(*window, core::analysis::Statistic::Peak) : nullptr;
    const ChartBands marks = window ? BandsOf(*window) : ChartBands{};
    // The zeros stand in for missing marks and are read only where a window is set.
    const double liquidus = marks.Liquidus.value_or(0.0);
    const double soakLow = marks.SoakLow.value_or(0.0);
    const double soakHigh = marks.SoakHigh.value_or(0.0);
    // The window's marks go to the temperature axis along with the readings' range; marks without
    // a value are left out, so no false zero gets in.
    std::vector<double> limits;
    for (const std::optional<double>& mark :
         {marks.Liquidus, marks.SoakLow, marks.SoakHigh, marks.PeakLow, marks.PeakHigh}) {
        if (mark) {
            limits.push_back(*mark);
        }
    }

    ChartSheet sheet(area.size());
    const core::analysis::RunTexts& texts = Texts();
    QValueAxis* time = sheet.AddStepAxis(Qt::AlignBottom, Text(texts.Word(core::analysis::RunWord::TimeAxis)), 0.0,
                                         static_cast<double>(count), kSecondsStep);
    QValueAxis* temperature = sheet.AddTemperatureAxis(
        Qt::AlignLeft, Text(texts.Word(core::analysis::RunWord::TemperatureAxis)), low, high, limits);
    // The axis's own end rather than the reading count, so the bands and the liquidus line reach
    // the plot's right edge even where the axis runs past the last reading.
    const double end = time->max();
    if (window) {
        // The wider band beneath: a peak window that spans the soak band
        // leaves it in sight.
        const auto soak = [&] {
            sheet.Add(Band(soakLow, soakHigh, 0.0, end, kSoakFill,
                           Text(texts.SoakBand(core::analysis::SoakBandOf(window->Settings)))));
        };
        // A soak band of 150 to 200 is 50 wide: a peak window of 230 to 250 is narrower, so soak
        // goes in first; one of 140 to 250 is 110 wide and goes beneath. At equal widths soak goes
        // first.
        const bool peakBeneath = peakWindow != nullptr && peakWindow->High - peakWindow->Low > soakHigh - soakLow;
        if (!peakBeneath) {
            soak();
        }
        if (peakWindow != nullptr) {
            sheet.Add(
                Band(peakWindow->Low, peakWindow->High, 0.0, end, kPeakFill, Text(texts.PeakWindow(*peakWindow))));
        }
        if (peakBeneath) {
            soak();
        }
        // Added after both bands, so neither fill covers it.
        sheet.Add(Level(liquidus, 0.0, end, QPen(kLiquidusColour, 1.2, Qt::DashLine),
                        Text(texts.LiquidusLine(window->Settings.Liquidus))));
    }
    sheet.Add(ReadingsSeries(channel1, Text(texts.ChartChannel(1)), RunPen(0, 1.6)));
    // Without this check a run with one probe would get a legend entry for a curve it does not
    // have.
    if (!channel2.empty()) {
        sheet.Add(ReadingsSeries(channel2, Text(texts.ChartChannel(2)), RunPen(1, 1.6)));
    }
    sheet.Chart().legend()->setAlignment(Qt::AlignTop);
    // The sheet gives its plot area from its own corner; the shift turns it into page coordinates.
    // It is taken after the series and the legend are in place, since these change the room left
    // for the plot.
    const QRectF plot = sheet.PlotArea().translated(area.topLeft());
    sheet.Render(painter, area);
    // The empty last member is the list of text boxes, which the caller fills from the table and
    // the verdict.
    return {plot, time->min(), time->max(), temperature->min(), temperature->max(), {}};
}

// A statistic without a value shows "n/a (k)" in the table; note k below
// the table says why, once for every line with the same reason.
struct TableNotes {
    // Reason k - 1 belongs to note k, in the order the reasons first came up.
    std::vector<std::string> Reasons;

    // Returns the text for the value cell and, for a line without a value, records its reason.
    // Numbers depend on the order of calls: reasons A, B, A give notes 1, 2, 1.
    QString ValueOf(const StatisticLine& line) {
        if (line.Value) {
            return ValueText(line);
        }
        auto found = std::find(Reasons.begin(), Reasons.end(), line.Why);
        if (found == Reasons.end()) {
            // The iterator must be taken from insert, because growing the vector can invalidate
            // the old one.
            found = Reasons.insert(Reasons.end(), line.Why);
        }
        return Text(Texts().NoValue(static_cast<std::size_t>(found - Reasons.begin()) + 1));
    }
};

// Runs through the lines only to collect their reasons and drops the cell texts. It takes the
// lines in the same order as DrawTable, so the count of notes is the one later drawn.
TableNotes NotesOf(const RunSummary& summary) {
    TableNotes notes;
    for (const StatisticLine& line : summary.Lines) {
        notes.ValueOf(line);
    }
    return notes;
}

// The height the table of a run takes: the headings, a row per statistic and
// a row per note.
double TableHeight(const RunSummary& summary) {
    // Ten statistics and two notes make 13 rows, so 13 × 13 + 8 = 177 points. The last baseline
    // then lies at 10 + 12 × 13 = 166, which leaves room for descenders.
    const std::size_t rows = 1 + summary.Lines.size() + NotesOf(summary).Reasons.size();
    return static_cast<double>(rows) * kRowHeight + kGap;
}

// Where each column of the table starts, in points from its left; the last
// one ends at the table's right.
constexpr std::array<double, 6> kColumns{0, 150, 215, 330, 445, 525};
// Counted into a column's width when texts are measured and taken off again when they are drawn,
// so neighbouring texts do not touch.
constexpr double kColumnGap = 4.0;

// The columns' widths (each with the gap after it): the default ones while
// every text fits them; else the columns whose texts need more take it from
// those with room to spare (a German heading, a verdict with "worst"), as
// far as that room goes, so a text is cut short only where the table's
// width cannot hold them all.
std::vector<double> ColumnWidths(const std::vector<double>& needed, double total) {
    std::vector<double> widths;
    for (std::size_t i = 0; i < needed.size(); ++i) {
        // Only the sixth column uses `total`; a table of three columns keeps the default widths
        // 150, 65 and 115 to start with.
        widths.push_back((i + 1 < kColumns.size() ? kColumns[i + 1] : total) - kColumns[i]);
    }
    double missing = 0.0;
    double spare = 0.0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        missing += std::max(0.0, needed[i] - widths[i]);
        spare += std::max(0.0, widths[i] - needed[i]);
    }
    // Also keeps the division by `missing` below from meeting a zero.
    if (missing <= 0.0) {
        return widths;
    }
    // Widths 150 and 65 with needs of 160 and 45 miss 10 and can spare 20: given is 1, taken 0.5,
    // and the result is 160 and 55. The sum stays the same, as what is given equals what is taken.
    // With nothing to spare, given is 0 and taken is capped at 1, but it then multiplies zeros.
    const double given = std::min(1.0, spare / missing);
    const double taken = std::min(1.0, missing / spare);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        widths[i] = needed[i] > widths[i] ? widths[i] + (needed[i] - widths[i]) * given
                                          : widths[i] - (widths[i] - needed[i]) * taken;
    }
    return widths;
}

// Statistic, channel, value, window, share, in or out; the worst line bold;
// then the notes on the values there are none of. Returns the columns' boxes
// over the headings and the statistics.
std::vector<QRectF> DrawTable(QPainter& painter, const QRectF& area, const RunSummary& summary) {
    const bool checked = summary.Window.has_value();
    using core::analysis::RunWord;
    QStringList headings;
    for (const RunWord word : {RunWord::StatisticHeading, RunWord::ChannelHeading, RunWord::ValueHeading,
                               RunWord::WindowHeading, RunWord::ShareHeading, RunWord::InOutHeading}) {
        // A run without a window gets the first three headings only; the cells below follow the
        // same rule and order, so texts and headings share their column index.
        if (checked || headings.size() < 3) {
            headings << Text(Texts().Word(word));
        }
    }
    // Filled while the rows are built and read again for the notes under the table, so the numbers
    // in the cells and at the notes agree.
    TableNotes notes;
    std::vector<QStringList> rows;
    for (const StatisticLine& line : summary.Lines) {
        QStringList cells{LabelText(line), ChannelText(line.Channel), notes.ValueOf(line)};
        if (checked) {
            cells << WindowText(line) << ShareText(line) << VerdictText(line);
        }
        rows.push_back(cells);
    }
    // What each column's texts need, in their type (bold for the headings
    // and the worst line).
    std::vector<double> needed(static_cast<std::size_t>(headings.size()), 0.0);
    const auto measure = [&](const QStringList& cells, bool bold) {
        // This font has not been through the painter, so the device is passed along; otherwise
        // widths would be measured at the screen's resolution rather than the page's.
        const QFontMetricsF metrics(Font(9.5, bold), painter.device());
        for (std::size_t i = 0; i < needed.size() && i < static_cast<std::size_t>(cells.size()); ++i) {
            needed[i] =
                std::max(needed[i], metrics.horizontalAdvance(cells[static_cast<qsizetype>(i)]) + kColumnGap);
        }
    };
    measure(headings, true);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        measure(rows[r], summary.Lines[r].Worst);
    }
    const std::vector<double> widths = ColumnWidths(needed, area.width());
    // Holds one more entry than there are columns: each start is the sum of the widths before it.
    std::vector<double> starts{area.left()};
    for (const double width : widths) {
        starts.push_back(starts.back() + width);
    }
    const auto left = [&](std::size_t i) { return starts[i]; };
    const auto width = [&](std::size_t i) {
        // The sixth column runs to the table's right edge without a gap; others, including the
        // third of an unchecked table, end one gap early.
        return i + 1 < kColumns.size() ? widths[i] - kColumnGap : area.right() - left(i);
    };
    // A text too wide for its column is cut short there, never written over the next.
    const auto row = [&](double y, const QStringList& cells) {
        // Measures in the painter's current font, so the font must be set before each call.
        const QFontMetricsF metrics(painter.font());
        for (std::size_t i = 0; i < static_cast<std::size_t>(cells.size()); ++i) {
            painter.drawText(QPointF(left(i), y),
                             metrics.elidedText(cells[static_cast<qsizetype>(i)], Qt::ElideRight, width(i)));
        }
    };
    painter.setPen(Qt::black);
    painter.setFont(Font(9.5, true));
    double y = area.top() + 10;
    row(y, headings);
    painter.setPen(QPen(QColor(120, 120, 120), 0.6));
    painter.drawLine(QPointF(area.left(), y + 3.5), QPointF(area.right(), y + 3.5));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const StatisticLine& line = summary.Lines[r];
        y += kRowHeight;
        // `In` counts only against a window; without one the rows stay black.
        painter.setPen(checked && !line.In ? kFailColour : QColor(Qt::black));
        painter.setFont(Font(9.5, line.Worst));
        row(y, rows[r]);
    }
    // Built before the notes move `y` on, so the boxes end 3 points below the last statistic. With
    // ten statistics `y` is 140 below the top and each box is 143 high.
    std::vector<QRectF> boxes;
    for (std::size_t i = 0; i < static_cast<std::size_t>(headings.size()); ++i) {
        boxes.emplace_back(left(i), area.top(), width(i), y + 3 - area.top());
    }
    painter.setPen(Qt::black);
    painter.setFont(Font(9.5));
    const QFontMetricsF metrics(painter.font());
    for (std::size_t i = 0; i < notes.Reasons.size(); ++i) {
        y += kRowHeight;
        const QString note = Text(Texts().Note(i + 1, notes.Reasons[i]));
        painter.drawText(QPointF(area.left(), y), metrics.elidedText(note, Qt::ElideRight, area.width()));
    }
    return boxes;
}

void DrawVerdict(QPainter& painter, const QRectF& area, const RunSummary& summary) {
    painter.setPen(QPen(QColor(120, 120, 120), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    // Without a window there is no index or verdict to print, so one centred text fills the box.
    if (!summary.Window) {
        painter.setPen(Qt::black);
        painter.setFont(Font(11));
        painter.drawText(area, Qt::AlignCenter, Text(Texts().Word(core::analysis::RunWord::NoWindowChecked)));
        return;
    }
    // In a box 100 high the index takes 6 to 51 and the verdict 51 to 94, which leaves 6 points
    // free at both ends.
    const QRectF top(area.left(), area.top() + 6, area.width(), area.height() * 0.45);
    const QRectF bottom(area.left(), top.bottom(), area.width(), area.bottom() - top.bottom() - 6);
    painter.setPen(Qt::black);
    painter.setFont(Font(26, true));
    painter.drawText(top, Qt::AlignCenter, Text(Texts().Pwi(summary.Pwi)));
    painter.setPen(summary.Pass ? kPassColour : kFailColour);
    painter.setFont(Font(40, true));
    painter.drawText(bottom, Qt::AlignCenter, Text(Texts().PassOrFail(summary.Pass)));
}

// Under the table: the deviation from the reference, when there is one, and
// the "Warnings" block, one line each ("none" when there are none); beyond
// kMostWarnings lines the rest are counted.
constexpr std::size_t kMostWarnings = 6;

// Used both to write the heading and to recognise it again when drawing, so the two texts cannot
// differ.
QString WarningsHeading() { return Text(Texts().Word(core::analysis::RunWord::ReportWarnings)); }

// Builds the lines afresh at each call, once for the height and again for drawing, so the text
// must depend on the run alone.
QStringList FigureLines(const NamedRun& run) {
    const core::analysis::FigureLines lines =
        core::analysis::LinesOf(run.Figures, run.ReferenceName, run.Settings, Texts());
    QStringList text;
    for (const std::string& line : lines.Reference) {
        text << Text(line);
    }
    text << WarningsHeading();
    for (std::size_t i = 0; i < lines.Warnings.size() && i < kMostWarnings; ++i) {
        text << Text(lines.Warnings[i]);
    }
    // Eight warnings give six lines and one that counts the other 2; exactly six give no counting
    // line.
    if (lines.Warnings.size() > kMostWarnings) {
        text << Text(Texts().MoreWarnings(lines.Warnings.size() - kMostWarnings));
    }
    if (lines.Warnings.empty()) {
        text << Text(Texts().Word(core::analysis::RunWord::ReportNone));
    }
    return text;
}

double FiguresHeight(const NamedRun& run) { return static_cast<double>(FigureLines(run).size()) * kRowHeight; }

void DrawFigures(QPainter& painter, const QRectF& area, const NamedRun& run) {
    painter.setPen(Qt::black);
    const QStringList lines = FigureLines(run);
    double y = area.top();
    for (const QString& line : lines) {
        // The heading is told from the other lines by its text and set bold. As the font can
        // change from line to line, the metrics are made anew for each.
        painter.setFont(Font(9.5, line == WarningsHeading()));
        const QFontMetricsF metrics(painter.font());
        painter.drawText(QPointF(area.left(), y), metrics.elidedText(line, Qt::ElideMiddle, area.width()));
        y += kRowHeight;
    }
}

}  // namespace

// Pages come out in the order of the runs, and entry i of Pages describes page i. With no runs the
// loop is skipped and Pages stays empty.
ReportDocument ProfileReportPdf(std::span<const NamedRun> runs) {
    ReportDocument document;
    PdfPages pdf(Text(Texts().Word(core::analysis::RunWord::ReportTitle)));
    QPainter& painter = pdf.Painter();
    const QRectF page = pdf.Page();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The first run uses the page that is already open, so a new one is started only from the
        // second run on.
        if (i > 0) {
            pdf.NewPage();
        }
        const NamedRun& run = runs[i];
        const QRectF header(page.left(), page.top(), page.width(), kHeaderHeight);
        // The chart gives up height to a table with many notes; every row is shown.
        const double room = page.bottom() - header.bottom() - kGap - TableHeight(run.Summary) - FiguresHeight(run);
        // A room of 400 gives a chart of 285, one of 200 gives 200, and less than 150 still gives
        // 150. What follows is placed from the chart's real bottom, not from the room.
        const QRectF chart(page.left(), header.bottom(), page.width(), std::clamp(room, kMinChartHeight, kChartHeight));
        const double below = chart.bottom() + kGap;
        // The table and the verdict share the strip below the chart, side by side with one gap
        // between them.
        const QRectF table(page.left(), below, page.width() - kVerdictWidth - kGap, page.bottom() - below);
        const QRectF verdict(page.right() - kVerdictWidth, below + 4, kVerdictWidth, page.bottom() - below - 4);
        DrawHeader(painter, header, run);
        ReportChartPlace place = DrawChart(painter, chart, run);
        place.Cells = DrawTable(painter, table, run.Summary);
        // The verdict's box comes last, after the table's columns: three of them without a window,
        // six with one.
        place.Cells.push_back(verdict);
        // DrawFigures takes the top of its area as the first baseline, so 10 points are added to
        // bring that line below the table. Using the table's rectangle keeps the lines clear of
        // the verdict box.
        DrawFigures(painter, table.adjusted(0, TableHeight(run.Summary) + 10, 0, 0), run);
        DrawVerdict(painter, verdict, run.Summary);
        document.Pages.push_back(std::move(place));
    }
    // Taken only after the last page is drawn, since these are the bytes of the whole document.
    document.Pdf = pdf.Finish();
    return document;
}

}  // namespace qtshared
