/*
 * Implements the string methods scripts call, chosen by name in stringMethod. Positions and
 * lengths count bytes, not characters, so a multi-byte character spans several positions. The
 * source string is never changed; results are new values.
 */
#include "script/Methods.h"

#include "runtime/Array.h"

#include <algorithm>
#include <cctype>

namespace script {

namespace {

int32_t len(const std::string& s) {
    return int32_t(s.size());
}

// Pieces between delimiters are kept even when empty: "a,b," split at "," gives "a", "b" and "".
// An empty delimiter gives one string per byte, and is handled apart because find would match it
// at start forever.
rt::Value split(const std::string& s, const std::string& delim) {
    auto out = rt::make<rt::Array>();
    if (delim.empty()) {
        for (char c : s)
            out->push(rt::Value(std::string(1, c)));
        return rt::Value(out);
    }
    size_t start = 0;
    for (;;) {
        size_t at = s.find(delim, start);
        if (at == std::string::npos) break;
        out->push(rt::Value(s.substr(start, at - start)));
        start = at + delim.size();
    }
    out->push(rt::Value(s.substr(start)));
    return rt::Value(out);
}

// String.substr: a negative position counts from the end, a missing length takes the rest.
std::string substr(const std::string& s, const rt::Args& a) {
    int32_t n = len(s), pos = a[0].asInt();
    int32_t count = a.has(1) ? a[1].asInt() : n;
    if (pos < 0) pos = std::max(0, n + pos);
    // A negative count stops that many bytes before the end: "hello" with pos 1 and count -1 gives
    // 5 - 1 - 1 = 3, so "ell".
    if (count < 0) count = std::max(0, n + count - pos);
    if (pos >= n || count <= 0) return "";
    return s.substr(size_t(pos), size_t(std::min(count, n - pos)));
}

// String.substring: negative bounds are 0, and the bounds may come in either order.
std::string substring(const std::string& s, const rt::Args& a) {
    int32_t n = len(s);
    int32_t start = std::clamp(a[0].asInt(), 0, n);
    int32_t end = a.has(1) ? std::clamp(a[1].asInt(), 0, n) : n;
    // For "hello", bounds 4 and 1 become 1 and 4 and give "ell"; without the swap the length would
    // be negative.
    if (start > end) std::swap(start, end);
    return s.substr(size_t(start), size_t(end - start));
}

} // namespace

// Returns false for an unknown name and leaves out untouched, so the caller can tell that from a
// method that yields null.
bool stringMethod(const std::string& s, std::string_view name, const rt::Args& a, rt::Value& out) {
    if (name == "charAt") {
        int32_t i = a[0].asInt();
        out = rt::Value(i >= 0 && i < len(s) ? std::string(1, s[size_t(i)]) : std::string());
    } else if (name == "charCodeAt") {
        int32_t i = a[0].asInt();
        // Out of range gives null, where charAt gives an empty string. The cast through uint8_t
        // keeps bytes from 128 up positive.
        out = i >= 0 && i < len(s) ? rt::Value(int32_t(uint8_t(s[size_t(i)]))) : rt::Value();
    } else if (name == "indexOf") {
        size_t from = a.has(1) ? size_t(std::max(0, a[1].asInt())) : 0;
        size_t at = from > s.size() ? std::string::npos : s.find(a[0].toString(), from);
        out = rt::Value(at == std::string::npos ? int32_t(-1) : int32_t(at));
    } else if (name == "lastIndexOf") {
        // The start limits where a match may begin, not where it ends: "abc" in "abcabc" from 2 is
        // found at 0. A negative start counts as 0, so only a match at the very beginning remains.
        size_t from = a.has(1) ? size_t(std::max(0, a[1].asInt())) : std::string::npos;
        size_t at = s.rfind(a[0].toString(), from);
        out = rt::Value(at == std::string::npos ? int32_t(-1) : int32_t(at));
    } else if (name == "split") {
        out = split(s, a[0].toString());
    } else if (name == "substr") {
        out = rt::Value(substr(s, a));
    } else if (name == "substring") {
        out = rt::Value(substring(s, a));
    } else if (name == "toLowerCase" || name == "toUpperCase") {
        std::string r = s;
        bool lower = name == "toLowerCase";
        // The cast to uint8_t is required: std::tolower and std::toupper are undefined for
        // negative values other than EOF.
        for (char& c : r)
            c = char(lower ? std::tolower(uint8_t(c)) : std::toupper(uint8_t(c)));
        out = rt::Value(std::move(r));
    } else if (name == "toString") {
        out = rt::Value(s);
    } else {
        return false;
    }
    return true;
}

} // namespace script
