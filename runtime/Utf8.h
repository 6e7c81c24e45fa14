#pragma once

#include <cstdint>
#include <string>

namespace rt {
// Appends a code point as UTF-8 (escapes in JSON text and in script strings).
void appendUtf8(std::string& out, uint32_t codePoint);
} // namespace rt
