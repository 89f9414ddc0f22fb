// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmfWriter.h"

#include "presentation/EmfFormat.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

using namespace quorvel::emf;

// Builds an Enhanced Metafile in one ByteWriter. The constructor reserves a zero-filled header.
// Each record goes through BeginRecord and EndRecord, which write the type and a placeholder size,
// then patch in the real size and count the record. Finish adds the end record and patches the
// header totals, so every drawing call must come before it. Object handles are slots in
// handleUsed_, with slot 0 kept for the metafile: AllocateHandle takes the lowest free slot and
// DeleteObject frees it again.
constexpr int kHeaderBytes = 108; // with both header extensions
// A 1024 x 768 reference screen at 96 dpi.
constexpr std::int32_t kDevicePixelsX = 1024;
constexpr std::int32_t kDevicePixelsY = 768;
// 2540 hundredths of a millimetre per inch divided by 96 pixels per inch is about 26.458, so a 73
// px brick gives a frame of 1931.
constexpr double kHundredthsMmPerPixel = 2540.0 / 96.0;

// COLORREF layout: red in the low byte, then green, then blue, with the top byte zero.
std::uint32_t Pack(ColorRef c) {
    return static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
           (static_cast<std::uint32_t>(c.b) << 16);
}

} // namespace

EmfWriter::EmfWriter(int width, int height) : width_(width), height_(height) {
    // The header is the first record, so it starts at offset 0. The loop writes 25 zero words, one
    // for each field that Finish patches.
    BeginRecord(kHeader);
    // Filled in by Finish() once the totals are known.
    for (int i = 8; i < kHeaderBytes; i += 4) {
        out_.U32(0);
    }
    EndRecord();
}

void EmfWriter::BeginRecord(std::uint32_t type) {
    // Only one start is kept, so records cannot nest.
    recordStart_ = out_.Size();
    out_.U32(type);
    out_.U32(0);
}

void EmfWriter::EndRecord() {
    // The size includes the 8 bytes of type and size; the size word itself sits 4 bytes into the
    // record.
    out_.PatchU32(recordStart_ + 4, static_cast<std::uint32_t>(out_.Size() - recordStart_));
    ++records_;
}

std::uint32_t EmfWriter::AllocateHandle() {
    // With slots {used, used, free} this returns 2 and marks it used. If no slot is free it
    // appends one, and the index equals the old size.
    const auto free = std::find(handleUsed_.begin(), handleUsed_.end(), false);
    const auto index = static_cast<std::uint32_t>(free - handleUsed_.begin());
    if (free == handleUsed_.end()) {
        handleUsed_.push_back(true);
    } else {
        *free = true;
    }
    return index;
}

std::uint32_t EmfWriter::CreateSolidPen(int width, ColorRef colour) {
    const std::uint32_t index = AllocateHandle();
    BeginRecord(kCreatePen);
    out_.U32(index);
    out_.U32(0); // PS_SOLID
    out_.I32(width);
    out_.I32(0); // the y of the width point is unused
    out_.U32(Pack(colour));
    EndRecord();
    return index;
}

std::uint32_t EmfWriter::CreateSolidBrush(ColorRef colour) {
    const std::uint32_t index = AllocateHandle();
    BeginRecord(kCreateBrushIndirect);
    out_.U32(index);
    out_.U32(0); // BS_SOLID
    out_.U32(Pack(colour));
    out_.U32(0); // hatch, unused for solid brushes
    EndRecord();
    return index;
}

void EmfWriter::SelectObject(std::uint32_t index) {
    BeginRecord(kSelectObject);
    out_.U32(index);
    EndRecord();
}

void EmfWriter::DeleteObject(std::uint32_t index) {
    BeginRecord(kDeleteObject);
    out_.U32(index);
    EndRecord();
    // Stock indices have the high bit set, so they fall outside the table and leave it unchanged.
    if (index < handleUsed_.size()) {
        handleUsed_[index] = false;
    }
}

void EmfWriter::Rectangle(int left, int top, int right, int bottom) {
    BeginRecord(kRectangle);
    out_.I32(left);
    out_.I32(top);
    out_.I32(right);
    out_.I32(bottom);
    EndRecord();
}

void EmfWriter::Ellipse(int left, int top, int right, int bottom) {
    BeginRecord(kEllipse);
    out_.I32(left);
    out_.I32(top);
    out_.I32(right);
    out_.I32(bottom);
    EndRecord();
}

void EmfWriter::Polygon16(const std::vector<std::pair<std::int16_t, std::int16_t>>& points) {
    // The bounds start at the first point. An empty list leaves the box as 0, 0, -1, -1.
    std::int32_t minX = 0, minY = 0, maxX = -1, maxY = -1;
    if (!points.empty()) {
        minX = maxX = points.front().first;
        minY = maxY = points.front().second;
    }
    for (const auto& [x, y] : points) {
        minX = std::min<std::int32_t>(minX, x);
        maxX = std::max<std::int32_t>(maxX, x);
        minY = std::min<std::int32_t>(minY, y);
        maxY = std::max<std::int32_t>(maxY, y);
    }
    BeginRecord(kPolygon16);
    out_.I32(minX);
    out_.I32(minY);
    out_.I32(maxX);
    out_.I32(maxY);
    out_.U32(static_cast<std::uint32_t>(points.size()));
    for (const auto& [x, y] : points) {
        out_.I16(x);
        out_.I16(y);
    }
    // Records are padded to a multiple of four bytes.
    if (points.size() % 2 != 0) {
        out_.U16(0);
    }
    EndRecord();
}

std::vector<std::uint8_t> EmfWriter::Finish() {
    // The end record holds three words after its type and size: the palette count, the palette
    // offset and the record size repeated, 20 bytes in all.
    BeginRecord(kEof);
    out_.U32(0);  // no palette entries
    out_.U32(16); // where a palette would start
    out_.U32(20); // the size of this record
    EndRecord();

    // The frame is in hundredths of a millimetre, as the header field requires.
    const auto frameRight = static_cast<std::int32_t>(std::lround(width_ * kHundredthsMmPerPixel));
    const auto frameBottom =
        static_cast<std::int32_t>(std::lround(height_ * kHundredthsMmPerPixel));
    // Header fields in order from offset 8. Bounds are inclusive device pixels, hence width-1. The
    // frame is in 0.01 mm. The size and record count are taken after the end record, so both
    // include it. The reference device size is given in pixels, millimetres (271 x 203) and
    // micrometres (270933 x 203200).
    const std::uint32_t fields[] = {
        0,
        0,
        static_cast<std::uint32_t>(width_ - 1),
        static_cast<std::uint32_t>(height_ - 1),
        0,
        0,
        static_cast<std::uint32_t>(frameRight),
        static_cast<std::uint32_t>(frameBottom),
        kSignature,
        0x00010000u,
        static_cast<std::uint32_t>(out_.Size()),
        records_,
        static_cast<std::uint32_t>(handleUsed_.size()), // nHandles and a zero reserved word
        0,
        0,
        0, // description, palette
        kDevicePixelsX,
        kDevicePixelsY,
        static_cast<std::uint32_t>(std::lround(kDevicePixelsX * 25.4 / 96.0)),
        static_cast<std::uint32_t>(std::lround(kDevicePixelsY * 25.4 / 96.0)),
        0,
        0,
        0, // no pixel format, no OpenGL
        static_cast<std::uint32_t>(std::lround(kDevicePixelsX * 25400.0 / 96.0)),
        static_cast<std::uint32_t>(std::lround(kDevicePixelsY * 25400.0 / 96.0)),
    };
    // Offset 8 skips the header's type and size words; EndRecord already set the size to 108.
    std::size_t offset = 8;
    for (std::uint32_t field : fields) {
        out_.PatchU32(offset, field);
        offset += 4;
    }
    return out_.Bytes();
}

} // namespace assetgen
