// The chart's canvas on an 801 x 305 QImage, white at start.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qtshared/held_calls.h"
#include "qtshared/painter_canvas.h"

namespace qtshared {

class QImageCanvas : public PainterCanvas {
public:
    static constexpr int kWidth = 801;
    static constexpr int kHeight = 305;

    QImageCanvas();
    ~QImageCanvas() override;
    QImageCanvas(const QImageCanvas&) = delete;
    QImageCanvas& operator=(const QImageCanvas&) = delete;

    const QImage& Image() const { return image_; }

    // The 8-point sans-serif font of the canvas, without antialiasing.
    static QFont CanvasFont();

    void SetPenColor(core::Color color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(core::PenStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;

    // A repeated drawing is held until its end. Its first two times it is
    // drawn; the second time the canvas also finds, on two spare images of
    // other colours, which pixels the calls set and to what, independent of
    // what lay beneath, and keeps them. From then on the same calls from the
    // same pen copy those pixels and leave pen, font and position as the
    // calls would.
    void BeginRepeatedDrawing() override;
    void EndRepeatedDrawing() override;
    // How many repeated drawings were copied instead of drawn.
    int RepeatsCopied() const { return repeatsCopied_; }
    // How many texts of held drawings were not drawn because the same text
    // one pixel to the right covers all of them but one column (the label
    // row of the frame), which is set directly.
    int TextsCovered() const { return textsCovered_; }

private:
    // A repeated drawing seen before, and once kept, its pixels.
    struct Kept {
        HeldCalls calls;
        PenState start;
        StartReads reads;
        int times = 1;
        bool keepable = true;
        QRegion area;  // the pixels the calls set
        QImage pixels;
    };

    // What is left of a text when the same text follows one pixel to its
    // right: one column of pixels, the same wherever it is written.
    struct CoveredText {
        std::string text;
        int fontPoints = 0;
        bool oneColumn = false;  // else the run is simply drawn
        int width = 0;           // the columns the text sets
        int column = 0;          // the column left, from the text's x
        std::vector<std::pair<int, QRgb>> rows;  // its pixels: row from the text's y, colour
    };

    QImageCanvas(QRgb background, QSize size);
    bool Holding() const { return holdDepth_ > 0; }
    bool Matches(const Kept& kept) const;
    void Keep(Kept& kept);
    // Draws the held calls; runs of one text one pixel apart set the
    // columns the later texts leave instead of drawing each text.
    void DrawHeld();
    const CoveredText& Covered(const std::string& text);

    QImage image_;
    std::unique_ptr<QPainter> painter_;  // open for the canvas's whole life
    int holdDepth_ = 0;
    HeldCalls held_;
    PenState heldStart_;
    std::vector<Kept> kept_;
    std::vector<CoveredText> covered_;
    int repeatsCopied_ = 0;
    int textsCovered_ = 0;
};

}  // namespace qtshared
