/*
 * Prints one log line and flushes it, so it survives a later crash.
 */
#include "runtime/Log.h"

#include <cstdio>

namespace rt {

void logLine(const char* file, int line, std::string_view message) {
    // A string_view need not end in a null byte, so the length is passed explicitly.
    std::printf("%s:%d: %.*s\n", file, line, int(message.size()), message.data());
    std::fflush(stdout);
}

} // namespace rt
