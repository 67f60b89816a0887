#include "qimage_canvas.h"

#include <QPainter>
#include <QString>

namespace {

QColor ToQColor(core::Color c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QImageCanvas::QImageCanvas() : image_(kWidth, kHeight, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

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
    QPainter p(&image_);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    p.setPen(pen_);  // flat cap: the end point is left out
    p.drawLine(position_, end);
    position_ = end;
}

void QImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    QPainter p(&image_);
    p.setBrush(Qt::white);
    QPen outline = pen_;
    outline.setJoinStyle(Qt::MiterJoin);
    p.setPen(outline);
    // With a 1-pixel pen the outline covers x1..x2-1 and y1..y2-1.
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void QImageCanvas::TextOut(int x, int y, const std::string& text) {
    QPainter p(&image_);
    p.setFont(CanvasFont());
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    p.setPen(Qt::black);
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics(p.font());
    const QRect box(x, y, metrics.horizontalAdvance(s), metrics.height());
    p.fillRect(box, Qt::white);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}
