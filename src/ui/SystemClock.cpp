// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SystemClock.h"

#include <QDateTime>

namespace quorvel {

// Reads the clock once, so that date and time come from the same instant; each part is narrowed to
// 16 bits, which holds the values a current local date and time give.
DateTime SystemClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return DateTime{static_cast<std::int16_t>(d.year()),   static_cast<std::int16_t>(d.month()),
                    static_cast<std::int16_t>(d.day()),    static_cast<std::int16_t>(t.hour()),
                    static_cast<std::int16_t>(t.minute()), static_cast<std::int16_t>(t.second())};
}

} // namespace quorvel
