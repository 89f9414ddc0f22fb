// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon, built into the program as bare pixels: the icon theme's sizes up to 128 px,
// with the very pixels of the PNGs the package installs.
#include "UiFixture.h"

#include "ui/AppIdentity.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quorvel {
namespace {

TEST(AppIdentity, TheIconHasTheThemeSizesUpTo128WithTheInstalledPixels) {
    test::App();
    const QIcon icon = AppIcon();
    std::vector<int> sizes;
    for (const QSize& size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sizes.push_back(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128}));
    for (const int size : {16, 128}) {
        const QImage installed =
            QImage(QStringLiteral(QUORVEL_ICON_DIR "/%1x%1/%2.png").arg(size).arg(AppId()))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(installed.isNull()) << size;
        const QImage shown =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, installed) << size;
    }
}

} // namespace
} // namespace quorvel
