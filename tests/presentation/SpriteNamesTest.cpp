// SPDX-License-Identifier: GPL-3.0-or-later
// The name sprites rendered with the system's fonts, under the offscreen platform.
#include "presentation/NameSprites.h"
#include "presentation/SurfaceCanvas.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace quorvel {
namespace {

// Fixture that creates one QGuiApplication for the whole suite, so that name sprites can be
// rendered with the system's fonts.
class SpriteNamesTest : public ::testing::Test {
  protected:
    // The platform variable must be set before the application is constructed, since Qt reads it
    // then. argc and argv are static because QGuiApplication keeps references to them for as long
    // as it lives.
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "sprite_names_test";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Destroys the application after the suite's last test.
    static void TearDownTestSuite() { app.reset(); }

    static std::unique_ptr<QGuiApplication> app;
};

std::unique_ptr<QGuiApplication> SpriteNamesTest::app;

// Bounding box of the letter pixels; -1 means no letter pixel has been seen yet.
struct Ink {
    int Left = -1, Right = -1, Top = -1, Bottom = -1;
};

TEST_F(SpriteNamesTest, EachNameFillsItsBoxWithMatchingPictureAndMask) {
    for (const NameSpriteInfo& info : kNameSprites) {
        SCOPED_TRACE(std::string(info.Text));
        const NameSpritePictures sprite = RenderNameSprite(info);
        ASSERT_EQ(sprite.Picture.Width(), info.Width);
        ASSERT_EQ(sprite.Picture.Height(), info.Height);
        ASSERT_EQ(sprite.Mask.Width(), info.Width);
        ASSERT_EQ(sprite.Mask.Height(), info.Height);

        Ink ink;
        for (int y = 0; y < info.Height; ++y) {
            for (int x = 0; x < info.Width; ++x) {
                // A black mask pixel marks a letter; any colour other than black or white fails
                // the next assertion.
                const bool letter = sprite.Mask.Pixel(x, y) == kBlack;
                ASSERT_TRUE(letter || sprite.Mask.Pixel(x, y) == kWhite);
                // The picture must be kNameColour exactly where the mask is black, and black
                // everywhere else.
                ASSERT_EQ(sprite.Picture.Pixel(x, y), letter ? kNameColour : kBlack);
                if (letter) {
                    // The first letter pixel seeds Left and Top. Right and Bottom start at -1, so
                    // std::max alone is enough for them.
                    ink.Left = ink.Left < 0 ? x : std::min(ink.Left, x);
                    ink.Right = std::max(ink.Right, x);
                    ink.Top = ink.Top < 0 ? y : std::min(ink.Top, y);
                    ink.Bottom = std::max(ink.Bottom, y);
                }
            }
        }
        // Left is still -1 only if the mask held no black pixel at all.
        ASSERT_GE(ink.Left, 0) << "no letters drawn";
        // Centred in the box, give or take the glyphs' own side bearings.
        EXPECT_LE(std::abs(ink.Left - (info.Width - 1 - ink.Right)), 3);
        // Compares the top margin with the bottom one. For example, height 20 with ink on rows 5
        // to 15 gives 5 against 20 - 1 - 15 = 4, a difference of 1.
        EXPECT_LE(std::abs(ink.Top - (info.Height - 1 - ink.Bottom)), 4);
    }
}

TEST_F(SpriteNamesTest, InstallAllSpritesFillsEverySlot) {
    SurfaceCanvas canvas(10, 10);
    InstallAllSprites(canvas);
    // Every SpriteId below kSpriteCount must hold a non-empty surface after installation.
    for (int id = 0; id < kSpriteCount; ++id) {
        EXPECT_GT(canvas.Sprite(static_cast<SpriteId>(id)).Width(), 0) << id;
    }
    // The Wrap chip's name mask is installed at the size listed for it.
    EXPECT_EQ(canvas.Sprite(NameMask(ChipKind::Wrap)).Width(), NameSpriteOf(ChipKind::Wrap).Width);
    EXPECT_EQ(canvas.Sprite(NameMask(ChipKind::Wrap)).Height(),
              NameSpriteOf(ChipKind::Wrap).Height);
}

} // namespace
} // namespace quorvel
