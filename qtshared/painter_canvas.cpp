/*
 * Keeps the position, the pen and the text ascent beside a borrowed QPainter and turns canvas
 * calls into painter calls. Attach has to come first, since the drawing methods use the painter
 * pointer unchecked. The pen setters change only the kept pen, by way of UsePen; LineTo and
 * Rectangle hand it to the painter just before drawing, because TextOut leaves a black one there.
 * Each drawing call sets the mark that TakeChanged reads and clears.
 */
#include "qtshared/painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace qtshared {

void PainterCanvas::Attach(QPainter& painter, const QFont& font) {
    painter_ = &painter;
    // Key and pen are set together: UsePen returns early on an equal key and would otherwise leave
    // a pen that does not match it.
    penKey_ = PenKey{qRgb(0, 0, 0), 1, Qt::SolidLine};
    pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter_->setBackgroundMode(Qt::OpaqueMode);
    painter_->setBackground(Qt::white);
    painter_->setBrush(Qt::white);
    painter_->setFont(font);
    textAscent_ = painter_->fontMetrics().ascent();
}

PainterCanvas::PenState PainterCanvas::CurrentPen() const {
    const QColor color = pen_.color();
    return {core::Color{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                        static_cast<std::uint8_t>(color.blue())},
            pen_.width(), pen_.style() == Qt::DotLine ? core::PenStyle::Dot : core::PenStyle::Solid, position_,
            painter_->font().pointSize()};
}

void PainterCanvas::UsePen(PenKey key) {
    if (key == penKey_) {
        return;
    }
    penKey_ = key;
    for (std::size_t i = 0; i < recentCount_; ++i) {
        if (recentPens_[i].first == key) {
            pen_ = recentPens_[i].second;
            return;
        }
    }
    pen_ = QPen(QColor::fromRgb(key.color), key.width, key.style, Qt::FlatCap, Qt::MiterJoin);
    // The slots are filled in a ring, so a fifth pen replaces the first one stored, however
    // recently that was used.
    recentPens_[nextRecent_] = {key, pen_};
    nextRecent_ = (nextRecent_ + 1) % recentPens_.size();
    // Counts up to 4 and stays there: the fourth pen wraps nextRecent_ to 0, which stands for a
    // full array, and the fifth gives max(4, 1).
    recentCount_ = std::max(recentCount_, nextRecent_ == 0 ? recentPens_.size() : nextRecent_);
}

void PainterCanvas::SetPenColor(core::Color color) {
    PenKey key = penKey_;
    key.color = qRgb(color.r, color.g, color.b);
    UsePen(key);
}

void PainterCanvas::SetPenWidth(int width) {
    PenKey key = penKey_;
    key.width = width;
    UsePen(key);
}

void PainterCanvas::SetPenStyle(core::PenStyle style) {
    PenKey key = penKey_;
    key.style = style == core::PenStyle::Dot ? Qt::DotLine : Qt::SolidLine;
    UsePen(key);
}

void PainterCanvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void PainterCanvas::LineTo(int x, int y) {
    const QPoint end(x, y);
    painter_->setPen(pen_);
    painter_->drawLine(position_, end);
    position_ = end;
    changed_ = true;
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    painter_->setPen(pen_);
    // A stroked rectangle is one pixel wider than its size, so with a
    // 1-pixel pen the outline covers x1..x2-1 and y1..y2-1.
    painter_->drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    changed_ = true;
}

void PainterCanvas::SetFontSize(int points) {
    QFont font = painter_->font();
    font.setPointSize(points);
    painter_->setFont(font);
    textAscent_ = painter_->fontMetrics().ascent();
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
    // The opaque background mode fills the text's box (advance x height).
    painter_->setPen(Qt::black);
    // The caller's y is the top of the text but drawText takes the baseline: with an ascent of 9,
    // y = 20 draws at 29.
    painter_->drawText(QPoint(x, y + textAscent_), QString::fromStdString(text));
    changed_ = true;
}

PrinterCanvas::PrinterCanvas(QPainter& painter) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    Attach(painter, font);
}

}  // namespace qtshared
