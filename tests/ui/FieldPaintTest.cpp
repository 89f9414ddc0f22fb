// SPDX-License-Identifier: GPL-3.0-or-later
// What the field shows: the small rectangles a tick repaints add up to what a full repaint
// paints, the background picture reaches the field in its own format, and name sprites are
// rendered when first drawn.
#include "presentation/NameSprites.h"
#include "presentation/PictureLoader.h"
#include "tests/ui/UiFixture.h"
#include "ui/FieldPictures.h"
#include "ui/FieldWidget.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace quorvel {
namespace {

using test::Find;
using test::WindowFixture;

// A demo game driven by a hand-moved clock: after every step the field as the screen shows it,
// built from the rectangles each tick repainted, must equal the field painted whole. The steps
// are uneven so that game ticks and chip ticks fall together in every combination.
TEST(FieldPaint, TheRectanglesATickRepaintsShowWhatAFullRepaintShows) {
    WindowFixture f;
    f.Store.Write("Sounds", "Play Sounds", "False");
    MainWindow& w = f.Open();
    std::int64_t wall = 0;
    w.Driver().SetWallClock([&wall] { return wall; });
    Find<QAction>(&w, "mnuDemoMode")->trigger();
    QApplication::processEvents();
    FieldWidget* field = w.Field();
    const QRect onWindow(field->mapTo(&w, QPoint(0, 0)), field->size());
    const int steps[] = {25, 10, 15, 25, 40, 5};
    int compared = 0;
    for (int k = 0; k < 400; ++k) {
        wall += steps[k % 6];
        w.Driver().CatchUp();
        QApplication::processEvents();
        // A chip tick after the last game tick draws into the field image without showing
        // it yet; a full repaint would show it early.
        if (!w.Canvas().Dirty().Empty())
            continue;
        const QImage shown = w.screen()->grabWindow(w.winId()).toImage().copy(onWindow);
        const QImage whole = field->grab().toImage();
        ASSERT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  whole.convertToFormat(QImage::Format_RGB32))
            << "at step " << k << ", " << wall << " ms";
        ++compared;
    }
    EXPECT_GT(compared, 100);
    EXPECT_TRUE(w.GameCore().State.GameInProgress) << "the demo game played all along";
}

// The share of the field's pixels, as the screen shows it, that have the given colour.
double ShownShare(MainWindow& w, QColor colour) {
    const FieldWidget* field = w.Field();
    const QRect inner(field->mapTo(&w, QPoint(FieldWidget::kBorder, FieldWidget::kBorder)),
                      field->contentsRect().size());
    const QImage shown = w.screen()->grabWindow(w.winId()).toImage().copy(inner);
    long long same = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            same += QColor(shown.pixel(x, y)) == colour ? 1 : 0;
    return static_cast<double>(same) / (static_cast<double>(shown.width()) * shown.height());
}

// A picture chosen from the menu covers the whole field at once, on the opening screen and
// during a game, before anything on the field has moved.
TEST(FieldPaint, AChosenBackgroundShowsAtOnceInEveryPhase) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain.bmp"));
    const QColor colour(0x20, 0x60, 0xA0);
    QImage plain(950, 650, QImage::Format_RGB32);
    plain.fill(colour);
    ASSERT_TRUE(plain.save(file, "BMP"));
    for (const bool playing : {false, true}) {
        WindowFixture f;
        f.Store.Write("Game Options", "Show Background Info", "False");
        f.Store.Write("Sounds", "Play Sounds", "False");
        MainWindow& w = f.Open();
        std::int64_t wall = 0;
        w.Driver().SetWallClock([&wall] { return wall; }); // no tick runs unless asked for
        if (playing)
            Find<QAction>(&w, "mnuPlay")->trigger();
        QApplication::processEvents();
        ASSERT_LT(ShownShare(w, colour), 0.01) << "playing " << playing;
        test::WhenModal<QFileDialog>([&](QFileDialog* chooser) {
            chooser->selectFile(file);
            QMetaObject::invokeMethod(chooser, "accept");
        });
        Find<QAction>(&w, "mnuCustomBackground")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(f.Store.Read("Game Options", "Background Image"), std::nullopt);
        EXPECT_EQ(w.GameCore().State.BackgroundImage, file.toStdString());
        // All but the bricks, the labels and the paddle on it.
        EXPECT_GT(ShownShare(w, colour), 0.75) << "playing " << playing;
    }
}

// The cover's message is laid out when the darkness first falls, not at start-up.
TEST(FieldPaint, TheDarknessCoverShowsItsMessageInTheMiddleOfTheField) {
    WindowFixture f;
    MainWindow& w = f.Open();
    FieldWidget* field = w.Field();
    QLabel* message = Find<QLabel>(&w, "lblBlack");
    QWidget* cover = message->parentWidget();
    ViewState view = w.GameCore().View;
    for (const bool dark : {true, false, true}) {
        view.DarknessVisible = dark;
        field->Sync(w.GameCore().State, view);
        EXPECT_EQ(cover->isVisible(), dark);
    }
    EXPECT_EQ(message->text(), "One Second of Darkness");
    EXPECT_TRUE(message->isVisible());
    const QPoint centre = message->geometry().center();
    EXPECT_LE(std::abs(centre.x() - cover->width() / 2), 1);
    EXPECT_LE(std::abs(centre.y() - field->height() / 2), 1);
    EXPECT_GT(message->width(), message->fontMetrics().horizontalAdvance("Darkness"));
}

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Half opaque colours, half see-through ones, and a fully transparent corner.
QImage Pattern(QImage::Format format, int width = 12) {
    QImage image(width, 8, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 20, y * 30, 200, x < 6 ? 255 : 40 + 20 * y));
    image.setPixel(width - 1, 7, qRgba(0, 0, 0, 0));
    return image;
}

// The same 24-bit BMP with its rows stored from the top down, as a negative height says.
QByteArray TopDown(QByteArray bmp) {
    const auto at = [&](int i) { return static_cast<unsigned char>(bmp[i]); };
    const int offset = at(10) | at(11) << 8 | at(12) << 16 | at(13) << 24;
    const int width = at(18) | at(19) << 8;
    const int height = at(22) | at(23) << 8;
    const int stride = (width * 3 + 3) / 4 * 4;
    const QByteArray rows = bmp.mid(offset);
    for (int y = 0; y < height; ++y)
        bmp.replace(offset + y * stride, stride, rows.mid((height - 1 - y) * stride, stride));
    const std::int32_t negative = -height;
    std::memcpy(bmp.data() + 22, &negative, 4);
    return bmp;
}

class FieldPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override { test::App(); }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(FieldPicturesTest, AnOpaquePictureHasTheColoursOfTheFullOneWithoutItsTransparency) {
    // The 24-bit BMP files take the game's own decoder, the others Qt's readers.
    const struct {
        const char* Name;
        QByteArray Bytes;
        int BmpBits;
    } files[] = {
        {"rgb.bmp", Encode(Pattern(QImage::Format_RGB32), "BMP"), 24},
        {"padded.bmp", Encode(Pattern(QImage::Format_RGB32, 13), "BMP"), 24},
        {"top-down.bmp", TopDown(Encode(Pattern(QImage::Format_RGB32, 13), "BMP")), 24},
        {"p.jpg", Encode(Pattern(QImage::Format_RGB32), "JPEG"), 0},
        {"indexed.bmp",
         Encode(Pattern(QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8), "BMP"), 8},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        if (file.BmpBits > 0) {
            ASSERT_EQ(file.Bytes[28], file.BmpBits) << "the kind of BMP the case is about";
        }
        const QString path = Write(file.Name, file.Bytes);
        const PictureResult full = LoadPicture(path);
        const PictureResult opaque = LoadPicture(path, PictureFormat::Opaque);
        ASSERT_TRUE(full.ok() && opaque.ok()) << full.error.toStdString();
        EXPECT_EQ(full.image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(opaque.image.format(), QImage::Format_RGB32);
        EXPECT_EQ(opaque.image, full.image.convertToFormat(QImage::Format_RGB32));
    }
}

// Loaded onto rows of another size, a picture shows what the whole one shows where the two
// meet and the fill colour elsewhere, from a file and from bytes alike. Plain BMPs are read only
// as far as the rows reach: rows wider than a read block, and more rows than one block holds.
TEST_F(FieldPicturesTest, APictureLoadedOntoRowsMatchesTheWholeOneWhereItCoversThem) {
    QImage tall(40, 1000, QImage::Format_RGB32);
    for (int y = 0; y < tall.height(); ++y)
        for (int x = 0; x < tall.width(); ++x)
            tall.setPixel(x, y, qRgb(x * 6, y % 256, y / 4));
    const QImage wide = Pattern(QImage::Format_RGB32, 12).scaled(22000, 3);
    const struct {
        const char* Name;
        QByteArray Bytes;
    } files[] = {
        {"padded.bmp", Encode(Pattern(QImage::Format_RGB32, 13), "BMP")},
        {"top-down.bmp", TopDown(Encode(Pattern(QImage::Format_RGB32, 13), "BMP"))},
        {"tall.bmp", Encode(tall, "BMP")},
        {"tall-top-down.bmp", TopDown(Encode(tall, "BMP"))},
        {"wide.bmp", Encode(wide, "BMP")},
        {"p.jpg", Encode(Pattern(QImage::Format_RGB32), "JPEG")},
        {"indexed.bmp",
         Encode(Pattern(QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8), "BMP")},
    };
    constexpr std::uint32_t kFill = 0xFF123456;
    for (const auto& file : files) {
        const QString path = Write(file.Name, file.Bytes);
        const PictureResult whole = LoadPicture(path, PictureFormat::Opaque);
        ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
        for (const QSize size : {QSize(5, 3), QSize(30, 20), QSize(41, 700), QSize(900, 2)}) {
            for (const bool fromFile : {true, false}) {
                SCOPED_TRACE(std::string(file.Name) + (fromFile ? " file " : " bytes ") +
                             std::to_string(size.width()) + "x" + std::to_string(size.height()));
                // A stride wider than the rows, whose padding must stay as it is.
                const int stride = size.width() + 3;
                std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride) * size.height(),
                                                  0);
                const PixelRows rows{pixels.data(), size.width(), size.height(), stride};
                const PictureOnto onto = fromFile
                                             ? LoadPictureOnto(path, rows, kFill)
                                             : DecodePictureOnto(file.Bytes, path, rows, kFill);
                ASSERT_TRUE(onto.ok()) << onto.error.toStdString();
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < stride; ++x) {
                        const bool covered = x < whole.image.width() && y < whole.image.height();
                        const std::uint32_t want = x >= size.width() ? 0
                                                   : covered         ? whole.image.pixel(x, y)
                                                                     : kFill;
                        ASSERT_EQ(pixels[static_cast<std::size_t>(y) * stride + x], want)
                            << x << "," << y;
                    }
            }
        }
    }
}

// Refused as the whole picture would be, with the rows left as they were.
TEST_F(FieldPicturesTest, APictureRefusedOntoRowsLeavesThemUnchanged) {
    const QByteArray good = Encode(Pattern(QImage::Format_RGB32), "BMP");
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Reason;
    } files[] = {
        {"cut.bmp", good.left(good.size() - 10), "shorter than its header says"},
        {"bad.bmp", "BM garbage", "Cannot load the picture"},
        {"empty.bmp", "", "the file is empty"},
        {"bad.gif", "GIF89a broken", "Cannot load the picture"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        const QString path = Write(file.Name, file.Bytes);
        std::vector<std::uint32_t> pixels(20 * 10, kBlack);
        const PictureOnto onto = LoadPictureOnto(path, {pixels.data(), 20, 10, 20}, kWhite);
        EXPECT_FALSE(onto.ok());
        EXPECT_FALSE(onto.changed);
        EXPECT_TRUE(onto.error.contains(QLatin1String(file.Reason))) << onto.error.toStdString();
        EXPECT_EQ(onto.error, LoadPicture(path, PictureFormat::Opaque).error);
        // The reason alone, for a message that names the file itself.
        EXPECT_TRUE(onto.error.contains(onto.reason));
        EXPECT_FALSE(onto.reason.contains(path) || onto.reason.endsWith(QLatin1Char('.')))
            << onto.reason.toStdString();
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kBlack), 200);
    }
}

TEST_F(FieldPicturesTest, ThePictureFillsTheFieldFromItsCornerAndAFailureKeepsIt) {
    SurfaceCanvas canvas(16, 10);
    FieldPictures pictures(canvas);
    const QImage small = Pattern(QImage::Format_RGB32);
    ASSERT_EQ(
        pictures.LoadBackground(Write("small.bmp", Encode(small, "BMP")).toStdString()).Result,
        PictureLoad::Outcome::Loaded);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t want =
                x < small.width() && y < small.height() ? small.pixel(x, y) : kWhite;
            ASSERT_EQ(canvas.Background().Pixel(x, y), want) << x << "," << y;
            ASSERT_EQ(canvas.Field().Pixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(canvas.Dirty().Bounds(), (Rect{0, 0, 16, 10})) << "repainted whole";

    // Neither a damaged file nor a missing one changes a picture already there.
    const std::uint32_t corner = canvas.Field().Pixel(0, 0);
    EXPECT_EQ(pictures.LoadBackground(Write("bad.bmp", "BM garbage").toStdString()).Result,
              PictureLoad::Outcome::Unreadable);
    EXPECT_EQ(pictures.LoadBackground(dir_.filePath("none.bmp").toStdString()).Result,
              PictureLoad::Outcome::NotFound);
    EXPECT_EQ(canvas.Field().Pixel(0, 0), corner);
}

TEST_F(FieldPicturesTest, TheBuiltInPictureIsDrawnOnlyWhenTheFieldHasNone) {
    const Surface builtIn = BuiltInBackground();
    const QString bad = Write("bad.gif", "GIF89a broken");
    const QString missing = dir_.filePath("none.bmp");
    for (const QString& path : {bad, missing}) {
        SCOPED_TRACE(path.toStdString());
        SurfaceCanvas canvas(40, 30);
        FieldPictures pictures(canvas);
        EXPECT_NE(pictures.LoadBackground(path.toStdString()).Result, PictureLoad::Outcome::Loaded);
        for (int y = 0; y < 30; y += 3)
            for (int x = 0; x < 40; x += 3)
                ASSERT_EQ(canvas.Field().Pixel(x, y), builtIn.Pixel(x, y)) << x << "," << y;
    }
    // A field that never asked for a picture gets the built-in one at the end of start-up.
    SurfaceCanvas canvas(40, 30);
    FieldPictures pictures(canvas);
    EXPECT_EQ(canvas.Field().Pixel(5, 5), kWhite);
    pictures.EnsurePicture();
    EXPECT_EQ(canvas.Field().Pixel(5, 5), builtIn.Pixel(5, 5));
}

TEST(NameSpriteCanvas, ANameIsRenderedWhenFirstDrawnAndOnlyThen) {
    test::App();
    SurfaceCanvas canvas(200, 100);
    NameSpriteCanvas drawing(canvas);
    const auto info = [](ChipKind n) { return NameSpriteOf(n); };
    for (int k = 1; k <= kChipKinds; ++k)
        EXPECT_EQ(canvas.Sprite(NamePicture(static_cast<ChipKind>(k))).Width(), 0) << k;

    const ChipKind wrap = ChipKind::Wrap;
    drawing.And(NameMask(wrap), 10, 10, info(wrap).Width, info(wrap).Height);
    drawing.Or(NamePicture(wrap), 10, 10, info(wrap).Width, info(wrap).Height);
    const NameSpritePictures expected = RenderNameSprite(info(wrap));
    EXPECT_EQ(canvas.Sprite(NamePicture(wrap)).Width(), info(wrap).Width);
    for (int y = 0; y < info(wrap).Height; ++y)
        for (int x = 0; x < info(wrap).Width; ++x) {
            ASSERT_EQ(canvas.Sprite(NameMask(wrap)).Pixel(x, y), expected.Mask.Pixel(x, y));
            const bool letter = expected.Mask.Pixel(x, y) == kBlack;
            ASSERT_EQ(canvas.Field().Pixel(10 + x, 10 + y), letter ? kNameColour : kWhite);
        }
    EXPECT_EQ(canvas.Sprite(NamePicture(ChipKind::Slow)).Width(), 0) << "not drawn yet";
    // The rest of the canvas passes straight through.
    drawing.Erase(10, 10, info(wrap).Width, info(wrap).Height);
    EXPECT_EQ(canvas.Field().Pixel(10, 10), kWhite);
    EXPECT_FALSE(canvas.Dirty().Empty());
    drawing.Present();
    EXPECT_TRUE(canvas.Dirty().Empty());

    // Drawn through its mask in one call, a name not seen before is rendered first too.
    const ChipKind slow = ChipKind::Slow;
    drawing.Draw(NameMask(slow), NamePicture(slow), 10, 40, info(slow).Width, info(slow).Height);
    const NameSpritePictures slowPictures = RenderNameSprite(info(slow));
    for (int y = 0; y < info(slow).Height; ++y)
        for (int x = 0; x < info(slow).Width; ++x) {
            const bool letter = slowPictures.Mask.Pixel(x, y) == kBlack;
            ASSERT_EQ(canvas.Field().Pixel(10 + x, 40 + y), letter ? kNameColour : kWhite);
        }
}

} // namespace
} // namespace quorvel
