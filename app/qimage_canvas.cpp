#include "qimage_canvas.h"

#include <QString>

QImageCanvas::QImageCanvas() : image_(kWidth, kHeight, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    // One painter for the canvas's life: the drawing calls come by the
    // thousand and a painter per call costs more than the drawing.
    painter_ = std::make_unique<QPainter>(&image_);
    Attach(*painter_, CanvasFont());
}

QImageCanvas::~QImageCanvas() = default;

QFont QImageCanvas::CanvasFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
