// SPDX-License-Identifier: GPL-3.0-or-later
// Leak reports the tests cannot act on: fontconfig, loaded by Qt's font handling, keeps its
// caches for the life of the process. LeakSanitizer asks for this list by name at exit; in a
// build without sanitizers nothing calls it.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
