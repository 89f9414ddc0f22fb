// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of the desktop: local date and time.
#pragma once

#include "game/Ports.h"

namespace quorvel {

class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

} // namespace quorvel
