// SPDX-License-Identifier: GPL-3.0-or-later
// Builds an Enhanced Metafile record by record. Only the few records the brick artwork needs are
// offered; coordinates are device pixels of a 96 dpi reference device.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ByteWriter.h"

namespace assetgen {

struct ColorRef {
    std::uint8_t r, g, b;
};

class EmfWriter {
  public:
    // Stock objects are selected by these indices (high bit set) and are never deleted.
    static constexpr std::uint32_t kWhiteBrush = 0x80000000u;
    static constexpr std::uint32_t kNullBrush = 0x80000005u;
    static constexpr std::uint32_t kBlackPen = 0x80000007u;
    static constexpr std::uint32_t kNullPen = 0x80000008u;

    EmfWriter(int width, int height);

    // Return the object table index of the new object.
    std::uint32_t CreateSolidPen(int width, ColorRef colour);
    std::uint32_t CreateSolidBrush(ColorRef colour);
    void SelectObject(std::uint32_t index);
    void DeleteObject(std::uint32_t index);

    // Boxes are left, top, right, bottom with the right and bottom edges excluded.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon16(const std::vector<std::pair<std::int16_t, std::int16_t>>& points);

    // Appends the end record, fills in the header totals and returns the file.
    std::vector<std::uint8_t> Finish();

  private:
    void BeginRecord(std::uint32_t type);
    void EndRecord();
    std::uint32_t AllocateHandle();

    int width_;
    int height_;
    ByteWriter out_;
    std::size_t recordStart_ = 0;
    std::uint32_t records_ = 0;
    std::vector<bool> handleUsed_{true}; // index 0 belongs to the metafile itself
};

} // namespace assetgen
