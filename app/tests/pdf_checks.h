// Printing into a PDF file without asking, and the file read back with
// poppler's tools: its text, and its page rendered at the printer's own
// resolution.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "print/printer.h"
#include "qttestsupport/pdf_words.h"
#include "qttestsupport/run_tool.h"

using namespace qttestsupport;

// A print dialog that picks a PDF file and confirms.
struct PdfDialog : core::PrintDialog {
    QPrinter& printer;
    QString file;
    PdfDialog(QPrinter& p, QString f) : printer(p), file(std::move(f)) {}
    bool Execute() override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
};

inline QString PdfText(const QString& pdf) {
    return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
}

// The area of the page given in printer device units (origin at the
// printable area's top-left), rendered one pixel per device unit, grey.
inline QImage RenderDeviceArea(const QString& pdf, const QPrinter& printer, const QRect& area) {
    const int dpi = printer.resolution();
    const QPoint origin = printer.pageLayout().paintRectPixels(dpi).topLeft();
    const QRect onPaper = area.translated(origin);
    const QByteArray png = RunTool(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"), QString::number(onPaper.x()),
         QStringLiteral("-y"), QString::number(onPaper.y()), QStringLiteral("-W"), QString::number(onPaper.width()),
         QStringLiteral("-H"), QString::number(onPaper.height()), QStringLiteral("-gray"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf});
    return QImage::fromData(png, "PNG");
}

// Darkest grey level in a small box around (x, y) of an image whose
// top-left is the area's top-left.
inline int DarkestNear(const QImage& image, int x, int y, int radius) {
    int darkest = 255;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.valid(p)) {
                darkest = std::min(darkest, qGray(image.pixel(p)));
            }
        }
    }
    return darkest;
}
