/*
 * Recorder states are rendered off screen and handed back as bytes or as an image, with nothing
 * written to disk. The PDF and PNG encoders both write into a memory buffer that is copied out
 * once they are done. Encoding and printer failures are thrown as core::SystemError.
 */
#include "qtshared/history_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "analysis/load_profile.h"
#include "chart/frame.h"
#include "chart/page_views.h"
#include "print/printed_profile.h"
#include "qtshared/painter_canvas.h"
#include "qtshared/qimage_canvas.h"
#include "qtshared/qt_clock.h"
#include "state/errors.h"

namespace qtshared {
namespace {

constexpr double kPageMarginPoints = 10.0;

std::string Bytes(const QBuffer& buffer) { return buffer.data().toStdString(); }

}  // namespace

std::string PrintedPagePdf(const core::RecorderState& opened) {
    QBuffer buffer;
    // The inner scope destroys the painter and then the writer before the buffer is read, so the
    // bytes returned are those of a finished document.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Resolution and layout are set before the painter begins, because its coordinates follow
        // from them.
        writer.setResolution(kPdfPageDpi);  // as the station prints to a PDF file
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(kPageMarginPoints, kPageMarginPoints, kPageMarginPoints,
                                                   kPageMarginPoints),
                                         QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw core::SystemError(core::kPrinterNotValid);
        }
        PrinterCanvas canvas(painter);
        QtPause pause;
        core::DrawPrintedProfile(opened, canvas, pause);
        painter.end();  // writes the document
    }
    return Bytes(buffer);
}

// The state is taken by value because resetting, redrawing and turning the page work on it; the
// caller's own stays as it was.
QImage StoredProfileChart(core::RecorderState opened) {
    QImageCanvas canvas;
    core::NoDisplay display;
    core::ResetChart(opened, canvas);  // the window's start-up
    core::RedrawStoredProfile(opened, canvas, display);
    constexpr int kSecondPage = 1000;
    // The redraw leaves ChartPage at 1000 when it ended on the second page; with any other value
    // the canvas already holds the whole picture.
    if (opened.ChartPage != kSecondPage) {
        return canvas.Image().copy();
    }
    // The second page must be copied before ShowFirstPage draws over the same canvas. Joined, the
    // first page starts at x = 0 and the second at x = 801.
    const QImage second = canvas.Image().copy();
    core::ShowFirstPage(opened, canvas);
    QImage both(2 * QImageCanvas::kWidth, QImageCanvas::kHeight, QImage::Format_RGB32);
    QPainter painter(&both);
    painter.drawImage(0, 0, canvas.Image());
    painter.drawImage(QImageCanvas::kWidth, 0, second);
    painter.end();
    return both;
}

std::string PngBytes(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw core::SystemError(
            QCoreApplication::translate("Pictures", "the picture could not be encoded").toStdString());
    }
    return Bytes(buffer);
}

}  // namespace qtshared
