#pragma once

#include "runtime/Convert.h"

#include <optional>
#include <string>

// A text taken from a content file the first time anything reads it (never at program start, when
// the working directory may not be known yet); a file that cannot be read logs and gives the
// fallback. Writing the text replaces it without reading the file.
class FirstUseText {
  public:
    FirstUseText(const char* path, const char* fallback) : path_(path), fallback_(fallback) {}
    // A bare text, as a write by name produces; assigning it keeps the file and fallback.
    explicit FirstUseText(std::string text) : text_(std::move(text)) {}
    FirstUseText& operator=(const FirstUseText& other) {
        text_ = other.get();
        return *this;
    }
    FirstUseText& operator=(std::string text) {
        text_ = std::move(text);
        return *this;
    }

    const std::string& get() const;
    // Forgets the text, so the next read takes the file again.
    void reset() { text_.reset(); }

  private:
    const char* path_ = "";
    const char* fallback_ = "";
    mutable std::optional<std::string> text_;
};

namespace rt {
template <> struct Convert<FirstUseText> {
    static FirstUseText from(const Value& v) {
        return FirstUseText(v.isNull() ? std::string() : v.toString());
    }
    static Value to(const FirstUseText& t) { return Value(t.get()); }
};
} // namespace rt
