#include "qimage_canvas.h"

#include <QFontMetrics>
#include <QString>

namespace {

QColor ToQColor(core::Color c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QImageCanvas::QImageCanvas() : image_(kWidth, kHeight, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // One painter for the canvas's life: the drawing calls come by the
    // thousand and a painter per call costs more than the drawing.
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setFont(CanvasFont());
    // Opaque white background: text boxes and the gaps of dotted lines.
    painter_->setBackgroundMode(Qt::OpaqueMode);
    painter_->setBackground(Qt::white);
    painter_->setBrush(Qt::white);
    textAscent_ = QFontMetrics(painter_->font()).ascent();
}

QImageCanvas::~QImageCanvas() = default;

QFont QImageCanvas::CanvasFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void QImageCanvas::SetPenColor(core::Color color) { pen_.setColor(ToQColor(color)); }

void QImageCanvas::SetPenWidth(int width) { pen_.setWidth(width); }

void QImageCanvas::SetPenStyle(core::PenStyle style) {
    pen_.setStyle(style == core::PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
}

void QImageCanvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void QImageCanvas::LineTo(int x, int y) {
    const QPoint end(x, y);
    painter_->setPen(pen_);  // flat cap: the end point is left out
    painter_->drawLine(position_, end);
    position_ = end;
}

void QImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    painter_->setPen(pen_);
    // A stroked rectangle is one pixel wider than its size, so with a
    // 1-pixel pen the outline covers x1..x2-1 and y1..y2-1.
    painter_->drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void QImageCanvas::SetFontSize(int points) {
    QFont font = painter_->font();
    font.setPointSize(points);
    painter_->setFont(font);
    textAscent_ = QFontMetrics(painter_->font()).ascent();
}

void QImageCanvas::TextOut(int x, int y, const std::string& text) {
    // The opaque background mode fills the text's box (advance x height).
    painter_->setPen(Qt::black);
    painter_->drawText(QPoint(x, y + textAscent_), QString::fromStdString(text));
}
