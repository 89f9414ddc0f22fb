// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian byte output shared by the WAV, BMP and EMF writers.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Appends values to a byte vector, least significant byte first. U16 writes the low byte and then
// the high byte, and U32 writes the low half and then the high half, so U32(0x0A0B0C0D) yields 0D
// 0C 0B 0A. The signed forms write the two's-complement bit pattern. Tag writes four characters
// without the terminator. PatchU32 overwrites four bytes that were already written, and offset+4
// must not exceed Size().
class ByteWriter {
  public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v & 0xFF));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v & 0xFFFF));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Tag(const char (&fourCc)[5]) {
        for (int i = 0; i < 4; ++i) {
            U8(static_cast<std::uint8_t>(fourCc[i]));
        }
    }
    void PatchU32(std::size_t offset, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes_[offset + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
        }
    }
    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace assetgen
