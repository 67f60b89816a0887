/*
 * Connects a painter to a PDF writer that writes into a memory buffer. The constructor opens the
 * buffer before the painter begins, and Finish ends the painter before it takes the bytes.
 */
#include "qtshared/pdf_pages.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "state/errors.h"

namespace qtshared {

namespace {

constexpr int kPointsPerInch = 72;
constexpr double kMargin = 28.35;  // 10 mm

}  // namespace

PdfPages::PdfPages(const QString& title) : writer_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
    // One device unit is now one point, so kMargin can be used as it is: 10 / 25.4 * 72 is about
    // 28.35.
    writer_.setResolution(kPointsPerInch);
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("korvalen-history"));
    writer_.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    if (!painter_.begin(&writer_)) {
        throw core::SystemError(
            QCoreApplication::translate("Pictures", "the PDF document could not be started").toStdString());
    }
}

QRectF PdfPages::Page() const {
    return QRectF(0, 0, writer_.width(), writer_.height()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

std::string PdfPages::Finish() {
    painter_.end();  // writes the document
    return buffer_.data().toStdString();
}

}  // namespace qtshared
