#include <gtest/gtest.h>

#include "qimage_canvas.h"

TEST(QImageCanvas, StartsWhite) {
    QImageCanvas c;
    EXPECT_EQ(c.Image().size(), QSize(801, 305));
    EXPECT_EQ(c.Image().pixel(400, 150), qRgb(255, 255, 255));
}
