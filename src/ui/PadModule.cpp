// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the gamepad module.
#include "ui/SdlPad.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT quorvel::PadBackEnd* quorvel_create_pad_back_end_1() {
    return quorvel::SdlPad::Start().release();
}
