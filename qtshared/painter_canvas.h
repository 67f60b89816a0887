// The canvas operations on a QPainter that is open on some device: the
// chart's QImage, a printer's page or a PDF writer's. Qt Gui only, so the
// command-line companion draws with it too.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "state/canvas.h"

class QPainter;

namespace qtshared {

class PainterCanvas : public core::Canvas {
public:
    void SetPenColor(core::Color color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(core::PenStyle style) override;
    void MoveTo(int x, int y) override;
    // Flat pen ends: the end point is left out.
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    // Points, turned into the device's units by the painter.
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;

    // True when a drawing call changed the device since the last call;
    // clears the mark. The window repaints the chart only then.
    bool TakeChanged() { return std::exchange(changed_, false); }

protected:
    // Draws from now on with the painter: a solid black 1-unit pen, the
    // font, texts and the gaps of dotted lines on opaque white.
    void Attach(QPainter& painter, const QFont& font);

    // What the next calls start from.
    struct PenState {
        core::Color color;
        int width = 1;
        core::PenStyle style = core::PenStyle::Solid;
        QPoint position;
        int fontPoints = 0;
    };
    PenState CurrentPen() const;
    QPainter& Painter() { return *painter_; }
    void MarkChanged() { changed_ = true; }

private:
    // Makes the pen of that colour, width and style the current one, reusing
    // one of the last few pens: a trace switching between two colours then
    // copies no pen's data.
    struct PenKey {
        QRgb color;
        int width;
        Qt::PenStyle style;
        bool operator==(const PenKey&) const = default;
    };
    void UsePen(PenKey key);

    QPainter* painter_ = nullptr;
    PenKey penKey_{qRgb(0, 0, 0), 1, Qt::SolidLine};
    QPen pen_;
    std::array<std::pair<PenKey, QPen>, 4> recentPens_;
    std::size_t nextRecent_ = 0;
    std::size_t recentCount_ = 0;  // the entries of recentPens_ in use
    QPoint position_;
    int textAscent_ = 0;
    bool changed_ = false;  // set by every call that draws
};

// The resolution a page goes into a PDF file at. The printed layout is in
// device units, its grid 3850 units wide: a landscape page at about 360 dpi,
// the resolution of the printers it was made for, where a physical printer
// keeps its own. At Qt's 1200 dpi for PDF the same units would fill a corner
// of the sheet with the time labels run together.
inline constexpr int kPdfPageDpi = 360;

// A page canvas on a painter open on a printer or a PDF writer, in its
// device units; the canvas's default typeface, texts sized in points.
class PrinterCanvas : public PainterCanvas {
public:
    explicit PrinterCanvas(QPainter& painter);
};

}  // namespace qtshared
