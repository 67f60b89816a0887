// A PDF document in memory, A4 landscape, drawn in points (1/72 inch) from
// the page's top-left corner: vector lines and real text.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>

#include <string>

namespace qtshared {

class PdfPages {
public:
    // Throws SystemError when the document cannot be started.
    explicit PdfPages(const QString& title);
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    QPainter& Painter() { return painter_; }
    // The page inside 10 mm margins.
    QRectF Page() const;
    void NewPage() { writer_.newPage(); }
    // Ends the document; the file's bytes.
    std::string Finish();

private:
    QBuffer buffer_;
    QPdfWriter writer_;
    QPainter painter_;
};

}  // namespace qtshared
