#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {
// Appends a code point as UTF-8 (escapes in JSON text and in script strings).
void appendUtf8(std::string& out, uint32_t codePoint);
// Bytes of the UTF-8 sequence this byte leads, so a letter is never cut in two (1 for a stray
// continuation byte).
inline size_t utf8SequenceLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}
// The text with every byte that does not begin a well-formed sequence (stray continuation bytes,
// cut, overlong or surrogate sequences, values past U+10FFFF) replaced by U+FFFD.
std::string validUtf8(const std::string& text);
} // namespace rt
