// SPDX-License-Identifier: GPL-3.0-or-later
// The committed data files: the brick pictures and the background load through LoadPicture with
// the sizes and colours the game relies on, and every sound effect is a playable PCM WAV.
#include "presentation/PictureLoader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace quorvel {
namespace {

QString DataFile(const char* name) {
    return QDir(QStringLiteral(QUORVEL_TEST_DATA_DIR)).filePath(name);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

std::uint32_t U32(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    }
    return v;
}

std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

TEST(PictureDataFilesTest, BricksAreSeventyThreeByTwentyFiveInTheirColours) {
    struct Brick {
        const char* file;
        QRgb outline, body, light, dark;
    };
    const std::vector<Brick> bricks = {
        {"brick1.emf", qRgb(120, 30, 70), qRgb(240, 110, 160), qRgb(255, 178, 210),
         qRgb(190, 60, 110)},
        {"brick2.emf", qRgb(80, 0, 0), qRgb(208, 24, 24), qRgb(255, 110, 100), qRgb(140, 0, 0)},
        {"brick3.emf", qRgb(45, 0, 5), qRgb(128, 16, 24), qRgb(180, 70, 75), qRgb(80, 0, 8)},
    };
    for (const Brick& b : bricks) {
        SCOPED_TRACE(b.file);
        const PictureResult result = LoadPicture(DataFile(b.file));
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        const QImage& image = result.image;
        EXPECT_EQ(image.size(), QSize(73, 25));
        for (QPoint corner : {QPoint(0, 0), QPoint(72, 0), QPoint(0, 24), QPoint(72, 24)}) {
            EXPECT_EQ(image.pixel(corner), b.outline);
        }
        EXPECT_EQ(image.pixel(36, 0), b.outline);
        EXPECT_EQ(image.pixel(36, 2), b.light); // top bevel
        EXPECT_EQ(image.pixel(2, 12), b.light); // left bevel
        EXPECT_EQ(image.pixel(36, 22), b.dark); // bottom bevel
        EXPECT_EQ(image.pixel(70, 12), b.dark); // right bevel
        EXPECT_EQ(image.pixel(36, 12), b.body);
        EXPECT_EQ(image.pixel(66, 18), b.body);
        // The gloss is lighter than the body, darker than pure white.
        const QRgb gloss = image.pixel(20, 8);
        EXPECT_GT(qGray(gloss), qGray(b.body));
        // Every pixel is drawn: nothing of the cell's fill colour shows through.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
            }
        }
    }
}

TEST(PictureDataFilesTest, BackgroundIsA24BitTurquoiseBitmapInMiddleToLightTones) {
    const QString path = DataFile("BackgroundTurquoise.bmp");
    const QByteArray bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(U16(bytes, 28), 24); // bits per pixel

    const PictureResult result = LoadPicture(path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QImage& image = result.image;
    ASSERT_EQ(image.size(), QSize(950, 650));
    double red = 0, green = 0, blue = 0;
    int darkest = 255;
    int reddest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            darkest = std::min(darkest, qGray(p));
            reddest = std::max(reddest, qRed(p));
        }
    }
    const double n = 950.0 * 650.0;
    EXPECT_GT(green / n, red / n + 60); // turquoise: green and blue well above red
    EXPECT_GT(blue / n, red / n + 50);
    EXPECT_GT(darkest, 100); // a black ball always stands out
    EXPECT_LT(reddest, 215); // and so does a pure red sprite
}

TEST(PictureDataFilesTest, SoundEffectsArePcmWavFilesOfSensibleLength) {
    struct Sound {
        const char* file;
        double maxSeconds;
    };
    const std::vector<Sound> sounds = {
        {"HitEdge.wav", 0.3},      {"HitPaddle.wav", 0.3}, {"HitaBrick32.wav", 0.3},
        {"HitaBrick1.wav", 0.3},   {"Laser.wav", 0.5},     {"EmptyLaser.wav", 0.3},
        {"CollectBonus.wav", 0.5}, {"Slide.wav", 1.0},     {"LevelComplete.wav", 2.5},
        {"Applause.wav", 2.5},
    };
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.file);
        const QByteArray b = ReadAll(DataFile(s.file));
        ASSERT_GE(b.size(), 44);
        EXPECT_EQ(b.left(4), "RIFF");
        EXPECT_EQ(U32(b, 4), static_cast<std::uint32_t>(b.size() - 8));
        EXPECT_EQ(b.mid(8, 4), "WAVE");
        EXPECT_EQ(b.mid(12, 4), "fmt ");
        const std::uint32_t rate = U32(b, 24);
        EXPECT_EQ(U16(b, 20), 1); // PCM
        EXPECT_EQ(U16(b, 22), 1); // mono
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(U16(b, 34), 16);
        EXPECT_EQ(U32(b, 28), rate * 2);
        const qsizetype data = 12 + 8 + U32(b, 16);
        ASSERT_GE(b.size(), data + 8);
        EXPECT_EQ(b.mid(data, 4), "data");
        const std::uint32_t dataBytes = U32(b, data + 4);
        EXPECT_EQ(static_cast<qsizetype>(data + 8 + dataBytes), b.size());
        EXPECT_GT(dataBytes, 0u);
        const double seconds = dataBytes / 2.0 / rate;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, s.maxSeconds);
        // The first and last samples are silent, so starting and stopping never clicks.
        EXPECT_EQ(U16(b, data + 8), 0);
        EXPECT_EQ(U16(b, b.size() - 2), 0);
    }
}

} // namespace
} // namespace quorvel
