// SPDX-License-Identifier: GPL-3.0-or-later
// LoadPicture: each format read from a file, the format found by content, and the errors for
// files that are missing, empty, unknown, damaged or cut short.
#include "presentation/PictureLoader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// The game loads pictures with a QGuiApplication running (metafile text needs its fonts), so
// every test of this program does too.
class GuiApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[20] = "picture_loader_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] const ::testing::Environment* const kGuiApplication =
    ::testing::AddGlobalTestEnvironment(new GuiApplication);

// A 2 x 2 GIF written by hand (Qt has no GIF writer): red, green / blue, white.
const QByteArray kGif = QByteArray::fromHex("474946383961" // GIF89a
                                            "0200020091"   // 2 x 2, 4-colour global table
                                            "0000"         // background, aspect
                                            "ff000000ff000000ffffffff" // palette
                                            "2c000000000200020000"     // image descriptor
                                            "0203443405"               // LZW: clear 0 1 2 3 end
                                            "00"                       // end of image data
                                            "3b");                     // trailer

// A placeable metafile, 20 x 10 at 96 dpi, with a red rectangle (black outline) at 3,2 - 15,8.
const QByteArray kWmf = QByteArray::fromHex("d7cdc69a00000000000014000a00600000000000"
                                            "6f57010009000003340000000200080000000000"
                                            "050000000b0200000000050000000c020a001400"
                                            "07000000fc020000ff000000000008000000fa02"
                                            "00000100000000000000040000002d0100000400"
                                            "00002d010100070000001b0408000f0002000300"
                                            "030000000000");

// GIF compressed data: each code with its width in bits, packed from the lowest bit up.
QByteArray PackCodes(const std::vector<std::pair<int, int>>& codes) {
    QByteArray data;
    std::uint32_t bits = 0;
    int count = 0;
    for (const auto& [code, width] : codes) {
        bits |= static_cast<std::uint32_t>(code) << count;
        count += width;
        for (; count >= 8; count -= 8, bits >>= 8)
            data += static_cast<char>(bits & 0xFF);
    }
    if (count > 0)
        data += static_cast<char>(bits & 0xFF);
    return data;
}

class PictureLoaderTest : public ::testing::Test {
  protected:
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray Encode(const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, format, 100));
        return bytes;
    }

    static QImage Pattern() {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(qRgb(20, 200, 190));
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 20; ++x) {
                image.setPixel(x, y, qRgb(230, 30, 40));
            }
        }
        return image;
    }

    QTemporaryDir dir_;
};

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

TEST_F(PictureLoaderTest, EachFormatLoadsAtItsOwnSizeAsArgb32) {
    const QImage pattern = Pattern();
    const PictureResult bmp = LoadPicture(Write("p.bmp", Encode(pattern, "BMP")));
    ASSERT_TRUE(bmp.ok()) << bmp.error.toStdString();
    EXPECT_EQ(bmp.image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(bmp.image.size(), QSize(40, 30));
    EXPECT_EQ(bmp.image.pixel(5, 5), qRgb(230, 30, 40));
    EXPECT_EQ(bmp.image.pixel(35, 25), qRgb(20, 200, 190));

    const PictureResult jpeg = LoadPicture(Write("p.jpg", Encode(pattern, "JPEG")));
    ASSERT_TRUE(jpeg.ok()) << jpeg.error.toStdString();
    EXPECT_EQ(jpeg.image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(jpeg.image.size(), QSize(40, 30));
    EXPECT_TRUE(Near(jpeg.image.pixel(5, 5), qRgb(230, 30, 40), 12));
    EXPECT_TRUE(Near(jpeg.image.pixel(35, 25), qRgb(20, 200, 190), 12));

    const PictureResult gif = LoadPicture(Write("p.gif", kGif));
    ASSERT_TRUE(gif.ok()) << gif.error.toStdString();
    EXPECT_EQ(gif.image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(gif.image.size(), QSize(2, 2));
    EXPECT_EQ(gif.image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(gif.image.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(gif.image.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(gif.image.pixel(1, 1), qRgb(255, 255, 255));

    const PictureResult wmf = LoadPicture(Write("p.wmf", kWmf));
    ASSERT_TRUE(wmf.ok()) << wmf.error.toStdString();
    EXPECT_EQ(wmf.image.size(), QSize(20, 10));
    EXPECT_EQ(wmf.image.pixel(8, 5), qRgb(255, 0, 0));
    EXPECT_EQ(wmf.image.pixel(3, 2), qRgb(0, 0, 0));
    EXPECT_EQ(wmf.image.pixel(1, 1), qRgb(255, 255, 255));
}

// The 24-bit rows are converted four pixels at a time, by a byte shuffle where the processor has
// one and by shifts for the last few: every width up to several steps and a remainder, with
// every byte of every pixel different, must give Qt's own pixels.
TEST_F(PictureLoaderTest, A24BitBmpOfEveryRowWidthHasExactlyItsPixels) {
    for (int width = 1; width <= 19; ++width) {
        QImage image(width, 3, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y,
                               qRgb(7 * x + 100 * y + 1, 250 - 11 * x - y, 13 * x + 3 * y + 60));
        const PictureResult bmp = LoadPicture(Write("w.bmp", Encode(image, "BMP")));
        ASSERT_TRUE(bmp.ok()) << bmp.error.toStdString();
        EXPECT_EQ(bmp.image.convertToFormat(QImage::Format_RGB32), image) << width << " px wide";
    }
}

TEST_F(PictureLoaderTest, ContentDecidesOverTheExtension) {
    const QImage pattern = Pattern();
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"bitmap.gif", Encode(pattern, "BMP")},
        {"photo.bmp", Encode(pattern, "JPEG")},
        {"animation.jpeg", kGif},
        {"drawing.emf", kWmf},
        {"no-extension", kWmf},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        const PictureResult result = LoadPicture(Write(name, bytes));
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
    }
}

TEST_F(PictureLoaderTest, FilesThatAreNoPictureGiveAnErrorNamingTheFile) {
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"empty.bmp", {}},
        {"notes.txt", "just some words, not a picture"},
        {"notes.bmp", "just some words, not a picture"},
        {"notes.wmf", "just some words, not a picture"},
        {"notes.emf", "just some words, not a picture"},
        {"image.png", Encode(Pattern(), "PNG")},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = Write(name, bytes);
        const PictureResult result = LoadPicture(path);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.image.isNull());
        EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
    }
    const QString missing = dir_.filePath("missing.bmp");
    EXPECT_TRUE(LoadPicture(missing).error.contains(missing));
    EXPECT_TRUE(LoadPicture(missing).error.contains("does not exist"));
    EXPECT_FALSE(LoadPicture(dir_.path()).ok());
    EXPECT_FALSE(LoadPicture(QString()).ok());
}

// Headers that are fine over bodies cut short or garbled: an error or a clean image of the
// declared size, never a crash or a hang.
TEST_F(PictureLoaderTest, TruncatedAndDamagedBodiesGiveAnErrorOrACleanImage) {
    const QImage pattern = Pattern();
    const std::vector<std::pair<QString, QByteArray>> goods = {
        {"t.bmp", Encode(pattern, "BMP")},
        {"t.jpg", Encode(pattern, "JPEG")},
        {"t.gif", kGif},
        {"t.wmf", kWmf},
    };
    for (const auto& [name, good] : goods) {
        for (double keep : {0.2, 0.5, 0.8, 0.95}) {
            SCOPED_TRACE(name.toStdString() + " kept " + std::to_string(keep));
            const PictureResult result =
                LoadPicture(Write(name, good.left(static_cast<qsizetype>(good.size() * keep))));
            if (result.ok()) {
                EXPECT_FALSE(result.image.size().isEmpty());
            } else {
                EXPECT_FALSE(result.error.isEmpty());
            }
        }
        QByteArray garbled = good;
        for (qsizetype i = garbled.size() / 3; i < garbled.size(); i += 7) {
            garbled[i] = static_cast<char>(garbled[i] ^ 0x5A);
        }
        const PictureResult result = LoadPicture(Write(name, garbled));
        EXPECT_TRUE(result.ok() || !result.error.isEmpty()) << name.toStdString();
    }
}

// Qt's reader would fill the missing rows with black: a BMP cut short must be refused.
TEST_F(PictureLoaderTest, ABmpShorterThanItsHeaderSaysIsRefused) {
    const QByteArray good = Encode(Pattern(), "BMP");
    ASSERT_TRUE(LoadPicture(Write("whole.bmp", good)).ok());
    for (double keep : {0.5, 0.9, 0.999}) {
        const auto cut = static_cast<qsizetype>(good.size() * keep);
        const PictureResult result = LoadPicture(Write("cut.bmp", good.left(cut)));
        EXPECT_FALSE(result.ok()) << keep;
        EXPECT_TRUE(result.error.contains("shorter than its header says")) << keep;
    }
    // Cut inside the headers themselves, down to the signature.
    for (qsizetype cut : {2, 17, 30, 53}) {
        const PictureResult result = LoadPicture(Write("cut.bmp", good.left(cut)));
        EXPECT_FALSE(result.ok()) << cut;
        EXPECT_TRUE(result.error.contains("shorter than its header says")) << cut;
    }
    // A header that leaves the file size out (0) is still measured by its pixel rows.
    QByteArray unsized = good;
    unsized[2] = unsized[3] = unsized[4] = unsized[5] = 0;
    EXPECT_TRUE(LoadPicture(Write("unsized.bmp", unsized)).ok());
    EXPECT_FALSE(LoadPicture(Write("unsized-cut.bmp", unsized.left(unsized.size() - 10))).ok());
    // An 8 x 2 two-colour bitmap whose header names 40 colours: the rows are read after the
    // table, which runs past where the file says they start, so the file needs 54 + 160 + 8.
    QByteArray manyColours =
        QByteArray::fromHex("424d 46000000 00000000 3e000000" // 70 bytes, rows at 62
                            "28000000 08000000 02000000 0100 0100 00000000 08000000" // 8 x 2, 1 bit
                            "00000000 00000000 28000000 00000000" // 40 colours used
                            "00000000 ffffff00"                   // black, white
                            "f0000000 0f000000");                 // the two rows
    ASSERT_EQ(manyColours.size(), 70);
    const PictureResult shortOfColours = LoadPicture(Write("colours.bmp", manyColours));
    EXPECT_EQ(shortOfColours.error.toStdString(),
              "Cannot load the picture \"" + dir_.filePath("colours.bmp").toStdString() +
                  "\": the file is shorter than its header says (70 of 222 bytes).");
    manyColours.append(QByteArray(222 - manyColours.size(), '\0'));
    EXPECT_TRUE(LoadPicture(Write("colours-whole.bmp", manyColours)).ok());
    // Rows said to start inside the info header are read after it: 54 + two rows of 8 bytes.
    const QByteArray rowsInHeader = QByteArray::fromHex(
        "424d 3e000000 00000000 1e000000"                        // 62 bytes, rows at 30
        "28000000 02000000 02000000 0100 1800 00000000 10000000" // 2 x 2, 24 bits
        "00000000 00000000 00000000 00000000"
        "0000ff00ff000000"); // one row
    EXPECT_TRUE(LoadPicture(Write("inside.bmp", rowsInHeader))
                    .error.contains("shorter than its header says (62 of 70 bytes)"));
}

// The oldest BMP info header (12 bytes, 16-bit sizes) is read as such, and measured by its rows.
TEST_F(PictureLoaderTest, ABmpWithTheOldestInfoHeaderLoadsItsPixels) {
    // 2 x 2, 24 bits, bottom row first, each row padded to 8 bytes.
    const QByteArray bmp = QByteArray::fromHex("424d2a000000000000001a000000" // file header
                                               "0c000000020002000100"
                                               "1800"               // info header
                                               "0000ff00ff000000"   // bottom: red, green
                                               "ff0000ffffff0000"); // top: blue, white
    const PictureResult result = LoadPicture(Write("old.bmp", bmp));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    ASSERT_EQ(result.image.size(), QSize(2, 2));
    EXPECT_EQ(result.image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(result.image.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(result.image.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(result.image.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_FALSE(LoadPicture(Write("old-cut.bmp", bmp.left(bmp.size() - 4))).ok());
}

// An RLE bitmap may skip pixels (a move, an early end of row or of picture): they show the
// first colour, as on a cleared bitmap, never what memory held. Qt's reader leaves them unset.
TEST_F(PictureLoaderTest, RunLengthBitmapsShowTheFirstColourWhereTheySkip) {
    const auto rle = [](int bits, const char* data) {
        const QByteArray pixels = QByteArray::fromHex(data);
        const int colours = 4;
        QByteArray bmp = QByteArray::fromHex("424d") + QByteArray(52, '\0');
        const auto set = [&bmp](int at, std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                bmp[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        set(2, 14 + 40 + 4 * colours + pixels.size(), 4);
        set(10, 14 + 40 + 4 * colours, 4);
        set(14, 40, 4);
        set(18, 5, 4); // width
        set(22, 3, 4); // height, bottom row first
        set(26, 1, 2);
        set(28, bits, 2);
        set(30, bits == 8 ? 1 : 2, 4);
        set(46, colours, 4);
        // Black, red, green, blue.
        bmp += QByteArray::fromHex("00000000"
                                   "0000ff00"
                                   "00ff0000"
                                   "ff000000");
        return bmp + pixels;
    };
    const QRgb k = qRgb(0, 0, 0), r = qRgb(255, 0, 0), g = qRgb(0, 255, 0), b = qRgb(0, 0, 255);
    struct Case {
        const char* name;
        int bits;
        const char* data;
        std::vector<QRgb> rows; // top row first
    };
    const std::vector<Case> cases = {
        // A run of red past the right edge, the row's end; a move two right and up one, over
        // the middle row; a run of green; then the end of the picture.
        {"rle8",
         8,
         "0701"
         "0000"
         "00020201"
         "0202"
         "0001",
         {k, k, g, g, k, k, k, k, k, k, //
          r, r, r, r, r}},
        // Three indices as they are (padded), then the end of the row; a run of blue; the end
        // of the picture, leaving the top row unwritten.
        {"rle8 absolute",
         8,
         "0003030201"
         "00"
         "0000"
         "0503"
         "0001",
         {k, k, k, k, k, //
          b, b, b, b, b, //
          b, g, r, k, k}},
        // Four indices at four bits; a run alternating green and black past the edge.
        {"rle4",
         4,
         "00041230"
         "0000"
         "0820"
         "0001",
         {k, k, k, k, k, g, k, g, k, g, //
          r, g, b, k, k}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult result = LoadPicture(Write("rle.bmp", rle(c.bits, c.data)));
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        ASSERT_EQ(result.image.size(), QSize(5, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(result.image.pixel(x, y), c.rows[y * 5 + x]) << x << "," << y;
    }
    // Data that stops before the last row, without the end of the picture, is a file cut short.
    const PictureResult cut = LoadPicture(Write("rle-cut.bmp", rle(8, "0501"
                                                                      "0000"
                                                                      "05")));
    EXPECT_FALSE(cut.ok());
    EXPECT_TRUE(cut.error.contains("ends inside the picture")) << cut.error.toStdString();
}

// Codes the decoder's table does not hold yet would send Qt's reader to entries nobody wrote.
TEST_F(PictureLoaderTest, AGifWhoseCodesPassItsTableIsRefused) {
    // kGif with other compressed data: 2-bit colours, so clear is 4, end 5, and the first new
    // entry 6; codes are 3 bits wide until entry 8 is made.
    const auto gif = [](int minimum, const std::vector<std::pair<int, int>>& codes) {
        const QByteArray data = PackCodes(codes);
        return kGif.left(35) + static_cast<char>(minimum) + static_cast<char>(data.size()) + data +
               QByteArray::fromHex("003b");
    };
    // clear, 0, then 6: the entry the code itself makes (0 0), which a decoder can tell.
    EXPECT_TRUE(LoadPicture(Write("self.gif", gif(2, {{4, 3}, {0, 3}, {6, 3}, {5, 3}}))).ok());
    // Whatever follows the end code is ignored, however long.
    std::vector<std::pair<int, int>> trailing = {{4, 3}, {0, 3}, {5, 3}};
    trailing.insert(trailing.end(), 40, {0xFF, 8});
    EXPECT_TRUE(LoadPicture(Write("trailing.gif", gif(2, trailing))).ok());
    const std::vector<std::pair<const char*, QByteArray>> damaged = {
        {"a first code that is no colour", gif(2, {{4, 3}, {6, 3}, {5, 3}})},
        {"a code beyond the next entry", gif(2, {{4, 3}, {0, 3}, {7, 3}, {5, 3}})},
        {"a code size past the table", gif(12, {{0, 13}})},
    };
    for (const auto& [name, bytes] : damaged) {
        const PictureResult result = LoadPicture(Write("damaged.gif", bytes));
        EXPECT_FALSE(result.ok()) << name;
        EXPECT_TRUE(result.error.contains("compressed data is damaged")) << name;
    }
}

// A first picture smaller than the screen, with colours of its own: around it, the background
// colour from its own table, which Qt's reader looked up before reading that table.
TEST_F(PictureLoaderTest, AGifsSmallerFirstPictureWithItsOwnColoursHasADefinedBackground) {
    const QByteArray data = PackCodes({{4, 3}, {1, 3}, {1, 3}, {5, 3}}); // clear, 1, 1, end
    const QByteArray gif = QByteArray::fromHex("474946383961"
                                               "04000200"
                                               "80"
                                               "0000" // 4 x 2
                                               "ffff00"
                                               "ffff00" // global: yellow, yellow
                                               "2c"
                                               "0100"
                                               "0000"
                                               "0200"
                                               "0100"
                                               "80" // 2 x 1 at 1,0
                                               "0000ff"
                                               "00ff00" // its own: blue, green
                                               "02") +
                           static_cast<char>(data.size()) + data + QByteArray::fromHex("003b");
    const PictureResult result = LoadPicture(Write("inset.gif", gif));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    ASSERT_EQ(result.image.size(), QSize(4, 2));
    const QRgb blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
    const std::vector<QRgb> expected = {blue, green, green, blue, blue, blue, blue, blue};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(result.image.pixel(x, y), expected[y * 4 + x]) << x << "," << y;
}

// Qt's reader shows what it got of a GIF cut inside its image data, the rest left blank.
TEST_F(PictureLoaderTest, AGifCutInsideItsPictureIsRefused) {
    // kGif: the code size at 35, one data block at 36 - 39, its terminator at 40, the trailer 41.
    for (qsizetype cut : {38, 39, 40}) {
        const PictureResult result = LoadPicture(Write("cut.gif", kGif.left(cut)));
        EXPECT_FALSE(result.ok()) << cut;
        EXPECT_TRUE(result.error.contains("ends inside the picture")) << cut;
    }
    // Without only its trailer the picture is whole.
    EXPECT_TRUE(LoadPicture(Write("no-trailer.gif", kGif.left(kGif.size() - 1))).ok());
}

// Loading a picture stays well under a second: one whose size, with its file, promises more
// decoding than that is refused from its header, before any pixel is decoded.
TEST_F(PictureLoaderTest, PicturesTooCostlyToDecodeAreRefusedFromTheirHeader) {
    struct Case {
        int side;
        const char* reason;
    };
    for (const Case& c : {Case{5700, "would take too long to decode"}, Case{6000, "too large"}}) {
        QByteArray gif = kGif;
        for (int at : {6, 8, 30, 32}) { // screen width and height, image width and height
            gif[at] = static_cast<char>(c.side & 0xFF);
            gif[at + 1] = static_cast<char>(c.side >> 8);
        }
        const PictureResult result = LoadPicture(Write("large.gif", gif));
        EXPECT_FALSE(result.ok()) << c.side;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.reason))) << result.error.toStdString();
    }
}

TEST_F(PictureLoaderTest, HugeDeclaredSizeFailsWithoutAllocating) {
    QByteArray bmp = Encode(Pattern(), "BMP");
    const auto setWord = [&bmp](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bmp[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    setWord(18, 60000); // width
    setWord(22, 60000); // height
    const PictureResult result = LoadPicture(Write("huge.bmp", bmp));
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());

    QByteArray gif = kGif;
    gif[6] = gif[7] = gif[8] = gif[9] = '\xFF';     // screen 65535 x 65535
    gif[30] = gif[31] = gif[32] = gif[33] = '\xFF'; // image 65535 x 65535
    EXPECT_FALSE(LoadPicture(Write("huge.gif", gif)).ok());
}

// Files the fuzzers made: the first two froze loading for tens of seconds, the next two made
// libwmf ask for gigabytes, and Qt's reader showed the last with pixels nobody wrote. Each is
// now refused at once, like any unreadable picture.
TEST(PictureReproTest, FuzzedFilesAreRefusedWithTheirReason) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"wmf-polyline-hang.wmf", "the metafile takes too long to draw"},
        {"emf-polygon-hang.emf", "the metafile takes too long to draw"},
        {"wmf-bitmap-palette-oom.wmf", "has a bitmap with more colours than it can hold"},
        {"wmf-header-maxrecord-oom.wmf", "announces a record larger than any it holds"},
        {"bmp-info-header-past-end.bmp", "shorter than its header says"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir(QStringLiteral(QUORVEL_REPRO_DIR)).filePath(c.file);
        ASSERT_TRUE(QFileInfo::exists(path));
        const PictureResult result = LoadPicture(path);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QLatin1String(c.reason))) << result.error.toStdString();
    }
}

} // namespace
} // namespace quorvel
