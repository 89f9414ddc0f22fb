// SPDX-License-Identifier: GPL-3.0-or-later
// Windows Metafiles drawn through libwmf: the size the picture takes, where a rectangle lands,
// and how damaged files are refused before libwmf sees them.
#include "presentation/WmfReader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// Record function numbers used by name here; other records appear as bare numbers, each with a
// comment on what it draws.
constexpr std::uint16_t kSetWindowOrg = 0x020B;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kCreateBrush = 0x02FC;
constexpr std::uint16_t kCreatePen = 0x02FA;
constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kRectangle = 0x041B;
constexpr std::uint16_t kPolygon = 0x0324;
// The end record has no parameters; Bytes appends it unless told not to, and a file without it is
// refused with "no end record".
constexpr std::uint16_t kEof = 0x0000;

// The frame is in metafile units and unitsPerInch turns it into pixels at 96 dpi: 300 x 150 at
// 1440 gives 20 x 10.
struct Placeable {
    std::int16_t left, top, right, bottom;
    std::uint16_t unitsPerInch;
};

// A metafile from 16-bit parameter words, with or without a placeable header.
class Wmf {
  public:
    // Stores the record for Bytes to lay out later. Parameters are written as the file holds them,
    // so for the box and position records used here the words run in reverse order, y before x.
    Wmf& Record(std::uint16_t function, std::vector<std::uint16_t> params) {
        records_.push_back({function, std::move(params)});
        return *this;
    }
    // A red rectangle with a black 1 px outline; the box is left, top, right, bottom.
    Wmf& RedBox(std::uint16_t l, std::uint16_t t, std::uint16_t r, std::uint16_t b) {
        // The two selections name objects 0 and 1, the slots the brush and pen take when no object
        // was created before them, as in every use here.
        Record(kCreateBrush, {0, 0x00FF, 0x0000, 0}); // solid, colour ref 0x0000FF
        Record(kCreatePen, {0, 1, 0, 0, 0});          // solid, width 1, black
        Record(kSelectObject, {0}).Record(kSelectObject, {1});
        // Returns *this so calls chain. The rectangle's words are bottom, right, top, left.
        return Record(kRectangle, {b, r, t, l});
    }

    // Lays the records out in order, adds the end record, then prepends the metafile header and,
    // when placeable is not null, the placeable header. The result is little-endian bytes, as a
    // file holds them.
    QByteArray Bytes(const Placeable* placeable, bool withEof = true) const {
        std::vector<std::uint16_t> body;
        // The size in words of the largest record, which the header announces. It starts at 3, the
        // size of the end record, so even a file with no other record gets a valid value.
        std::uint32_t largest = 3;
        auto put = [&](std::uint16_t function, const std::vector<std::uint16_t>& params) {
            // Each record counts its own two size words and its function word, so the brush with 4
            // parameters is 7 words.
            const auto words = static_cast<std::uint32_t>(3 + params.size());
            largest = std::max(largest, words);
            body.push_back(static_cast<std::uint16_t>(words & 0xFFFF));
            body.push_back(static_cast<std::uint16_t>(words >> 16));
            body.push_back(function);
            body.insert(body.end(), params.begin(), params.end());
        };
        for (const auto& [function, params] : records_) {
            put(function, params);
        }
        if (withEof) {
            put(kEof, {});
        }
        // The file size in words as the header states it: the 9-word metafile header plus the
        // records. The placeable header's 11 words are not counted.
        const auto total = static_cast<std::uint32_t>(9 + body.size());
        std::vector<std::uint16_t> words;
        if (placeable != nullptr) {
            // Ten words: two signature words, a zero handle, the frame's left, top, right and
            // bottom, the units per inch, and two reserved words.
            words = {0xCDD7,
                     0x9AC6,
                     0,
                     static_cast<std::uint16_t>(placeable->left),
                     static_cast<std::uint16_t>(placeable->top),
                     static_cast<std::uint16_t>(placeable->right),
                     static_cast<std::uint16_t>(placeable->bottom),
                     placeable->unitsPerInch,
                     0,
                     0};
            // The checksum is the XOR of those ten words and becomes the eleventh. That makes the
            // placeable header 22 bytes, which kFirstRecord and the byte offsets in the damage
            // tests count on.
            std::uint16_t checksum = 0;
            for (std::uint16_t w : words) {
                checksum ^= w;
            }
            words.push_back(checksum);
        }
        // The metafile header holds, in order: type, header size 9, version, file size, object
        // count 2 (the brush and pen RedBox makes), largest record and an unused word. In a
        // placeable file the largest-record field sits at bytes 34 - 37.
        const std::vector<std::uint16_t> header = {1,
                                                   9,
                                                   0x0300,
                                                   static_cast<std::uint16_t>(total & 0xFFFF),
                                                   static_cast<std::uint16_t>(total >> 16),
                                                   2,
                                                   static_cast<std::uint16_t>(largest & 0xFFFF),
                                                   static_cast<std::uint16_t>(largest >> 16),
                                                   0};
        // The placeable header comes first when there is one, then the metafile header, then the
        // records.
        words.insert(words.end(), header.begin(), header.end());
        words.insert(words.end(), body.begin(), body.end());
        QByteArray bytes;
        // Each word is written low byte first.
        for (std::uint16_t w : words) {
            bytes.append(static_cast<char>(w & 0xFF));
            bytes.append(static_cast<char>(w >> 8));
        }
        return bytes;
    }

  private:
    // One record as given to Record, kept until Bytes lays it out.
    struct Rec {
        std::uint16_t function;
        std::vector<std::uint16_t> params;
    };
    std::vector<Rec> records_;
};

// Opaque ARGB values, as QImage::pixel returns them from the ARGB32 result.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

TEST(PictureWmfTest, PlaceableHeaderGivesTheSizeAtScreenResolution) {
    struct Case {
        const char* name;
        Placeable placeable;
        // Twips give 15 because 1440 / 96 = 15.
        int scale; // metafile units per pixel
    };
    const std::vector<Case> cases = {
        {"pixels", {0, 0, 20, 10, 96}, 1},
        {"twips", {0, 0, 300, 150, 1440}, 15},
        {"shifted origin", {100, 50, 120, 60, 96}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box 3,2 - 15,8 in pixels is scaled and moved by the frame's origin, so every case
        // should land on the same pixels. In twips the box is 45,30 - 225,120.
        const auto s = static_cast<std::uint16_t>(c.scale);
        const auto ox = static_cast<std::uint16_t>(c.placeable.left);
        const auto oy = static_cast<std::uint16_t>(c.placeable.top);
        Wmf wmf;
        // The window origin matches the frame's top left, so in the shifted case 100,50 maps to
        // pixel 0,0. Its words are y, then x.
        wmf.Record(kSetWindowOrg, {oy, ox});
        wmf.RedBox(static_cast<std::uint16_t>(ox + 3 * s), static_cast<std::uint16_t>(oy + 2 * s),
                   static_cast<std::uint16_t>(ox + 15 * s), static_cast<std::uint16_t>(oy + 8 * s));
        const PictureResult result = DecodeWmf(wmf.Bytes(&c.placeable));
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        const QImage& image = result.image;
        EXPECT_EQ(image.size(), QSize(20, 10));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(image.pixel(0, 0), kWhite);
        EXPECT_EQ(image.pixel(2, 5), kWhite);
        // Pixels 3,5 and 9,2 lie on the 1 px outline along the box's left and top edges; 2,5 is
        // just outside it.
        EXPECT_EQ(image.pixel(3, 5), kBlack);
        EXPECT_EQ(image.pixel(9, 2), kBlack);
        EXPECT_EQ(image.pixel(4, 3), kRed);
        EXPECT_EQ(image.pixel(9, 5), kRed);
        // The right and bottom edges are left out, as in an EMF.
        EXPECT_EQ(image.pixel(14, 5), kBlack);
        // The right outline lies at 15 - 1 = 14 and the bottom one at 8 - 1 = 7, so columns 15 and
        // row 8 stay white.
        EXPECT_EQ(image.pixel(15, 5), kWhite);
        EXPECT_EQ(image.pixel(9, 7), kBlack);
        EXPECT_EQ(image.pixel(9, 8), kWhite);
    }
}

TEST(PictureWmfTest, WithoutPlaceableHeaderTheDrawingSetsTheSize) {
    Wmf wmf;
    wmf.RedBox(3, 2, 15, 8);
    const PictureResult result = DecodeWmf(wmf.Bytes(nullptr));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // Without a frame, the size comes from what is drawn: 13 x 7 here, one more than each span of
    // the box (15 - 3, 8 - 2).
    EXPECT_EQ(result.image.size(), QSize(13, 7));
    EXPECT_EQ(result.image.pixel(6, 3), kRed);
}

// A 2 x 2 bitmap, 24 bits: red, white over blue, green.
const std::vector<std::uint16_t> kDib = {40,     0,      2,      0,      2, 0, 1, 24, 0, 0, 16,
                                         0,      0,      0,      0,      0, 0, 0, 0,  0, // header
                                         0x00FF, 0x0000, 0x00FF, 0x0000,  // bottom row
                                         0x0000, 0xFFFF, 0xFFFF, 0x0000}; // top row

// The parameters of a record that stretches the bitmap to 4 x 4 at 0,8.
std::vector<std::uint16_t> StretchedTo4x4(const std::vector<std::uint16_t>& dib) {
    // The raster operation takes two words. The rest, in reverse order, are colour usage, then
    // source height 2, width 2, y 0, x 0, then destination height 4, width 4, y 8, x 0, followed
    // by the bitmap itself.
    std::vector<std::uint16_t> params = {0x0020, 0x00CC, 0, 2, 2, 0, 0, 4, 4, 8, 0}; // SRCCOPY
    params.insert(params.end(), dib.begin(), dib.end());
    return params;
}

// One picture with one of each drawing kind, each placed on its own pixels of a 32 x 16 frame, so
// that every probe checks a single record.
TEST(PictureWmfTest, EachKindOfDrawingLandsOnItsPixels) {
    const std::vector<std::uint16_t> stretch = StretchedTo4x4(kDib);
    Wmf wmf;
    // A box of no size, drawn only to create and select the red brush and the black pen that the
    // records after it use.
    wmf.RedBox(0, 0, 0, 0);                             // selects the red brush, black pen
    wmf.Record(0x0214, {1, 2}).Record(0x0213, {1, 10}); // line 2,1 - 10,1
    // After the point count, the points are given as x, y pairs: (2,3), (10,3) and (2,9).
    wmf.Record(kPolygon, {3, 2, 3, 10, 3, 2, 9});       // triangle
    wmf.Record(0x0418, {9, 20, 3, 12});                 // ellipse 12,3 - 20,9
    // Two raster operation words, then height 2, width 4, y 0, x 22. That fills columns 22 - 25 of
    // rows 0 and 1, which the probes at 25,1 and 26,1 check.
    wmf.Record(0x061D, {0x0021, 0x00F0, 2, 4, 0, 22});  // pattern fill 22,0, 4 x 2
    // In reverse order: end 22,8, start 30,8, then the box's bottom 10, right 30, top 2 and left
    // 22.
    wmf.Record(0x0817, {8, 22, 8, 30, 10, 30, 2, 22});  // arc over the top of 22,2 - 30,10
    // Each bitmap pixel becomes 2 x 2, so blue covers 0,10 - 1,11 and green covers 2,10 - 3,11.
    wmf.Record(0x0F43, stretch);
    const Placeable frame{0, 0, 32, 16, 96};
    const QByteArray bytes = wmf.Bytes(&frame);

    const PictureResult result = DecodeWmf(bytes);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QImage& image = result.image;
    struct Probe {
        int x, y;
        QRgb colour;
        const char* what;
    };
    const QRgb blue = 0xFF0000FF;
    const QRgb green = 0xFF00FF00;
    const std::vector<Probe> probes = {
        {2, 1, kBlack, "line start"},
        {9, 1, kBlack, "line end"},
        {10, 1, kWhite, "past line end"},
        {2, 3, kBlack, "polygon corner"},
        {3, 4, kRed, "polygon inside"},
        {16, 6, kRed, "ellipse inside"},
        {12, 3, kWhite, "ellipse corner"},
        {22, 0, kRed, "fill corner"},
        {25, 1, kRed, "fill far corner"},
        {26, 1, kWhite, "past fill"},
        {26, 2, kBlack, "arc top"},
        {26, 9, kWhite, "below the arc"},
        {26, 6, kWhite, "inside the arc"},
        {0, 8, kRed, "bitmap top left"},
        {3, 9, kWhite, "bitmap top right"},
        {1, 11, blue, "bitmap bottom left"},
        {3, 11, green, "bitmap bottom right"},
        {4, 11, kWhite, "past bitmap"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.what;
    }
}

// libwmf's bitmap decoder trusts the bitmap header; a damaged one once kept it busy for minutes.
TEST(PictureWmfTest, DamagedBitmapsAreLeftOutAndTheRestIsDrawn) {
    struct Case {
        const char* name;
        int word;
        std::uint16_t value;
    };
    // Word indices into kDib: 0 is the header size, 4 the low word of the height, 6 the planes, 7
    // the bit count, 8 the compression.
    const std::vector<Case> cases = {
        {"header size zero", 0, 0}, {"rows beyond the record", 4, 50},
        {"unknown depth", 7, 7},    {"run-length encoded", 8, 1},
        {"two planes", 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint16_t> dib = kDib;
        // Only one word changes per case. The bitmap's place at 0,8 must stay white while the red
        // box drawn after it still appears.
        dib[static_cast<std::size_t>(c.word)] = c.value;
        Wmf wmf;
        wmf.Record(0x0F43, StretchedTo4x4(dib));
        wmf.RedBox(10, 0, 14, 4);
        const Placeable frame{0, 0, 16, 16, 96};
        const PictureResult result = DecodeWmf(wmf.Bytes(&frame));
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.image.pixel(0, 8), kWhite);
        EXPECT_EQ(result.image.pixel(12, 2), kRed);
    }
}

// Huge shapes and pens are clipped to the picture before they are drawn, so they cost no more
// than the picture itself.
TEST(PictureWmfTest, ShapesFarLargerThanThePictureAreClipped) {
    Wmf wmf;
    wmf.Record(kCreateBrush, {0, 0x00FF, 0x0000, 0});
    // A pen 12000 units wide and shapes reaching ±32000, against a frame of only 200 x 100. The
    // centre pixel must still come out red.
    wmf.Record(kCreatePen, {0, 12000, 0, 0, 0});
    wmf.Record(kSelectObject, {0}).Record(kSelectObject, {1});
    wmf.Record(0x0418, {32000, 32000, static_cast<std::uint16_t>(-32000),
                        static_cast<std::uint16_t>(-32000)});
    wmf.Record(kRectangle, {32000, 32000, static_cast<std::uint16_t>(-32000),
                            static_cast<std::uint16_t>(-32000)});
    const Placeable frame{0, 0, 200, 100, 96};
    const PictureResult result = DecodeWmf(wmf.Bytes(&frame));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.image.pixel(100, 50), kRed);
}

// Text needs fonts, which need the application object PictureLoaderTest.cpp sets up for this
// program, as the game has one.
TEST(PictureWmfTest, TextIsDrawnInItsColourFromItsTopLeft) {
    // Text drawing needs the QGuiApplication that the global environment of this program creates.
    ASSERT_NE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
    Wmf wmf;
    // A negative height asks for a character height of 20 px; weight 700 is bold. The face name's
    // characters are packed two per word and ended by a zero word.
    wmf.Record(0x02FB, {static_cast<std::uint16_t>(-20), 0, 0, 0, 700, 0, 0, 0, 0, 0x7241, 0x6169,
                        0x006C, 0}); // bold "Arial", 20 px
    wmf.Record(kSelectObject, {0});
    wmf.Record(0x0209, {0x00FF, 0x0000});   // text colour red
    // A transparent background, so only the glyphs' own pixels change colour.
    wmf.Record(0x0102, {1});                // transparent background
    // The words are the character count, the string packed two characters per word, then y 6 and x
    // 10.
    wmf.Record(0x0521, {2, 0x6948, 6, 10}); // "Hi" at 10,6
    const Placeable frame{0, 0, 80, 40, 96};
    const PictureResult result = DecodeWmf(wmf.Bytes(&frame));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    int inside = 0;
    for (int y = 0; y < result.image.height(); ++y) {
        for (int x = 0; x < result.image.width(); ++x) {
            const QRgb p = result.image.pixel(x, y);
            if (p == kRed) {
                // Every red pixel must lie in a box from the text's top left 10,6 to 50,30, which
                // is room for two glyphs 20 px high.
                EXPECT_TRUE(x >= 10 && x < 50 && y >= 6 && y < 30) << x << "," << y;
                ++inside;
            } else {
                EXPECT_EQ(p, kWhite) << "text is drawn without antialiasing";
            }
        }
    }
    // More than 40 red pixels shows the text was actually drawn, not just kept inside that box.
    EXPECT_GT(inside, 40);
}

// A valid 20 x 10 file with one red box. The damage and truncation tests start from it; its first
// record begins at byte 40.
QByteArray GoodPlaceable() {
    const Placeable frame{0, 0, 20, 10, 96};
    return Wmf().RedBox(3, 2, 15, 8).Bytes(&frame);
}

// Takes the bytes by value and writes one little-endian word at byte offset at.
QByteArray WithWord(QByteArray bytes, int at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
    return bytes;
}

// Offsets into GoodPlaceable(): placeable header 22 bytes, metafile header 18, then records.
constexpr int kFirstRecord = 40;

TEST(PictureWmfTest, DamagedMetafilesAreRefusedWithAReason) {
    struct Damage {
        const char* name;
        std::function<QByteArray()> bytes;
        const char* expected;
    };
    const Placeable frame{0, 0, 20, 10, 96};
    // The byte offsets used: 10 is the frame's right word, so 0 empties the frame. 14 holds the
    // units per inch, and 24 the header size word, normally 9. At 40 the first record's size
    // becomes 2, below the 3 words any record has; at 42 its high word becomes 0x7FFF, which runs
    // past the end.
    const std::vector<Damage> cases = {
        {"no end record", [&] { return Wmf().RedBox(3, 2, 15, 8).Bytes(&frame, false); },
         "no end record"},
        {"cut inside the placeable header", [] { return GoodPlaceable().left(12); }, "truncated"},
        {"cut inside the metafile header", [] { return GoodPlaceable().left(30); }, "truncated"},
        {"record shorter than its header",
         [] { return WithWord(GoodPlaceable(), kFirstRecord, 2); }, "invalid length"},
        {"record running past the end",
         [] { return WithWord(GoodPlaceable(), kFirstRecord + 2, 0x7FFF); }, "invalid length"},
        {"zero units per inch", [] { return WithWord(GoodPlaceable(), 14, 0); }, "damaged"},
        {"empty frame", [] { return WithWord(GoodPlaceable(), 10, 0); }, "empty"},
        {"frame too large",
         [&] {
             // At 96 units per inch this frame is 30000 x 30000 pixels.
             const Placeable huge{0, 0, 30000, 30000, 96};
             return Wmf().RedBox(3, 2, 15, 8).Bytes(&huge);
         },
         "too large"},
        {"bad metafile header", [] { return WithWord(GoodPlaceable(), 24, 7); },
         "not a Windows Metafile"},
        {"polygon count beyond its record",
         [&] {
             // The point count says 50, but the record holds only two points.
             return Wmf().Record(kPolygon, {50, 1, 1, 2, 2}).Bytes(&frame);
         },
         "more points"},
        {"no records at all", [&] { return Wmf().Bytes(&frame).left(40); }, "no end record"},
    };
    // The last case keeps just the 40 header bytes of a file whose only record was the end record.
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult result = DecodeWmf(c.bytes());
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QLatin1String(c.expected))) << result.error.toStdString();
    }
}

// A 2 x 2 bitmap of `bits` per pixel, every pixel 0, announcing `colours` colours and holding
// `entries` of them, all red.
std::vector<std::uint16_t> PaletteDib(std::uint16_t bits, std::uint32_t colours, int entries) {
    // Row size in words, rounded up to 4 bytes per row: 2 words for 1 or 8 bits, and 4 words for
    // 24 bits (6 bytes padded to 8).
    const int rowWords = (2 * bits + 31) / 32 * 2;
    // A 40-byte header, as in kDib, but with the image size set to the two rows' bytes and the
    // colour count in words 16 - 17.
    std::vector<std::uint16_t> dib = {40,
                                      0,
                                      2,
                                      0,
                                      2,
                                      0,
                                      1,
                                      bits,
                                      0,
                                      0,
                                      static_cast<std::uint16_t>(rowWords * 4),
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      static_cast<std::uint16_t>(colours & 0xFFFF),
                                      static_cast<std::uint16_t>(colours >> 16),
                                      0,
                                      0};
    for (int i = 0; i < entries; ++i) {
        // Each entry has the bytes 00 00 FF 00, which read as blue, green, red and reserved give
        // red.
        dib.insert(dib.end(), {0x0000, 0x00FF}); // blue, green, red, reserved
    }
    // Zero pixels pick entry 0, so with a table the bitmap shows red. At 24 bits there is no
    // index, and a zero pixel is black.
    dib.insert(dib.end(), static_cast<std::size_t>(2 * rowWords), 0);
    return dib;
}

// libwmf allocates what a bitmap's colour count and the header's largest record size announce
// before reading any of it: 3 to 10 GB for files of 50 and 147 bytes.
TEST(PictureWmfTest, AnnouncedSizesBeyondWhatTheFileHoldsAreRefusedBeforeLibwmf) {
    struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
        // When refusal is null, probe must show colour; otherwise the error must contain the
        // refusal text.
        const char* refusal; // nullptr: the picture loads, with this colour here
        QPoint probe = {};
        QRgb colour = kWhite;
    };
    const Placeable frame{0, 0, 16, 16, 96};
    // Captures frame by reference, which stays valid because cases is only used in this scope, and
    // copies dib into each case.
    const auto bitmap = [&](std::vector<std::uint16_t> dib) {
        return [&frame, dib] { return Wmf().Record(0x0F43, StretchedTo4x4(dib)).Bytes(&frame); };
    };
    const QByteArray good = GoodPlaceable();
    // The low word of the field, at 22 + 12.
    const auto largest = static_cast<std::uint16_t>(static_cast<unsigned char>(good[34]) |
                                                    static_cast<unsigned char>(good[35]) << 8);
    // A 1-bit bitmap can hold at most 2 colours and an 8-bit one 256, so 3 and 257 are too many.
    // At 24 bits, 2 colours fit, but 100000 entries would not fit in the record.
    const std::vector<Case> cases = {
        {"8 bits, 256 colours", bitmap(PaletteDib(8, 256, 256)), nullptr, {0, 8}, kRed},
        {"24 bits, a two-colour table", bitmap(PaletteDib(24, 2, 2)), nullptr, {0, 8}, kBlack},
        {"1 bit, 3 colours", bitmap(PaletteDib(1, 3, 3)), "more colours"},
        {"8 bits, 257 colours", bitmap(PaletteDib(8, 257, 257)), "more colours"},
        {"1 bit, 3.3 billion colours", bitmap(PaletteDib(1, 0xC49F7A55u, 2)), "more colours"},
        {"24 bits, a table longer than the record", bitmap(PaletteDib(24, 100000, 2)),
         "more colours"},
        {"largest record as in the file", [&] { return good; }, nullptr, {5, 5}, kRed},
        {"largest record one word larger than any",
         [&] { return WithWord(good, 34, static_cast<std::uint16_t>(largest + 1)); },
         "record larger than any"},
        {"largest record of 3.4 GB", [&] { return WithWord(good, 36, 0x676E); },
         "record larger than any"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult result = DecodeWmf(c.bytes());
        if (c.refusal == nullptr) {
            ASSERT_TRUE(result.ok()) << result.error.toStdString();
            EXPECT_EQ(result.image.pixel(c.probe), c.colour);
        } else {
            EXPECT_FALSE(result.ok());
            EXPECT_TRUE(result.error.contains(QLatin1String(c.refusal)))
                << result.error.toStdString();
        }
    }
}

// Loading a picture stays well under a second of work, whatever its records ask for: the
// drawing and libwmf's own work are paid from one budget, which is also checked inside a
// record. The work is counted, not timed, so these come out the same on any machine.
TEST(PictureWmfTest, DrawingBeyondTheWorkBudgetIsRefused) {
    struct Case {
        const char* name;
        std::function<Wmf()> wmf;
        int side; // of the placeable frame, in pixels
        // loads is the expected ok(). Every refused case must give exactly the budget error.
        bool loads;
    };
    // One RedBox followed by count - 1 more rectangles over the same 0,0 - side,side, all drawn
    // with the red brush.
    const auto boxes = [](int count, std::uint16_t side) {
        Wmf wmf;
        wmf.RedBox(0, 0, side, side);
        for (int i = 1; i < count; ++i) {
            wmf.Record(kRectangle, {side, side, 0, 0});
        }
        return wmf;
    };
    // Adds records text records of characters characters each, at x 10, y 20. An odd count still
    // takes a whole word for its last character.
    const auto text = [](Wmf& wmf, int records, int characters) {
        std::vector<std::uint16_t> params = {static_cast<std::uint16_t>(characters)};
        params.insert(params.end(), static_cast<std::size_t>((characters + 1) / 2), 0x6968);
        params.insert(params.end(), {20, 10});
        for (int i = 0; i < records; ++i) {
            wmf.Record(0x0521, params);
        }
    };
    const std::vector<Case> cases = {
        // Drawn, in 1.4 seconds inside one record, before there was a budget.
        {"one wide polyline of 300 points over 4096 x 4096",
         [] {
             Wmf wmf;
             wmf.Record(kCreatePen, {0, 200, 0, 0x00FF, 0}).Record(kSelectObject, {0});
             // The point count, followed by 300 x, y pairs.
             std::vector<std::uint16_t> points = {300};
             for (std::uint16_t i = 0; i < 300; ++i) {
                 // The points zigzag between the bottom row 4095 and the top row 0, the even ones
                 // moving right from 0 and the odd ones moving left from 4095, so each 200 px wide
                 // segment crosses the whole frame.
                 points.push_back(i % 2 == 0 ? 3 * i : 4095 - 3 * i);
                 points.push_back(i % 2 == 0 ? 4095 : 0);
             }
             return wmf.Record(0x0325, points);
         },
         4096, false},
        {"sixty rectangles filling 4096 x 4096", [&] { return boxes(60, 4096); }, 4096, false},
        {"eight rectangles filling 4096 x 4096", [&] { return boxes(8, 4096); }, 4096, true},
        {"twenty thousand characters of text",
         [&] {
             Wmf wmf;
             text(wmf, 20, 1000);
             return wmf;
         },
         100, false},
        {"forty thousand clip rectangles taken out",
         [] {
             Wmf wmf;
             for (std::uint16_t i = 0; i < 40000; ++i) {
                 // A grid of 200 x 200 rectangles of 2 x 2, spaced 4 apart, which covers up to 798
                 // of the 800 frame.
                 const auto x = static_cast<std::uint16_t>(i % 200 * 4);
                 const auto y = static_cast<std::uint16_t>(i / 200 * 4);
                 wmf.Record(0x0415, {static_cast<std::uint16_t>(y + 2),
                                     static_cast<std::uint16_t>(x + 2), y, x});
             }
             return wmf;
         },
         800, false},
        {"two thousand small shapes and a thousand characters on 950 x 650",
         [&] {
             // One box, then 1000 four-point polygons and 1000 ellipses, which is 2001 shapes,
             // plus 50 records of 20 characters, 1000 characters in all. It must stay within the
             // budget.
             Wmf wmf = boxes(1, 10);
             for (int i = 0; i < 1000; ++i) {
                 const auto x = static_cast<std::uint16_t>((i * 37) % 900);
                 const auto y = static_cast<std::uint16_t>((i * 53) % 600);
                 wmf.Record(kPolygon,
                            {4, x, y, static_cast<std::uint16_t>(x + 40),
                             static_cast<std::uint16_t>(y + 5), static_cast<std::uint16_t>(x + 30),
                             static_cast<std::uint16_t>(y + 45), x,
                             static_cast<std::uint16_t>(y + 30)});
                 wmf.Record(0x0418, {static_cast<std::uint16_t>(y + 20),
                                     static_cast<std::uint16_t>(x + 25), y, x});
             }
             text(wmf, 50, 20);
             return wmf;
         },
         950, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every side here fits a signed 16-bit frame coordinate.
        const auto side = static_cast<std::int16_t>(c.side);
        const Placeable frame{0, 0, side, side, 96};
        const PictureResult result = DecodeWmf(c.wmf().Bytes(&frame));
        EXPECT_EQ(result.ok(), c.loads) << result.error.toStdString();
        if (!c.loads) {
            // DecodeWmf's error is the bare reason, with no file name.
            EXPECT_EQ(result.error, QStringLiteral("the metafile takes too long to draw"));
        }
    }
}

TEST(PictureWmfTest, EveryTruncationOfAGoodFileIsRefused) {
    const QByteArray good = GoodPlaceable();
    ASSERT_TRUE(DecodeWmf(good).ok());
    // Every shorter prefix, down to an empty array, must be refused: each one loses at least part
    // of the end record.
    for (qsizetype length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(DecodeWmf(good.left(length)).ok()) << length;
    }
}

// Whatever passes the structure check goes to libwmf, which must answer rather than crash.
TEST(PictureWmfTest, ScrambledRecordsNeverCrashTheRenderer) {
    const QByteArray good = GoodPlaceable();
    // A fixed seed and a linear congruential step make the 500 rounds the same on every run.
    std::uint32_t state = 12345;
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes = good;
        for (int flips = 0; flips < 2; ++flips) {
            state = state * 1664525u + 1013904223u;
            // Positions fall only inside the records, from byte 40 onward, so both headers stay
            // intact and the damage reaches the record checks and libwmf. The new byte is the
            // state's top byte.
            const auto at =
                kFirstRecord + static_cast<qsizetype>((state >> 8) % (good.size() - kFirstRecord));
            bytes[at] = static_cast<char>(state >> 24);
        }
        const PictureResult result = DecodeWmf(bytes);
        // Either result is accepted; the call only has to return, with an error text whenever it
        // fails.
        EXPECT_TRUE(result.ok() || !result.error.isEmpty());
    }
}

} // namespace
} // namespace quorvel
