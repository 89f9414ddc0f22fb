// SPDX-License-Identifier: GPL-3.0-or-later
// The Enhanced Metafile player: what each drawing record puts on which pixel, and how damaged
// files are refused.
#include "presentation/EmfReader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Record type numbers that Bytes() writes as the first word of each record.
enum : std::uint32_t {
    kHeader = 1,
    kPolygon = 3,
    kEof = 14,
    kSetPolyFillMode = 19,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrush = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kPolygon16 = 86,
};
// Stock-object handles passed to Select() in place of a table index. The tests show kNullPen
// drawing no outline, kNullBrush leaving the inside unfilled and kBlackBrush filling black.
constexpr std::uint32_t kNullPen = 0x80000008u;
constexpr std::uint32_t kNullBrush = 0x80000005u;
constexpr std::uint32_t kBlackBrush = 0x80000004u;

// Packs red into the low byte and blue into bits 16 to 23, so Ref(0, 0, 255) is 0x00FF0000.
constexpr std::uint32_t Ref(int r, int g, int b) {
    return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
}

// Builds a metafile from 32-bit fields; the header totals are filled in by Bytes().
class Emf {
  public:
    // The bounds are inclusive, so (10, 20, 82, 44) gives a 73 x 25 image. handles is written into
    // the header as the size of the object table.
    Emf(int left, int top, int right, int bottom, std::uint16_t handles = 8)
        : bounds_{left, top, right, bottom}, handles_(handles) {}

    // The fields are stored verbatim; Bytes() adds the type and size words in front of them.
    Emf& Record(std::uint32_t type, std::initializer_list<std::uint32_t> fields) {
        records_.push_back({type, std::vector<std::uint32_t>(fields)});
        return *this;
    }
    // Four zero words come ahead of the point count. Each point is then packed into one word with
    // x in the low 16 bits. Negative coordinates are truncated to 16 bits.
    Emf& Polygon16(const std::vector<std::pair<int, int>>& points) {
        std::vector<std::uint32_t> fields = {0, 0, 0, 0, static_cast<std::uint32_t>(points.size())};
        std::vector<std::uint16_t> halves;
        for (auto [x, y] : points) {
            halves.push_back(static_cast<std::uint16_t>(x));
            halves.push_back(static_cast<std::uint16_t>(y));
        }
        for (std::size_t i = 0; i < halves.size(); i += 2) {
            fields.push_back(halves[i] | (static_cast<std::uint32_t>(halves[i + 1]) << 16));
        }
        records_.push_back({kPolygon16, fields});
        return *this;
    }
    // Same layout as Polygon16, but each coordinate takes a full 32-bit word, so the player's
    // other point format is exercised.
    Emf& Polygon32(std::initializer_list<std::pair<int, int>> points) {
        std::vector<std::uint32_t> fields = {0, 0, 0, 0, static_cast<std::uint32_t>(points.size())};
        for (auto [x, y] : points) {
            fields.push_back(static_cast<std::uint32_t>(x));
            fields.push_back(static_cast<std::uint32_t>(y));
        }
        records_.push_back({kPolygon, fields});
        return *this;
    }
    // Field order is index, style, width, a zero word and the colour.
    Emf& Pen(std::uint32_t index, int width, std::uint32_t colour, std::uint32_t style = 0) {
        return Record(kCreatePen, {index, style, static_cast<std::uint32_t>(width), 0, colour});
    }
    // Field order is index, style, colour and a zero word.
    Emf& Brush(std::uint32_t index, std::uint32_t colour, std::uint32_t style = 0) {
        return Record(kCreateBrush, {index, style, colour, 0});
    }
    Emf& Select(std::uint32_t index) { return Record(kSelectObject, {index}); }
    // Used for both rectangles and ellipses. The tests show that the right and bottom coordinates
    // are excluded from the shape.
    Emf& Box(std::uint32_t type, int l, int t, int r, int b) {
        return Record(type, {static_cast<std::uint32_t>(l), static_cast<std::uint32_t>(t),
                             static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(b)});
    }

    // Every record becomes a type word, a size word (8 plus 4 per field) and its fields. Passing
    // false omits the end record, which produces the "no end record" damage case.
    QByteArray Bytes(bool withEof = true) const {
        std::vector<std::uint32_t> words;
        auto put = [&](std::uint32_t type, const std::vector<std::uint32_t>& fields) {
            words.push_back(type);
            words.push_back(static_cast<std::uint32_t>(8 + 4 * fields.size()));
            words.insert(words.end(), fields.begin(), fields.end());
        };
        // Twenty header fields make the header record 88 bytes, which is why kFirstRecord is 88.
        // Fields 0 to 3 hold the bounds.
        std::vector<std::uint32_t> header(80 / 4, 0);
        for (int i = 0; i < 4; ++i) {
            header[i] = static_cast<std::uint32_t>(bounds_[i]);
        }
        // This word lands at byte offset 40, the word the "wrong signature" case overwrites.
        header[8] = 0x464D4520;
        header[9] = 0x00010000;
        // The object-table size sits at byte offset 56. Good() sets it to 4, so its pen index 4 is
        // out of range.
        header[12] = handles_;
        header[16] = 1024;
        header[17] = 768;
        header[18] = 271;
        header[19] = 203;
        put(kHeader, header);
        for (const auto& [type, fields] : records_) {
            put(type, fields);
        }
        if (withEof) {
            put(kEof, {0, 16, 20});
        }
        // Filled in only after every record has been appended, so the total byte count (at byte
        // offset 48) matches the file. The "declared size beyond the file" case overwrites this
        // word.
        words[12] = static_cast<std::uint32_t>(words.size() * 4); // nBytes
        // The record count includes the header and end records along with the records added by the
        // caller.
        words[13] = static_cast<std::uint32_t>(records_.size() + 2);
        QByteArray bytes;
        // Serialised low byte first, so a word w = 0x11223344 appears as 44 33 22 11.
        for (std::uint32_t w : words) {
            for (int i = 0; i < 4; ++i) {
                bytes.append(static_cast<char>((w >> (8 * i)) & 0xFF));
            }
        }
        return bytes;
    }

  private:
    struct Rec {
        std::uint32_t type;
        std::vector<std::uint32_t> fields;
    };
    int bounds_[4];
    std::uint16_t handles_;
    std::vector<Rec> records_;
};

// The decode uses EXPECT rather than ASSERT, so a failed decode is reported and its image is still
// returned to the caller.
QImage Decode(const Emf& emf) {
    PictureResult result = DecodeEmf(emf.Bytes());
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return result.image;
}

// One character per pixel: '.' transparent, otherwise the first letter of a known colour.
std::string Row(const QImage& image, int y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        // Fully transparent pixels are matched first. Any other colour, including partly
        // transparent pixels or near misses of the four colours, shows up as '?'.
        if (qAlpha(p) == 0) {
            row += '.';
        } else if (p == qRgb(255, 0, 0)) {
            row += 'R';
        } else if (p == qRgb(0, 0, 255)) {
            row += 'B';
        } else if (p == qRgb(0, 255, 0)) {
            row += 'G';
        } else if (p == qRgb(0, 0, 0)) {
            row += 'K';
        } else {
            row += '?';
        }
    }
    return row;
}

std::vector<std::string> Rows(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.push_back(Row(image, y));
    }
    return rows;
}

// Inclusive bounds give a width of 82 - 10 + 1 = 73 and a height of 44 - 20 + 1 = 25. Opposite
// corners are checked to show nothing was painted before any record.
TEST(PictureEmfTest, ImageTakesTheInclusiveBoundsAndStartsTransparent) {
    const QImage image = Decode(Emf(10, 20, 82, 44));
    EXPECT_EQ(image.size(), QSize(73, 25));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(72, 24)), 0);
}

// The rectangle (1, 1, 7, 5) covers columns 1 to 6 and rows 1 to 4. The one-pixel pen takes the
// outermost ring of those pixels rather than growing outward.
TEST(PictureEmfTest, RectangleExcludesRightAndBottomEdgesWithPenBandInside) {
    Emf emf(0, 0, 7, 5);
    emf.Pen(1, 1, Ref(0, 0, 255)).Brush(2, Ref(255, 0, 0)).Select(1).Select(2);
    emf.Box(kRectangle, 1, 1, 7, 5);
    const std::vector<std::string> expected = {
        "........", //
        ".BBBBBB.", //
        ".BRRRRB.", //
        ".BRRRRB.", //
        ".BBBBBB.", //
        "........",
    };
    EXPECT_EQ(Rows(Decode(emf)), expected);
}

// The 2 px pen on 0..4 by 0..4 leaves only (2, 2) for the brush. Under the null pen the second
// rectangle is all brush colour. With a null brush the third is an outline with a transparent
// inside.
TEST(PictureEmfTest, WidePenNullPenAndNullBrushOnRectangles) {
    Emf emf(0, 0, 14, 4);
    emf.Pen(1, 2, Ref(0, 0, 255)).Brush(2, Ref(255, 0, 0)).Select(1).Select(2);
    emf.Box(kRectangle, 0, 0, 5, 5); // the 2 px band leaves one red pixel
    emf.Select(kNullPen).Box(kRectangle, 6, 0, 8, 5);
    emf.Pen(3, 1, Ref(0, 0, 255)).Select(3).Select(kNullBrush).Box(kRectangle, 9, 0, 14, 5);
    const std::vector<std::string> expected = {
        "BBBBB.RR.BBBBB.", //
        "BBBBB.RR.B...B.", //
        "BBRBB.RR.B...B.", //
        "BBBBB.RR.B...B.", //
        "BBBBB.RR.BBBBB.",
    };
    EXPECT_EQ(Rows(Decode(emf)), expected);
}

// The slanted edge is x = 8 - 2y. At centre y = 0.5 it sits at x = 7, so centres 0.5 to 6.5 (seven
// pixels) are inside. Row 1 keeps five pixels, row 2 three, row 3 one. The green square covers
// columns 5 to 7 of rows 1 and 2.
TEST(PictureEmfTest, PolygonsFillPixelsWhoseCentresLieInside) {
    Emf emf(0, 0, 7, 3);
    emf.Select(kNullPen).Brush(1, Ref(255, 0, 0)).Select(1);
    emf.Polygon16({{0, 0}, {8, 0}, {0, 4}}); // no pixel centre lies on the slanted edge
    emf.Brush(2, Ref(0, 255, 0)).Select(2);
    emf.Polygon32({{5, 1}, {8, 1}, {8, 3}, {5, 3}});
    const std::vector<std::string> expected = {
        "RRRRRRR.", //
        "RRRRRGGG", //
        "RRR..GGG", //
        "R.......",
    };
    EXPECT_EQ(Rows(Decode(emf)), expected);
}

// Unlike Rectangle, the polygon outline covers the corner pixels themselves, so column 4 and row 3
// are drawn.
TEST(PictureEmfTest, PolygonOutlineRunsThroughTheCornerPixels) {
    Emf emf(0, 0, 5, 4);
    emf.Pen(1, 1, Ref(0, 0, 255)).Brush(2, Ref(255, 0, 0)).Select(1).Select(2);
    emf.Polygon16({{1, 1}, {4, 1}, {4, 3}, {1, 3}});
    const std::vector<std::string> expected = {
        "......", //
        ".BBBB.", //
        ".BRRB.", //
        ".BBBB.", //
        "......",
    };
    EXPECT_EQ(Rows(Decode(emf)), expected);
}

// The box (0, 0, 10, 6) is one pixel wider and taller than the 10 x 6 image. Midpoints of the left
// and top edges are filled, but the extreme corners are not.
TEST(PictureEmfTest, EllipseFillsItsBoxAndLeavesTheCorners) {
    Emf emf(0, 0, 9, 5);
    emf.Select(kNullPen).Select(kBlackBrush).Box(kEllipse, 0, 0, 10, 6);
    const QImage image = Decode(emf);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(9, 5)), 0);
    EXPECT_EQ(image.pixel(5, 3), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, 3), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5, 0), qRgb(0, 0, 0));
}

// The bounds corner (100, 50) is subtracted, so the rectangle 101..103 by 50..52 lands on columns
// 1 to 2 and rows 0 to 1.
TEST(PictureEmfTest, CoordinatesAreTakenRelativeToTheBoundsCorner) {
    Emf emf(100, 50, 103, 51);
    emf.Select(kNullPen).Brush(1, Ref(255, 0, 0)).Select(1).Box(kRectangle, 101, 50, 103, 52);
    const std::vector<std::string> expected = {".RR.", ".RR."};
    EXPECT_EQ(Rows(Decode(emf)), expected);
}

// Mode 1 is expected to act as alternate filling and mode 2 as winding. The test checks only the
// centre pixel, which lies inside the star's inner pentagon, where the edges overlap.
TEST(PictureEmfTest, WindingFillModeFillsTheOverlapOfASelfCrossingPolygon) {
    // A pentagram: alternate filling leaves the centre empty, winding fills it.
    auto star = [](std::uint32_t mode) {
        Emf emf(0, 0, 99, 99);
        emf.Record(kSetPolyFillMode, {mode}).Select(kNullPen).Select(kBlackBrush);
        emf.Polygon16({{50, 0}, {79, 90}, {2, 35}, {97, 35}, {21, 90}});
        return Decode(emf);
    };
    EXPECT_EQ(qAlpha(star(1).pixel(50, 50)), 0);
    EXPECT_EQ(star(2).pixel(50, 50), qRgb(0, 0, 0));
}

// Deleting the selected brush does not clear the selection. Selecting an empty slot or an unknown
// stock object leaves the previous selection in place. So the rectangle 0..4 by 0..1 still fills
// the 4 x 1 image green.
TEST(PictureEmfTest, UnknownRecordsAndDeletedSelectedObjectsDoNotDisturbDrawing) {
    Emf emf(0, 0, 3, 0);
    emf.Record(17, {1});            // map mode: not read
    emf.Record(0x46, {0, 0, 0, 0}); // a comment
    emf.Select(kNullPen).Brush(3, Ref(0, 255, 0)).Select(3);
    emf.Record(kDeleteObject, {3}); // the selection keeps its brush
    emf.Select(5);                  // an empty slot
    emf.Select(0x80000010u);        // a stock object we do not know
    emf.Box(kRectangle, 0, 0, 4, 1);
    EXPECT_EQ(Rows(Decode(emf)), std::vector<std::string>{"GGGG"});
}

// The bytes are built lazily so that each case starts from a fresh Good().
struct Damage {
    const char* name;
    std::function<QByteArray()> bytes;
    const char* expected; // part of the error text
};

// Overwrites one little-endian word at byte offset at on a copy of the bytes.
QByteArray WithWord(QByteArray bytes, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// With a table size of 4 and a pen at index 1, this file decodes to a 10 x 10 image outlined in
// blue.
QByteArray Good() {
    Emf emf(0, 0, 9, 9, 4);
    emf.Pen(1, 1, Ref(0, 0, 255)).Select(1).Box(kRectangle, 0, 0, 10, 10);
    return emf.Bytes();
}

// Offsets into Good(): header 88 bytes, then the pen (28), select (12), rectangle (24).
constexpr int kFirstRecord = 88;

// Offset 4 is the header record's size and 48 is the declared total. kFirstRecord + 4 is the pen
// record's size and kFirstRecord + 8 its object index; kFirstRecord + 28 + 8 is the Select
// record's index. The table-size cases show that an index equal to the table size is refused, and
// so is index 0.
TEST(PictureEmfTest, DamagedMetafilesAreRefusedWithAReason) {
    const std::vector<Damage> cases = {
        {"wrong signature", [] { return WithWord(Good(), 40, 0x12345678); }, "not an Enhanced"},
        {"short header", [] { return Good().left(60); }, "not an Enhanced"},
        {"truncated body", [] { return Good().left(Good().size() - 8); }, "truncated"},
        {"declared size beyond the file", [] { return WithWord(Good(), 48, 100000); }, "truncated"},
        {"header size not a multiple of four", [] { return WithWord(Good(), 4, 90); }, "header"},
        {"no end record", [] { return Emf(0, 0, 9, 9).Bytes(false); }, "no end record"},
        {"record size below eight", [] { return WithWord(Good(), kFirstRecord + 4, 4); },
         "invalid length"},
        {"record size not a multiple of four",
         [] { return WithWord(Good(), kFirstRecord + 4, 30); }, "invalid length"},
        {"record running past the end",
         [] { return WithWord(Good(), kFirstRecord + 4, 0x7FFFFFF0); }, "invalid length"},
        {"pen index beyond the table", [] { return WithWord(Good(), kFirstRecord + 8, 4); },
         "outside the object table"},
        {"pen index zero", [] { return WithWord(Good(), kFirstRecord + 8, 0); },
         "outside the object table"},
        {"select beyond the table", [] { return WithWord(Good(), kFirstRecord + 28 + 8, 9); },
         "outside the object table"},
        {"delete beyond the table",
         [] { return Emf(0, 0, 9, 9, 2).Record(kDeleteObject, {2}).Bytes(); },
         "outside the object table"},
        {"short rectangle",
         [] {
             // Only three of a rectangle's four coordinates are present.
             return Emf(0, 0, 9, 9).Record(kRectangle, {0, 0, 1}).Bytes();
         },
         "damaged"},
        {"polygon count beyond its record",
         [] {
             // The count claims three points, but only two words of points follow.
             return Emf(0, 0, 9, 9).Record(kPolygon16, {0, 0, 0, 0, 3, 0, 0}).Bytes();
         },
         "more points"},
        {"huge polygon count",
         [] {
             // A count of 0xFFFFFFFF must be caught as too many points rather than wrapping around
             // in a size calculation.
             return Emf(0, 0, 9, 9).Record(kPolygon, {0, 0, 0, 0, 0xFFFFFFFFu, 1, 1}).Bytes();
         },
         "more points"},
        {"coordinate far out of range",
         [] { return Emf(0, 0, 9, 9).Box(kRectangle, 0, 0, 0x7FFFFFFF, 4).Bytes(); },
         "out of range"},
        {"empty bounds", [] { return Emf(0, 0, -1, -1).Bytes(); }, "empty"},
        {"bounds at the integer limits",
         [] { return Emf(-2147483647 - 1, 0, 2147483647, 9).Bytes(); }, "damaged"},
        {"bounds too large", [] { return Emf(0, 0, 20000, 10).Bytes(); }, "too large"},
        {"bounds too many pixels", [] { return Emf(0, 0, 8000, 8000).Bytes(); }, "too large"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult result = DecodeEmf(c.bytes());
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QLatin1String(c.expected))) << result.error.toStdString();
    }
}

// Covers every prefix from zero bytes up to one byte short of the full file.
TEST(PictureEmfTest, EveryTruncationOfAGoodFileIsRefused) {
    const QByteArray good = Good();
    ASSERT_TRUE(DecodeEmf(good).ok());
    for (qsizetype length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(DecodeEmf(good.left(length)).ok()) << length;
    }
}

// A fixed seed and a linear congruential step make the 2000 rounds repeat exactly. Each round
// overwrites three bytes, choosing the position from bits 8 and up and the value from the top
// byte. A decode must either succeed or give a non-empty reason.
TEST(PictureEmfTest, ScrambledBytesNeverCrashThePlayer) {
    Emf emf(0, 0, 72, 24, 4);
    emf.Pen(1, 1, Ref(0, 0, 255)).Brush(2, Ref(255, 0, 0)).Select(1).Select(2);
    emf.Box(kRectangle, 0, 0, 73, 25).Box(kEllipse, 5, 5, 30, 20);
    emf.Record(kSetPolyFillMode, {2}).Select(kNullPen);
    emf.Polygon16({{1, 1}, {72, 1}, {69, 4}, {4, 4}}).Polygon32({{72, 1}, {72, 24}, {1, 24}});
    emf.Record(kDeleteObject, {2});
    const QByteArray good = emf.Bytes();
    ASSERT_TRUE(DecodeEmf(good).ok());
    std::uint32_t state = 2024;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        for (int flips = 0; flips < 3; ++flips) {
            state = state * 1664525u + 1013904223u;
            bytes[static_cast<qsizetype>((state >> 8) % static_cast<std::uint32_t>(good.size()))] =
                static_cast<char>(state >> 24);
        }
        const PictureResult result = DecodeEmf(bytes);
        EXPECT_TRUE(result.ok() || !result.error.isEmpty());
    }
}

// Points zigzagging between the top and bottom rows of a picture `side` pixels square: every
// side of the polygon crosses every row.
std::vector<std::pair<int, int>> Zigzag(int points, int side) {
    // Even points lie on the bottom row at x = 3i and odd points on the top row at x = side - 1 -
    // 3i. With side 10 and four points this gives (0, 9), (6, 0), (6, 9), (0, 0).
    std::vector<std::pair<int, int>> zigzag;
    for (int i = 0; i < points; ++i) {
        zigzag.emplace_back(i % 2 == 0 ? 3 * i : side - 1 - 3 * i, i % 2 == 0 ? side - 1 : 0);
    }
    return zigzag;
}

// Loading a picture stays well under a second of work, whatever its records ask for. The work is
// counted, not timed, so these come out the same on any machine; the costs behind them are
// measured in MetafileCanvas.cpp.
TEST(PictureEmfTest, DrawingBeyondTheWorkBudgetIsRefused) {
    struct Case {
        const char* name;
        std::function<Emf()> emf;
        bool loads;
    };
    // Makes a side x side picture with a black pen and red brush already selected.
    const auto filled = [](int side) {
        Emf emf(0, 0, side - 1, side - 1, 4);
        emf.Pen(1, 1, Ref(0, 0, 0)).Brush(2, Ref(255, 0, 0)).Select(1).Select(2);
        return emf;
    };
    const auto ellipses = [&](int count) {
        Emf emf = filled(4096);
        for (int i = 0; i < count; ++i) {
            emf.Box(kEllipse, 0, 0, 4096, 4096);
        }
        return emf;
    };
    // Forty ellipses are refused and eight load, so the budget lies between their costs.
    const std::vector<Case> cases = {
        // Drawn, in about a second inside one record, before there was a budget.
        {"one polygon of 300 points zigzagging over 4096 x 4096",
         [&] { return filled(4096).Polygon16(Zigzag(300, 4096)); }, false},
        {"forty ellipses filling 4096 x 4096", [&] { return ellipses(40); }, false},
        {"eight ellipses filling 4096 x 4096", [&] { return ellipses(8); }, true},
        {"three thousand small shapes on a 950 x 650 background",
         [&] {
             // The multipliers 37 and 53 scatter the shapes, and the moduli keep each one inside
             // the 950 x 650 picture.
             Emf emf = filled(950);
             for (int i = 0; i < 3000; ++i) {
                 const int x = (i * 37) % 900;
                 const int y = (i * 53) % 600;
                 emf.Polygon16({{x, y}, {x + 40, y + 5}, {x + 30, y + 45}, {x + 5, y + 30}});
                 emf.Box(i % 2 == 0 ? kEllipse : kRectangle, x, y, x + 25, y + 20);
             }
             return emf;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult result = DecodeEmf(c.emf().Bytes());
        EXPECT_EQ(result.ok(), c.loads) << result.error.toStdString();
        if (!c.loads) {
            EXPECT_EQ(result.error, QStringLiteral("the metafile takes too long to draw"));
        }
    }
}

// A 1 x 1 picture holding 100001 comment records, plus the header and end records, must be refused
// for its record count alone.
TEST(PictureEmfTest, RecordCountIsCapped) {
    Emf emf(0, 0, 0, 0);
    for (int i = 0; i < 100001; ++i) {
        emf.Record(0x46, {});
    }
    const PictureResult result = DecodeEmf(emf.Bytes());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QLatin1String("too many records")));
}

} // namespace
} // namespace quorvel
