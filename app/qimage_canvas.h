// The chart's canvas on an 801 x 305 QImage, white at start.
#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QPainter>
#include <QPoint>

#include <memory>

#include "state/canvas.h"

class QImageCanvas : public core::Canvas {
public:
    static constexpr int kWidth = 801;
    static constexpr int kHeight = 305;

    QImageCanvas();
    ~QImageCanvas() override;
    QImageCanvas(const QImageCanvas&) = delete;
    QImageCanvas& operator=(const QImageCanvas&) = delete;

    const QImage& Image() const { return image_; }

    void SetPenColor(core::Color color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(core::PenStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;

    // The 8-point sans-serif font of the canvas, without antialiasing.
    static QFont CanvasFont();

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;  // open for the canvas's whole life
    QPen pen_;
    QPoint position_;
    int textAscent_ = 0;
};
