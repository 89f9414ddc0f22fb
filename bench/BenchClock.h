// SPDX-License-Identifier: GPL-3.0-or-later
// Thread CPU time, the clock the benchmark library's own CPU column uses: on a shared machine
// it leaves out other people's work.
#pragma once

#include <ctime>

namespace quorvel::bench {

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace quorvel::bench
