// Colour checks on rendered pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace qttestsupport {

inline bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Whether a pixel within radius of p has the colour.
inline bool ColourNear(const QImage& image, QPoint p, QRgb colour, int radius, int tolerance = 40) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.valid(q) && Near(image.pixel(q), colour, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

// The rows of every pixel of the colour inside area, top to bottom.
inline std::vector<int> RowsOf(const QImage& image, QRgb colour, const QRect& area, int tolerance = 40) {
    std::vector<int> rows;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            if (Near(image.pixel(x, y), colour, tolerance)) {
                rows.push_back(y);
            }
        }
    }
    return rows;
}

inline int Median(std::vector<int> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace qttestsupport
