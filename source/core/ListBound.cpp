/*
 * Shortens lists and text in place when they exceed a bound the caller gives, and logs the
 * original size. Anything within the bound is left untouched and logs nothing.
 */
#include "source/core/ListBound.h"

#include "runtime/Log.h"

void ListBound::report(size_t count, size_t most, const std::string& file, const char* what) {
    RT_LOG(file + ": " + std::to_string(count) + " " + what + ", more than " + std::to_string(most) +
           "; the rest are ignored");
}

void ListBound::cut(std::vector<std::string>& list, size_t most, const std::string& file, const char* what) {
    if (list.size() <= most) return;
    // Reported before the resize, while the list still has its full count.
    report(list.size(), most, file, what);
    list.resize(most);
}

void ListBound::cut(rt::Array& list, size_t most, const std::string& file, const char* what) {
    if (list.size() <= most) return;
    report(list.size(), most, file, what);
    list.items().resize(most);
}

bool ListBound::cutText(std::string& text, size_t most) {
    if (text.size() <= most) return false;
    // Steps back over UTF-8 continuation bytes (10xxxxxx). With a bound of 2, "aéb" has the second
    // byte of "é" at index 2, so the bound drops to 1 and "a" is kept.
    while (most > 0 && (static_cast<unsigned char>(text[most]) & 0xC0) == 0x80)
        --most;
    text.resize(most);
    return true;
}

void ListBound::cutText(std::string& text, size_t most, const std::string& file) {
    size_t size = text.size();
    if (cutText(text, most)) report(size, most, file, "bytes of text");
}
