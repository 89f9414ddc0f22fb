// SPDX-License-Identifier: GPL-3.0-or-later
// Qt messages said once: a warning repeated word for word (a library's complaint printed for
// every sound effect or every frame) tells nothing new after its first time.
#pragma once

namespace quorvel {

// Installs the filter in front of the current message handler. Call once, early in main.
void InstallRepeatFilter();

} // namespace quorvel
