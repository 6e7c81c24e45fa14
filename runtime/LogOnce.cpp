/*
 * Keeps the lines already seen in one process-wide set, created on first use and emptied by
 * reset().
 */
#include "runtime/LogOnce.h"

#include <unordered_set>

namespace rt {

namespace {
std::unordered_set<std::string>& seen() {
    static std::unordered_set<std::string> lines;
    return lines;
}
} // namespace

bool LogOnce::first(const std::string& line) {
    // insert() reports whether the line was new, so a single lookup both tests and records it.
    return seen().insert(line).second;
}

void LogOnce::reset() {
    seen().clear();
}

} // namespace rt
