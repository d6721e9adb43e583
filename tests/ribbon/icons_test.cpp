// The icons drawn by code stay sharp on a scaled screen: drawn for twice the pixels, an icon is
// the same picture as drawn at twice the size, not an enlarged copy.
#include "ribbon/icons.h"

#include <QImage>

#include <gtest/gtest.h>

namespace gaugix {
namespace {

TEST(Icons, AtTwiceThePixelsEveryIconIsDrawnNotEnlarged) {
    for (int i = 0; i <= static_cast<int>(Icon::Send); ++i) {
        SCOPED_TRACE(i);
        const auto icon = static_cast<Icon>(i);
        const QPixmap scaled = DrawIcon(icon, 32, 2.0);
        EXPECT_EQ(scaled.size(), QSize(64, 64));
        EXPECT_EQ(scaled.deviceIndependentSize(), QSizeF(32, 32));
        QImage twice = scaled.toImage();
        twice.setDevicePixelRatio(1.0);
        EXPECT_EQ(twice, DrawIcon(icon, 64, 1.0).toImage());
        EXPECT_NE(twice, DrawIcon(icon, 32, 1.0).toImage().scaled(64, 64));
    }
}

}  // namespace
}  // namespace gaugix
