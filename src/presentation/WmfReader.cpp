// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/WmfReader.h"

#include "presentation/WmfBitmap.h"
#include "presentation/WmfDevice.h"

#include <libwmf/api.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quorvel {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableBytes = 22;
constexpr qsizetype kMetaHeaderBytes = 18;
constexpr qsizetype kRecordHeaderBytes = 6;
constexpr std::uint16_t kMetaEof = 0x0000;
constexpr std::uint16_t kMetaPolygon = 0x0324;
constexpr std::uint16_t kMetaPolyline = 0x0325;
constexpr std::uint16_t kMetaPolyPolygon = 0x0538;
constexpr std::uint16_t kMetaTextOut = 0x0521;
constexpr std::uint16_t kMetaExtTextOut = 0x0a32;
// Budget units (see DrawingBudget) for libwmf's own work: on every record, charged once per
// pass, and on every character of text, which it measures glyph by glyph with FreeType in both
// passes (up to 40 microseconds a character), charged before it starts.
constexpr std::int64_t kPerRecord = 500;
constexpr std::int64_t kPerCharacter = 40'000;
// libwmf keeps every block of memory it holds in one list and searches that list to free or
// resize a block, and some records make it keep a block each until the end, so freeing them
// all can take longer than drawing. A block never moves further down the list, so searching
// for it costs at most its place when it was allocated: that is paid, at this many units a
// place, when it is allocated or resized. What libwmf holds at once is capped, far above what
// a whole 64 MiB file needs.
constexpr std::int64_t kPerHeldBlock = 2;
constexpr std::size_t kMaxLibwmfBytes = 512u * 1024 * 1024;
constexpr int kMaxRecords = 100000;
constexpr int kMaxSide = 8192;
constexpr qint64 kMaxPixels = 16 * 1024 * 1024;
constexpr double kScreenDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

class Bytes {
  public:
    explicit Bytes(const QByteArray& data)
        : data_(reinterpret_cast<const unsigned char*>(data.constData())) {}
    std::uint16_t Word(qsizetype at) const {
        return static_cast<std::uint16_t>(data_[at] | (data_[at + 1] << 8));
    }
    std::int16_t SignedWord(qsizetype at) const { return static_cast<std::int16_t>(Word(at)); }
    std::uint32_t DoubleWord(qsizetype at) const {
        return static_cast<std::uint32_t>(Word(at)) |
               (static_cast<std::uint32_t>(Word(at + 2)) << 16);
    }

  private:
    const unsigned char* data_;
};

bool IsMetaHeader(const Bytes& in, qsizetype at) {
    const std::uint16_t type = in.Word(at);
    const std::uint16_t headerWords = in.Word(at + 2);
    const std::uint16_t version = in.Word(at + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

// The records that carry a device-independent bitmap, and where it starts among their
// parameters. Without one, a record is too short for a bitmap header there.
struct BitmapRecord {
    std::uint16_t function;
    qsizetype offset; // bytes
};
constexpr BitmapRecord kBitmapRecords[] = {
    {0x0940, 16}, // DIBBITBLT
    {0x0b41, 20}, // DIBSTRETCHBLT
    {0x0f43, 22}, // STRETCHDIB
    {0x0d33, 18}, // SETDIBTODEV
    {0x0142, 4},  // DIBCREATEPATTERNBRUSH
};

bool BitmapColoursFit(const QByteArray& bytes, qsizetype at, std::uint16_t function, qint64 words) {
    for (const BitmapRecord& record : kBitmapRecords) {
        if (record.function == function) {
            const qsizetype dib = at + kRecordHeaderBytes + record.offset;
            const qsizetype end = at + static_cast<qsizetype>(words * 2);
            return dib >= end ||
                   WmfBitmapColoursFit(
                       reinterpret_cast<const unsigned char*>(bytes.constData()) + dib, end - dib);
        }
    }
    return true;
}

// What checking the structure learns of a metafile.
struct Layout {
    bool placeable = false;
    int width = 0;  // of the placeable frame, in metafile units
    int height = 0; // of the placeable frame, in metafile units
    int unitsPerInch = 0;
    std::int64_t textWork = 0; // libwmf's work on the text records, in budget units
};

// The characters a text record asks libwmf to measure, as far as the record holds them.
qint64 TextCharacters(const Bytes& in, qsizetype at, std::uint16_t function, qint64 paramWords) {
    const qsizetype params = at + kRecordHeaderBytes;
    const int countWord = function == kMetaTextOut ? 0 : (function == kMetaExtTextOut ? 2 : -1);
    if (countWord < 0 || paramWords <= countWord) {
        return 0;
    }
    return std::min<qint64>(in.Word(params + 2 * countWord), 2 * paramWords);
}

// Point counts must fit inside their record: libwmf reads what the count says.
bool PointsFit(const Bytes& in, qsizetype at, std::uint16_t function, qint64 paramWords) {
    const qsizetype params = at + kRecordHeaderBytes;
    if (function == kMetaPolygon || function == kMetaPolyline) {
        return paramWords >= 1 && 1 + 2 * static_cast<qint64>(in.Word(params)) <= paramWords;
    }
    if (function == kMetaPolyPolygon) {
        if (paramWords < 1) {
            return false;
        }
        const qint64 polygons = in.Word(params);
        if (1 + polygons > paramWords) {
            return false;
        }
        qint64 points = 0;
        for (qint64 i = 0; i < polygons; ++i) {
            points += in.Word(params + 2 + 2 * i);
        }
        return 1 + polygons + 2 * points <= paramWords;
    }
    return true;
}

// libwmf is trusted only with a metafile whose record chain is whole: every record lies inside
// the file and the chain ends with the end record. It also believes the header's largest record
// size and a bitmap's colour count, and allocates what they say, so both must match what the
// file holds.
QString CheckStructure(const QByteArray& bytes, Layout& layout) {
    const Bytes in(bytes);
    qsizetype at = 0;
    if (bytes.size() >= 4 && in.DoubleWord(0) == kPlaceableKey) {
        if (bytes.size() < kPlaceableBytes) {
            return QStringLiteral("the file is truncated");
        }
        layout.placeable = true;
        layout.width = in.SignedWord(10) - in.SignedWord(6);
        layout.height = in.SignedWord(12) - in.SignedWord(8);
        layout.unitsPerInch = in.Word(14);
        if (layout.unitsPerInch == 0) {
            return QStringLiteral("the placeable header is damaged");
        }
        if (layout.width <= 0 || layout.height <= 0) {
            return QStringLiteral("the picture is empty");
        }
        at = kPlaceableBytes;
    }
    if (bytes.size() - at < kMetaHeaderBytes) {
        return layout.placeable ? QStringLiteral("the file is truncated")
                                : QStringLiteral("not a Windows Metafile");
    }
    if (!IsMetaHeader(in, at)) {
        return QStringLiteral("not a Windows Metafile");
    }
    const qint64 declaredLargest = in.DoubleWord(at + 12);
    at += kMetaHeaderBytes;
    qint64 largest = 0;
    for (int records = 0;; ++records) {
        if (records >= kMaxRecords) {
            return QStringLiteral("the metafile has too many records");
        }
        if (bytes.size() - at < kRecordHeaderBytes) {
            return QStringLiteral("the file is truncated (no end record)");
        }
        const qint64 words = in.DoubleWord(at);
        const std::uint16_t function = in.Word(at + 4);
        if (words < 3 || words * 2 > bytes.size() - at) {
            return QStringLiteral("record %1 has an invalid length").arg(records + 1);
        }
        largest = std::max(largest, words);
        if (function == kMetaEof) {
            if (declaredLargest > largest) {
                return QStringLiteral("the header announces a record larger than any it holds");
            }
            return {};
        }
        if (!PointsFit(in, at, function, words - 3)) {
            return QStringLiteral("record %1 has more points than it holds").arg(records + 1);
        }
        layout.textWork += TextCharacters(in, at, function, words - 3) * kPerCharacter;
        if (!BitmapColoursFit(bytes, at, function, words)) {
            return QStringLiteral("record %1 has a bitmap with more colours than it can hold")
                .arg(records + 1);
        }
        at += static_cast<qsizetype>(words * 2);
    }
}

// Called by libwmf after every record; a non-zero answer ends the drawing.
int OverBudget(void* context, float) {
    return static_cast<DrawingBudget*>(context)->Spend(kPerRecord) ? 0 : 1;
}

QString Describe(wmf_error_t error) {
    switch (error) {
    case wmf_E_InsMem:
        return QStringLiteral("not enough memory");
    case wmf_E_EOF:
        return QStringLiteral("the file ends too early");
    case wmf_E_UserExit:
        return QStringLiteral("the metafile takes too long to draw");
    case wmf_E_BadFile:
    case wmf_E_BadFormat:
        return QStringLiteral("the metafile is damaged");
    default:
        return QStringLiteral("the metafile cannot be drawn (libwmf error %1)")
            .arg(static_cast<int>(error));
    }
}

// libwmf's memory, handed out and taken back by us so that it can be paid for and capped.
class Memory {
  public:
    explicit Memory(DrawingBudget& budget) : budget_(budget) {}

    static void* Allocate(void* context, std::size_t size) {
        auto* self = static_cast<Memory*>(context);
        // A refusal makes libwmf give up with wmf_E_InsMem. It is also the only way to stop its
        // first pass, which does not ask the status function.
        if (size > kMaxLibwmfBytes - self->bytes_ || !self->Pay()) {
            return nullptr;
        }
        auto* block = static_cast<unsigned char*>(std::malloc(kPrefix + size));
        if (block == nullptr) {
            return nullptr;
        }
        std::memcpy(block, &size, sizeof size);
        ++self->blocks_;
        self->bytes_ += size;
        return block + kPrefix;
    }

    static void* Reallocate(void* context, void* memory, std::size_t size) {
        if (memory == nullptr) {
            return Allocate(context, size);
        }
        auto* self = static_cast<Memory*>(context);
        unsigned char* block = static_cast<unsigned char*>(memory) - kPrefix;
        std::size_t old = 0;
        std::memcpy(&old, block, sizeof old);
        if ((size > old && size - old > kMaxLibwmfBytes - self->bytes_) || !self->Pay()) {
            return nullptr;
        }
        auto* moved = static_cast<unsigned char*>(std::realloc(block, kPrefix + size));
        if (moved == nullptr) {
            return nullptr;
        }
        std::memcpy(moved, &size, sizeof size);
        self->bytes_ = self->bytes_ - old + size;
        return moved + kPrefix;
    }

    static void Release(void* context, void* memory) {
        if (memory == nullptr) {
            return;
        }
        auto* self = static_cast<Memory*>(context);
        unsigned char* block = static_cast<unsigned char*>(memory) - kPrefix;
        std::size_t size = 0;
        std::memcpy(&size, block, sizeof size);
        --self->blocks_;
        self->bytes_ -= size;
        std::free(block);
    }

  private:
    bool Pay() { return budget_.Spend(static_cast<std::int64_t>(blocks_) * kPerHeldBlock); }

    // Each block starts with its size, padded so that libwmf's part stays aligned.
    static constexpr std::size_t kPrefix = alignof(std::max_align_t);

    DrawingBudget& budget_;
    std::size_t blocks_ = 0;
    std::size_t bytes_ = 0;
};

class Api {
  public:
    explicit Api(Memory& memory) {
        wmfAPI_Options options{};
        options.function = WmfDevice::Install;
        options.context = &memory;
        options.malloc = Memory::Allocate;
        options.realloc = Memory::Reallocate;
        options.free = Memory::Release;
        // Our caller reports failures; libwmf must not print them itself.
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_ALLOC | WMF_OPT_IGNORE_NONFATAL |
                                    WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        status_ = wmf_api_create(&api_, flags, &options);
    }
    ~Api() {
        if (api_ != nullptr) {
            wmf_api_destroy(api_);
        }
    }
    Api(const Api&) = delete;
    Api& operator=(const Api&) = delete;

    wmfAPI* get() const { return api_; }
    wmf_error_t status() const { return status_; }

  private:
    wmfAPI* api_ = nullptr;
    wmf_error_t status_ = wmf_E_None;
};

} // namespace

bool LooksLikeWmf(const QByteArray& head) {
    const Bytes in(head);
    if (head.size() >= 4 && in.DoubleWord(0) == kPlaceableKey) {
        return true;
    }
    return head.size() >= kMetaHeaderBytes && IsMetaHeader(in, 0);
}

PictureResult DecodeWmf(const QByteArray& bytes) {
    Layout layout;
    if (QString error = CheckStructure(bytes, layout); !error.isEmpty()) {
        return {{}, error};
    }
    // The buffer, the budget and the memory outlive the renderer, which keeps pointers to them.
    QByteArray data = bytes; // libwmf wants a writable buffer
    DrawingBudget budget;
    if (!budget.Spend(layout.textWork)) {
        return {{}, Describe(wmf_E_UserExit)};
    }
    Memory memory(budget);
    Api api(memory);
    if (api.status() != wmf_E_None || api.get() == nullptr) {
        return {{}, QStringLiteral("the metafile renderer cannot start")};
    }
    wmf_status_function(api.get(), &budget, OverBudget);
    api.get()->user_data = &budget; // for the bitmap reader
    wmf_error_t status =
        wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(data.data()), data.size());
    wmfD_Rect drawn{};
    if (status == wmf_E_None) {
        status = wmf_scan(api.get(), 0, &drawn);
    }
    if (status != wmf_E_None) {
        return {{}, Describe(budget.Exhausted() ? wmf_E_UserExit : status)};
    }

    // libwmf measures in points. With a placeable header the whole frame is shown at screen
    // resolution; otherwise the drawing's own extent, one unit to a pixel.
    wmfD_Rect frame = drawn;
    double width = 0;
    double height = 0;
    if (layout.placeable) {
        const double inches = 1.0 / layout.unitsPerInch;
        frame.TL.x = 0;
        frame.TL.y = 0;
        frame.BR.x = static_cast<float>(layout.width * inches * kPointsPerInch);
        frame.BR.y = static_cast<float>(layout.height * inches * kPointsPerInch);
        width = std::round(layout.width * inches * kScreenDpi);
        height = std::round(layout.height * inches * kScreenDpi);
    } else {
        width = std::ceil(drawn.BR.x - drawn.TL.x);
        height = std::ceil(drawn.BR.y - drawn.TL.y);
    }
    if (!(width >= 1 && height >= 1)) {
        return {{}, QStringLiteral("the picture is empty")};
    }
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        return {{},
                QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(width).arg(height)};
    }
    // RGB32 takes the raster operations metafiles may ask for; the paper is white.
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) {
        return {{}, QStringLiteral("not enough memory for the picture")};
    }
    image.fill(Qt::white);
    {
        WmfDevice device(image, frame, budget);
        device.Attach(api.get());
        status = wmf_play(api.get(), 0, &frame);
        api.get()->device_data = nullptr;
    }
    if (status != wmf_E_None) {
        return {{}, Describe(budget.Exhausted() ? wmf_E_UserExit : status)};
    }
    return {image.convertToFormat(QImage::Format_ARGB32), {}};
}

} // namespace quorvel
