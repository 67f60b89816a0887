// Pixel checks on chart images.
#pragma once

#include <QImage>

// Counts pixels on their low 24 bits, so alpha plays no part; the two checks below rest on this
// count, and an image without pixels passes as all white.
inline int CountColor(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
                ++count;
            }
        }
    }
    return count;
}

inline bool HasColor(const QImage& image, QRgb color) { return CountColor(image, color) > 0; }

inline bool AllWhite(const QImage& image) {
    return CountColor(image, qRgb(255, 255, 255)) == image.width() * image.height();
}
