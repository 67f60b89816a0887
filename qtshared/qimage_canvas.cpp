#include "qtshared/qimage_canvas.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace qtshared {

namespace {

// A few different drawings at most are kept (the two pages of the frame, each
// from the pens it starts with); anything beyond is simply drawn.
constexpr std::size_t kMostKept = 8;

// Two backgrounds no chart drawing uses, to tell set pixels from left ones.
const QRgb kSpareA = qRgb(1, 2, 3);
const QRgb kSpareB = qRgb(254, 253, 252);

HeldCall Held(HeldCall::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0) {
    HeldCall call;
    call.kind = kind;
    call.a = a;
    call.b = b;
    call.c = c;
    call.d = d;
    return call;
}

}  // namespace

QImageCanvas::QImageCanvas() : QImageCanvas(qRgb(255, 255, 255), QSize(kWidth, kHeight)) {}

QImageCanvas::QImageCanvas(QRgb background, QSize size) : image_(size, QImage::Format_RGB32) {
    image_.fill(background);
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

void QImageCanvas::SetPenColor(core::Color color) {
    if (Holding()) {
        HeldCall call = Held(HeldCall::PenColor);
        call.color = color;
        held_.Add(std::move(call));
    } else {
        PainterCanvas::SetPenColor(color);
    }
}

void QImageCanvas::SetPenWidth(int width) {
    if (Holding()) {
        held_.Add(Held(HeldCall::PenWidth, width));
    } else {
        PainterCanvas::SetPenWidth(width);
    }
}

void QImageCanvas::SetPenStyle(core::PenStyle style) {
    if (Holding()) {
        HeldCall call = Held(HeldCall::PenStyle);
        call.style = style;
        held_.Add(std::move(call));
    } else {
        PainterCanvas::SetPenStyle(style);
    }
}

void QImageCanvas::MoveTo(int x, int y) {
    if (Holding()) {
        held_.Add(Held(HeldCall::MoveTo, x, y));
    } else {
        PainterCanvas::MoveTo(x, y);
    }
}

void QImageCanvas::LineTo(int x, int y) {
    if (Holding()) {
        held_.Add(Held(HeldCall::LineTo, x, y));
    } else {
        PainterCanvas::LineTo(x, y);
    }
}

void QImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (Holding()) {
        held_.Add(Held(HeldCall::Rectangle, x1, y1, x2, y2));
    } else {
        PainterCanvas::Rectangle(x1, y1, x2, y2);
    }
}

void QImageCanvas::SetFontSize(int points) {
    if (Holding()) {
        held_.Add(Held(HeldCall::FontSize, points));
    } else {
        PainterCanvas::SetFontSize(points);
    }
}

void QImageCanvas::TextOut(int x, int y, const std::string& text) {
    if (Holding()) {
        HeldCall call = Held(HeldCall::TextOut, x, y);
        call.text = text;
        held_.Add(std::move(call));
    } else {
        PainterCanvas::TextOut(x, y, text);
    }
}

void QImageCanvas::BeginRepeatedDrawing() {
    if (holdDepth_++ == 0) {
        held_.Clear();
        heldStart_ = CurrentPen();
    }
}

void QImageCanvas::EndRepeatedDrawing() {
    if (holdDepth_ == 0 || --holdDepth_ > 0) {
        return;
    }
    const auto kept = std::find_if(kept_.begin(), kept_.end(), [this](const Kept& k) { return Matches(k); });
    if (kept != kept_.end() && !kept->pixels.isNull()) {
        held_.ReplayState(*this);
        QPainter& painter = Painter();
        painter.save();
        painter.setClipRegion(kept->area);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, kept->pixels);
        painter.restore();
        MarkChanged();
        ++repeatsCopied_;
    } else {
        DrawHeld();
        if (kept != kept_.end()) {
            if (kept->keepable && ++kept->times == 2) {
                Keep(*kept);
            }
        } else if (kept_.size() < kMostKept) {
            Kept seen;
            seen.calls = held_;
            seen.start = heldStart_;
            seen.reads = held_.Reads();
            kept_.push_back(std::move(seen));
        }
    }
    held_.Clear();
}

bool QImageCanvas::Matches(const Kept& kept) const {
    const PenState& a = kept.start;
    const PenState& b = heldStart_;
    const StartReads& reads = kept.reads;
    return kept.calls == held_ && (!reads.penColor || a.color == b.color) && (!reads.penWidth || a.width == b.width) &&
           (!reads.penStyle || a.style == b.style) && (!reads.position || a.position == b.position) &&
           (!reads.font || a.fontPoints == b.fontPoints);
}

// The calls have just been drawn on this image. Drawn again from the same
// start on two plain backgrounds, a pixel they set comes out the same on
// both, and the same as here; a pixel they leave keeps each background.
// Anything else (a pixel that mixes with what lay beneath) means the
// drawing cannot be copied, and it goes on being drawn.
void QImageCanvas::Keep(Kept& kept) {
    // One spare image, drawn on twice: the first drawing is kept aside (it
    // becomes the kept pixels), so the check holds two images, not three.
    QImageCanvas spare(kSpareA, image_.size());
    const auto drawFromStart = [&spare, &kept] {
        spare.PainterCanvas::SetFontSize(kept.start.fontPoints);
        spare.PainterCanvas::SetPenColor(kept.start.color);
        spare.PainterCanvas::SetPenWidth(kept.start.width);
        spare.PainterCanvas::SetPenStyle(kept.start.style);
        spare.PainterCanvas::MoveTo(kept.start.position.x(), kept.start.position.y());
        kept.calls.Replay(spare);
    };
    drawFromStart();
    const QImage onA = spare.image_.copy();
    QPainter& painter = spare.Painter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(spare.image_.rect(), QColor::fromRgb(kSpareB));
    painter.restore();
    drawFromStart();
    const QImage& onB = spare.image_;
    std::vector<QRect> runs;
    for (int y = 0; y < kHeight; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(onA.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(onB.constScanLine(y));
        const auto* here = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        int runStart = -1;
        for (int x = 0; x <= kWidth; ++x) {
            const bool set = x < kWidth && a[x] == b[x];
            if (x < kWidth && !set && !(a[x] == kSpareA && b[x] == kSpareB)) {
                kept.keepable = false;
                return;
            }
            if (set && a[x] != here[x]) {
                kept.keepable = false;
                return;
            }
            if (set && runStart < 0) {
                runStart = x;
            } else if (!set && runStart >= 0) {
                runs.emplace_back(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    kept.area.setRects(runs.data(), static_cast<int>(runs.size()));
    kept.pixels = onA;
    // The same pixels kept for another start share one image.
    for (const Kept& other : kept_) {
        if (&other != &kept && !other.pixels.isNull() && other.area == kept.area && other.pixels == kept.pixels) {
            kept.pixels = other.pixels;
        }
    }
}

void QImageCanvas::DrawHeld() {
    constexpr std::size_t kShortestRun = 8;
    const std::vector<HeldCall>& calls = held_.Calls();
    for (std::size_t i = 0; i < calls.size();) {
        const HeldCall& first = calls[i];
        std::size_t end = i + 1;  // one past the run of the same text, one pixel apart
        while (first.kind == HeldCall::TextOut && end < calls.size() && calls[end].kind == HeldCall::TextOut &&
               calls[end].text == first.text && calls[end].b == first.b && calls[end].a == calls[end - 1].a + 1) {
            ++end;
        }
        const std::size_t length = end - i;
        if (length >= kShortestRun) {
            const CoveredText& covered = Covered(first.text);
            if (covered.oneColumn && length > static_cast<std::size_t>(covered.width)) {
                // Each of these texts is covered by the ones after it but for
                // one column; the last width - 1 texts are drawn as they are.
                const int left = static_cast<int>(length) - (covered.width - 1);
                for (const auto& [row, colour] : covered.rows) {
                    Painter().fillRect(QRect(first.a + covered.column, first.b + row, left, 1), QColor(colour));
                }
                MarkChanged();
                textsCovered_ += left;
                i += static_cast<std::size_t>(left);
                continue;
            }
        }
        for (; i < end; ++i) {
            Replay(calls[i], *this);
        }
    }
}

// The text is written on small spare images: on two backgrounds, to find
// the pixels it sets whatever lies beneath (every pixel must be either set
// or left), and once more elsewhere, to see that it comes out the same
// wherever it is written. What the same text one pixel further right does
// not cover is then what is left of it; only one column is taken.
const QImageCanvas::CoveredText& QImageCanvas::Covered(const std::string& text) {
    const int points = CurrentPen().fontPoints;
    for (const CoveredText& known : covered_) {
        if (known.text == text && known.fontPoints == points) {
            return known;
        }
    }
    CoveredText covered;
    covered.text = text;
    covered.fontPoints = points;
    const QSize size(96, 64);
    const QPoint at(8, 8);
    const QPoint moved(3, 5);
    QImageCanvas spareA(kSpareA, size);
    QImageCanvas spareB(kSpareB, size);
    QImageCanvas spareMoved(kSpareA, size);
    for (QImageCanvas* spare : {&spareA, &spareB, &spareMoved}) {
        spare->PainterCanvas::SetFontSize(points);
    }
    spareA.PainterCanvas::TextOut(at.x(), at.y(), text);
    spareB.PainterCanvas::TextOut(at.x(), at.y(), text);
    spareMoved.PainterCanvas::TextOut(at.x() + moved.x(), at.y() + moved.y(), text);
    const QImage& a = spareA.image_;
    const QImage& b = spareB.image_;
    const QImage& m = spareMoved.image_;
    std::vector<QPoint> set;  // from the text's position
    bool sound = true;
    for (int y = 0; y < size.height() && sound; ++y) {
        for (int x = 0; x < size.width() && sound; ++x) {
            const QRgb pa = a.pixel(x, y);
            const bool inside = x + moved.x() < size.width() && y + moved.y() < size.height();
            const bool edge = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
            if (pa == b.pixel(x, y)) {
                set.emplace_back(QPoint(x, y) - at);
                sound = !edge && inside && m.pixel(x + moved.x(), y + moved.y()) == pa;
            } else {
                sound = pa == kSpareA && b.pixel(x, y) == kSpareB &&
                        (!inside || m.pixel(x + moved.x(), y + moved.y()) == kSpareA);
            }
        }
    }
    if (sound && !set.empty()) {
        const auto [lo, hi] = std::minmax_element(set.begin(), set.end(),
                                                  [](const QPoint& p, const QPoint& q) { return p.x() < q.x(); });
        covered.width = hi->x() - lo->x() + 1;
        const auto isSet = [&set](const QPoint& p) { return std::find(set.begin(), set.end(), p) != set.end(); };
        covered.oneColumn = true;
        covered.column = lo->x();
        for (const QPoint& p : set) {
            bool coveredLater = false;
            for (int k = 1; k < covered.width && !coveredLater; ++k) {
                coveredLater = isSet(p - QPoint(k, 0));
            }
            if (!coveredLater) {
                covered.oneColumn = covered.oneColumn && p.x() == covered.column;
                covered.rows.emplace_back(p.y(), a.pixel(p + at));
            }
        }
    }
    covered_.push_back(std::move(covered));
    return covered_.back();
}

}  // namespace qtshared
