#pragma once

#include <string_view>

namespace rt {
// Writes "file:line: message\n" to standard output.
void logLine(const char* file, int line, std::string_view message);
} // namespace rt

// File names are relative to the repository (the build maps the source prefix away).
#define RT_LOG(message) ::rt::logLine(__FILE__, __LINE__, (message))
