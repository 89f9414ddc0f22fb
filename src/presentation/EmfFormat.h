// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the Enhanced Metafile format that both our brick artwork writer and our
// reader use: record types and the header's signature. Plain C++, so the asset generator
// can share it without Qt.
#pragma once

#include <cstdint>

namespace quorvel::emf {

enum RecordType : std::uint32_t {
    kHeader = 1,
    kPolygon = 3,
    kEof = 14,
    kSetPolyFillMode = 19,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kPolygon16 = 86,
};

inline constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
inline constexpr int kSignatureOffset = 40;             // bytes into the header record

} // namespace quorvel::emf
