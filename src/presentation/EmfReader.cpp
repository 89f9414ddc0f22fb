// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/EmfReader.h"

#include "presentation/EmfFormat.h"
#include "presentation/MetafileCanvas.h"

#include <QPolygon>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {
namespace {

using namespace emf;

// ReadHeader reads fields as far as the handle count at offset 56 and checks the header's size
// against this, so every fixed field lies inside the bytes before any is read.
constexpr qsizetype kMinHeaderBytes = 88;
// Each record begins with a 4-byte type and a 4-byte size; anything shorter cannot say how long it
// is.
constexpr qsizetype kRecordBytes = 8;
// Caps the loop in DecodeEmf apart from the drawing budget, so many small skipped records, each
// spending only kPerRecord, still come to an end.
constexpr int kMaxRecords = 100000;
// Budget units (see DrawingBudget) for reading a record.
constexpr std::int64_t kPerRecord = 100;
// Also the largest pen width CreatePen keeps.
constexpr int kMaxSide = 8192;
// Each side may reach 8192 pixels, but not both at once: 8192 x 8192 is 64 Mi pixels and is
// refused, while 4096 x 4096 is exactly the limit.
constexpr qint64 kMaxPixels = 16 * 1024 * 1024;
// Far beyond any picture we accept; keeps the arithmetic on boxes well inside int.
constexpr std::int32_t kMaxCoordinate = 1 << 24;

// The high bit of a SelectObject index marks a stock object; the remaining bits pick which one.
constexpr std::uint32_t kStockObject = 0x80000000u;
// The low four bits of a pen's style give its line style; style 5 draws nothing.
constexpr std::uint32_t kPenStyleMask = 0x0F;
constexpr std::uint32_t kPenNull = 5;
// Brush style 1 is hollow; every other style draws.
constexpr std::uint32_t kBrushNull = 1;
// Fill mode 2 is winding; any other value gives odd-even.
constexpr std::uint32_t kWinding = 2;

// Little-endian reads; every caller has checked the range first.
class Bytes {
  public:
    // Keeps only a pointer into the array, so the QByteArray must outlive this reader and stay
    // unchanged.
    explicit Bytes(const QByteArray& data)
        : data_(reinterpret_cast<const unsigned char*>(data.constData())) {}
    std::uint16_t U16(qsizetype at) const {
        // The first byte is the low one: bytes 0x34 0x12 read as 0x1234.
        return static_cast<std::uint16_t>(data_[at] | (data_[at + 1] << 8));
    }
    std::uint32_t U32(qsizetype at) const {
        return static_cast<std::uint32_t>(U16(at)) |
               (static_cast<std::uint32_t>(U16(at + 2)) << 16);
    }
    // The same bits read as signed: 0xFFFFFFFF gives -1.
    std::int32_t I32(qsizetype at) const { return static_cast<std::int32_t>(U32(at)); }
    std::int16_t I16(qsizetype at) const { return static_cast<std::int16_t>(U16(at)); }

  private:
    const unsigned char* data_;
};

// Red is the low byte, then green, then blue; the top byte is ignored. 0x00FF8000 gives red 0x00,
// green 0x80, blue 0xFF.
QColor FromColorRef(std::uint32_t ref) {
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                  static_cast<int>((ref >> 16) & 0xFF));
}

// One slot of the object table: a pen fills only pen, a brush only brush, and a deleted or
// never-created slot neither.
struct Object {
    std::optional<MetaPen> pen;
    std::optional<MetaBrush> brush;
};

MetaPen SolidPen(bool visible, int width, QColor colour) {
    MetaPen pen;
    pen.visible = visible;
    pen.width = width;
    pen.colour = colour;
    return pen;
}

MetaBrush SolidBrush(bool visible, QColor colour) {
    return {visible, QBrush(colour)};
}

// The stock objects a metafile may select without creating them.
std::optional<Object> StockObject(std::uint32_t index) {
    // Clearing the stock bit makes 0x80000004 select entry 4.
    switch (index & ~kStockObject) {
    case 0:
        return Object{{}, SolidBrush(true, Qt::white)};
    case 1:
        return Object{{}, SolidBrush(true, QColor(0xC0, 0xC0, 0xC0))};
    case 2:
        return Object{{}, SolidBrush(true, QColor(0x80, 0x80, 0x80))};
    case 3:
        return Object{{}, SolidBrush(true, QColor(0x40, 0x40, 0x40))};
    case 4:
        return Object{{}, SolidBrush(true, Qt::black)};
    case 5:
        return Object{{}, SolidBrush(false, Qt::white)};
    case 6:
        return Object{SolidPen(true, 1, Qt::white), {}};
    case 7:
        return Object{SolidPen(true, 1, Qt::black), {}};
    case 8:
        return Object{SolidPen(false, 1, Qt::black), {}};
    default:
        return std::nullopt; // fonts, palettes: nothing we draw with
    }
}

// Plays the drawing records onto the image, one logical unit to one pixel.
class Player {
  public:
    // The table has as many slots as the header's handle count, and CheckIndex refuses slot 0, so
    // a count of N gives slots 1 to N-1. The origin moves the header's top-left corner to pixel
    // 0,0.
    Player(QImage& image, QPoint origin, std::uint16_t handles, DrawingBudget& budget)
        : canvas_(image, budget), origin_(origin), objects_(handles) {}

    // An empty result means the record was played or harmlessly skipped.
    QString Play(const Bytes& in, qsizetype at, std::uint32_t type, qsizetype size) {
        // Every case checks the record's size before reading; field offsets count from the
        // record's start, past its 8-byte type and size.
        switch (type) {
        case kCreatePen:
            return CreatePen(in, at, size);
        case kCreateBrushIndirect:
            return CreateBrush(in, at, size);
        case kSelectObject:
            return SelectObject(in, at, size);
        case kDeleteObject:
            return DeleteObject(in, at, size);
        case kSetPolyFillMode:
            if (size < 12) {
                return Damaged();
            }
            fillRule_ = in.U32(at + 8) == kWinding ? Qt::WindingFill : Qt::OddEvenFill;
            return {};
        case kRectangle:
        case kEllipse:
            return Box(in, at, size, type == kEllipse);
        case kPolygon:
        case kPolygon16:
            return Polygon(in, at, size, type == kPolygon16);
        // Record types not listed here leave the drawing unchanged.
        default:
            return {};
        }
    }

  private:
    static QString Damaged() { return QStringLiteral("a drawing record is damaged"); }

    QString CheckIndex(std::uint32_t index) const {
        // Slot 0 and any index at or beyond the table's size are refused.
        if (index == 0 || index >= objects_.size()) {
            return QStringLiteral("object index %1 is outside the object table").arg(index);
        }
        return {};
    }

    QString CreatePen(const Bytes& in, qsizetype at, qsizetype size) {
        if (size < 28) {
            return Damaged();
        }
        const std::uint32_t index = in.U32(at + 8);
        if (QString error = CheckIndex(index); !error.isEmpty()) {
            return error;
        }
        const std::int32_t width = in.I32(at + 16);
        // Only style 5 hides the pen; every other style, dashed ones included, gives a visible pen
        // with SolidPen's default style.
        const bool visible = (in.U32(at + 12) & kPenStyleMask) != kPenNull;
        objects_[index] = Object{
            SolidPen(visible, std::clamp(width, 1, kMaxSide), FromColorRef(in.U32(at + 24))), {}};
        return {};
    }

    QString CreateBrush(const Bytes& in, qsizetype at, qsizetype size) {
        if (size < 24) {
            return Damaged();
        }
        const std::uint32_t index = in.U32(at + 8);
        if (QString error = CheckIndex(index); !error.isEmpty()) {
            return error;
        }
        // Hatched and pattern brushes are drawn solid in their colour.
        objects_[index] =
            Object{{}, SolidBrush(in.U32(at + 12) != kBrushNull, FromColorRef(in.U32(at + 16)))};
        return {};
    }

    QString SelectObject(const Bytes& in, qsizetype at, qsizetype size) {
        if (size < 12) {
            return Damaged();
        }
        const std::uint32_t index = in.U32(at + 8);
        // Stays empty for a stock index StockObject does not know, so the current tools are kept.
        std::optional<Object> object;
        if ((index & kStockObject) != 0) {
            object = StockObject(index);
        } else {
            if (QString error = CheckIndex(index); !error.isEmpty()) {
                return error;
            }
            object = objects_[index];
        }
        // An empty slot may hold an object kind we do not read; the selection keeps its tools.
        if (object && object->pen) {
            pen_ = *object->pen;
        }
        if (object && object->brush) {
            brush_ = *object->brush;
        }
        return {};
    }

    QString DeleteObject(const Bytes& in, qsizetype at, qsizetype size) {
        if (size < 12) {
            return Damaged();
        }
        const std::uint32_t index = in.U32(at + 8);
        if (QString error = CheckIndex(index); !error.isEmpty()) {
            return error;
        }
        // The selected tools are copies, so deleting a selected object changes no drawing.
        objects_[index] = Object{};
        return {};
    }

    // With both the point and the origin within 2^24, their sum cannot overflow int.
    static bool InRange(std::int32_t v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }

    QString Box(const Bytes& in, qsizetype at, qsizetype size, bool ellipse) {
        if (size < 24) {
            return Damaged();
        }
        const std::int32_t left = in.I32(at + 8);
        const std::int32_t top = in.I32(at + 12);
        const std::int32_t right = in.I32(at + 16);
        const std::int32_t bottom = in.I32(at + 20);
        if (!InRange(left) || !InRange(top) || !InRange(right) || !InRange(bottom)) {
            return QStringLiteral("a coordinate is out of range");
        }
        // BoxOf orders the corners, so right below left still gives a positive box; its width is
        // the plain difference with no +1, unlike the header's inclusive bounds. Left 10, right 4
        // gives x 4, width 6.
        const QRect box =
            MetafileCanvas::BoxOf(QPoint(left, top) + origin_, QPoint(right, bottom) + origin_);
        if (ellipse) {
            canvas_.Ellipse(box, pen_, brush_);
        } else {
            canvas_.Rectangle(box, pen_, brush_);
        }
        return {};
    }

    QString Polygon(const Bytes& in, qsizetype at, qsizetype size, bool shortPoints) {
        // The count sits at offset 24, after the 16-byte bounds.
        const qsizetype pointsAt = 28; // type, size, bounds, count
        if (size < pointsAt) {
            return Damaged();
        }
        const std::uint32_t count = in.U32(at + 24);
        const qsizetype pointBytes = shortPoints ? 4 : 8;
        // Dividing rather than multiplying keeps a huge count from overflowing: a 44-byte
        // Polygon16 record holds (44 - 28) / 4 = 4 points, so a count of 5 is refused.
        if (count > static_cast<std::uint32_t>((size - pointsAt) / pointBytes)) {
            return QStringLiteral("a polygon has more points than its record holds");
        }
        QPolygon polygon;
        polygon.reserve(static_cast<qsizetype>(count));
        for (std::uint32_t i = 0; i < count; ++i) {
            const qsizetype p = at + pointsAt + static_cast<qsizetype>(i) * pointBytes;
            // Polygon16 stores each point as two signed 16-bit values.
            const std::int32_t x = shortPoints ? in.I16(p) : in.I32(p);
            const std::int32_t y = shortPoints ? in.I16(p + 2) : in.I32(p + 4);
            if (!InRange(x) || !InRange(y)) {
                return QStringLiteral("a coordinate is out of range");
            }
            polygon << QPoint(x, y) + origin_;
        }
        // Polygons of fewer than two points still spend budget, though Polygons leaves them out of
        // the path.
        canvas_.Polygons({polygon}, fillRule_, pen_, brush_);
        return {};
    }

    MetafileCanvas canvas_;
    QPoint origin_;
    std::vector<Object> objects_;
    MetaPen pen_;
    MetaBrush brush_;
    // Odd-even until a SetPolyFillMode record changes it; the rule then holds for every later
    // polygon.
    Qt::FillRule fillRule_ = Qt::OddEvenFill;
};

struct Header {
    QRect bounds;
    std::uint16_t handles = 0;
    qsizetype end = 0; // the metafile's own length; any bytes after it are ignored
};

QString ReadHeader(const QByteArray& bytes, const Bytes& in, Header& header) {
    // The length is checked before anything is read, since every header field lies within the
    // first 88 bytes.
    if (bytes.size() < kMinHeaderBytes || in.U32(0) != kHeader ||
        in.U32(kSignatureOffset) != kSignature) {
        return QStringLiteral("not an Enhanced Metafile");
    }
    const std::uint32_t headerSize = in.U32(4);
    const std::uint32_t declaredBytes = in.U32(48);
    // The header's size is also where the first record starts, so it must be aligned to 4 and lie
    // within the declared length.
    if (headerSize < kMinHeaderBytes || headerSize % 4 != 0 || headerSize > declaredBytes) {
        return QStringLiteral("the metafile header is damaged");
    }
    // Compared as unsigned 64-bit values, so a large declared size cannot wrap.
    if (declaredBytes > static_cast<std::uint64_t>(bytes.size())) {
        return QStringLiteral("the file is truncated");
    }
    const std::int32_t left = in.I32(8);
    const std::int32_t top = in.I32(12);
    const std::int32_t right = in.I32(16);
    const std::int32_t bottom = in.I32(20);
    // Bounds are inclusive: right == left is one pixel wide.
    auto inRange = [](std::int32_t v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; };
    // Right and bottom need no check of their own: the 64-bit width and height below catch them.
    // Left 0 with right -1 gives width 0, an empty picture.
    if (!inRange(left) || !inRange(top)) {
        return QStringLiteral("the metafile header is damaged");
    }
    const qint64 width = static_cast<qint64>(right) - left + 1;
    const qint64 height = static_cast<qint64>(bottom) - top + 1;
    if (width <= 0 || height <= 0) {
        return QStringLiteral("the picture is empty");
    }
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        return QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(width).arg(height);
    }
    header.bounds = QRect(left, top, static_cast<int>(width), static_cast<int>(height));
    header.handles = in.U16(56);
    header.end = static_cast<qsizetype>(declaredBytes);
    return {};
}

} // namespace

bool LooksLikeEmf(const QByteArray& head) {
    // The signature occupies bytes 40 to 43.
    if (head.size() < kSignatureOffset + 4) {
        return false;
    }
    const Bytes in(head);
    return in.U32(0) == kHeader && in.U32(kSignatureOffset) == kSignature;
}

PictureResult DecodeEmf(const QByteArray& bytes) {
    const Bytes in(bytes);
    Header header;
    if (QString error = ReadHeader(bytes, in, header); !error.isEmpty()) {
        return {{}, error};
    }
    // Drawn premultiplied, the format Qt's rasteriser is fastest on (six times, for thin lines).
    QImage image(header.bounds.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {{}, QStringLiteral("not enough memory for the picture")};
    }
    // Pixels no record draws stay transparent.
    image.fill(Qt::transparent);
    {
        // Declared before the player, so it outlives it; the block ends the player and its painter
        // on the image before the image is converted below.
        DrawingBudget budget;
        Player player(image, -header.bounds.topLeft(), header.handles, budget);
        // The first record after the header starts at the header's size.
        qsizetype at = in.U32(4);
        // `records` counts the header and the records already played, so the record being read is
        // number records + 1; the first after the header is reported as record 2.
        for (int records = 1;; ++records) {
            if (records > kMaxRecords) {
                return {{}, QStringLiteral("the metafile has too many records")};
            }
            // `at` never passes `end`, since every size is checked against what remains before
            // `at` moves on.
            if (header.end - at < kRecordBytes) {
                return {{}, QStringLiteral("the file is truncated (no end record)")};
            }
            const std::uint32_t type = in.U32(at);
            const std::uint32_t size = in.U32(at + 4);
            // A size that is a multiple of 4 keeps the next record aligned, and its bound keeps
            // every field read inside the metafile.
            if (size < kRecordBytes || size % 4 != 0 ||
                size > static_cast<std::uint64_t>(header.end - at)) {
                return {{}, QStringLiteral("record %1 has an invalid length").arg(records + 1)};
            }
            // Bytes between the end record and the declared end are never read; a metafile with no
            // end record is an error.
            if (type == kEof) {
                break;
            }
            if (QString error = player.Play(in, at, type, size); !error.isEmpty()) {
                return {{}, QStringLiteral("record %1: %2").arg(records + 1).arg(error)};
            }
            // The canvas spends from the same budget per shape and only skips a shape it cannot
            // afford, while this check fails the whole decode once the budget runs out.
            if (!budget.Spend(kPerRecord)) {
                return {{}, QStringLiteral("the metafile takes too long to draw")};
            }
            at += size;
        }
    }
    // The caller gets straight, not premultiplied, ARGB32.
    return {image.convertToFormat(QImage::Format_ARGB32), {}};
}

} // namespace quorvel
