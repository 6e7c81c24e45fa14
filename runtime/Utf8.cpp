/*
 * Encodes code points as UTF-8 and repairs malformed text, copying good sequences unchanged and
 * writing a replacement character for each bad byte.
 */
#include "runtime/Utf8.h"

namespace rt {

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC takes this branch: its bit groups 0x2, 0x02 and 0x2C become E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // C0 and C1 could lead only overlong forms and F5 upward only values past U+10FFFF, so
        // they get length 0, like stray continuation bytes.
        size_t n = lead < 0x80 ? 1 : (lead >= 0xC2 && lead <= 0xF4) ? utf8SequenceLength(lead) : 0;
        uint32_t cp = n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
        bool ok = n > 0 && i + n <= text.size();
        for (size_t k = 1; ok && k < n; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong three- and four-byte forms, surrogates and values past the last code point.
        if (ok && n == 3) ok = cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF);
        if (ok && n == 4) ok = cp >= 0x10000 && cp <= 0x10FFFF;
        if (ok) {
            out.append(text, i, n);
            i += n;
        } else {
            appendUtf8(out, 0xFFFD);
            // Only one byte is skipped, so text after a cut sequence survives: E2 82 41 yields two
            // replacements and then the letter A.
            ++i;
        }
    }
    return out;
}

} // namespace rt
