#include "presentation/WmfReader.h"

#include "presentation/WmfDevice.h"

#include <libwmf/api.h>

#include <QElapsedTimer>

#include <cmath>
#include <cstdint>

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
// A metafile that takes longer than this to draw is given up.
constexpr qint64 kDrawingBudgetMs = 5000;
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

struct Layout {
    bool placeable = false;
    int width = 0;  // of the placeable frame, in metafile units
    int height = 0; // of the placeable frame, in metafile units
    int unitsPerInch = 0;
};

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
// the file and the chain ends with the end record.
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
    at += kMetaHeaderBytes;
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
        if (function == kMetaEof) {
            return {};
        }
        if (!PointsFit(in, at, function, words - 3)) {
            return QStringLiteral("record %1 has more points than it holds").arg(records + 1);
        }
        at += static_cast<qsizetype>(words * 2);
    }
}

// Called by libwmf after every record; a non-zero answer ends the drawing.
int OverBudget(void* context, float) {
    return static_cast<const QElapsedTimer*>(context)->hasExpired(kDrawingBudgetMs) ? 1 : 0;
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

class Api {
  public:
    Api() {
        wmfAPI_Options options{};
        options.function = WmfDevice::Install;
        // Our caller reports failures; libwmf must not print them itself.
        const unsigned long flags =
            WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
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
    // Both outlive the renderer, which keeps pointers to them.
    QByteArray data = bytes; // libwmf wants a writable buffer
    QElapsedTimer clock;
    clock.start();

    Api api;
    if (api.status() != wmf_E_None || api.get() == nullptr) {
        return {{}, QStringLiteral("the metafile renderer cannot start")};
    }
    wmf_status_function(api.get(), &clock, OverBudget);
    wmf_error_t status =
        wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(data.data()), data.size());
    wmfD_Rect drawn{};
    if (status == wmf_E_None) {
        status = wmf_scan(api.get(), 0, &drawn);
    }
    if (status != wmf_E_None) {
        return {{}, Describe(status)};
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
        WmfDevice device(image, frame);
        device.Attach(api.get());
        status = wmf_play(api.get(), 0, &frame);
        api.get()->device_data = nullptr;
    }
    if (status != wmf_E_None) {
        return {{}, Describe(status)};
    }
    return {image.convertToFormat(QImage::Format_ARGB32), {}};
}

} // namespace quorvel
