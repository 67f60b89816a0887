// The chart's canvas on an 801 x 305 QImage, white at start.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>

#include "painter_canvas.h"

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

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;  // open for the canvas's whole life
};
