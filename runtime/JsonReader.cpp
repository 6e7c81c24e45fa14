/*
 * Parses tolerant JSON in a single forward pass by recursive descent. parseJson builds a reader,
 * read starts at depth 0, and value chooses object, array, quoted or word from the next character;
 * object and array call value again for their contents. They share the cursor p_, the item stack
 * items_ and the buffer scratch_, and each leaves p_ just past what it consumed. Strings from
 * quoted may point into scratch_, which the next escaped string overwrites, so callers copy them
 * at once. Errors end in fail, which throws.
 */
#include "runtime/JsonReader.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Json.h"
#include "runtime/Record.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace rt {

namespace {

bool isSpace(char c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Ends a bare word (besides a comment start).
bool isDelimiter(char c) {
    switch (c) {
    case ',':
    case ':':
    case '[':
    case ']':
    case '{':
    case '}':
        return true;
    default:
        return isSpace(c);
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool equalsNoCase(std::string_view w, const char* lower) {
    size_t n = std::strlen(lower);
    if (w.size() != n) return false;
    // Setting bit 0x20 lowers an ASCII letter ('T' 0x54 becomes 't' 0x74), so the word compared
    // against must be lower-case letters.
    for (size_t i = 0; i < n; ++i)
        if ((w[i] | 0x20) != lower[i]) return false;
    return true;
}

// A lone slash does not end a word, so a/b is one word, while a//b ends after a.
bool endsWord(const char* p, const char* end) {
    return p == end || isDelimiter(*p) || (*p == '/' && p + 1 != end && (p[1] == '/' || p[1] == '*'));
}

// Where a number of the form "-?[0-9]+" or "-?[0-9]*\.[0-9]+" starting at p ends; null when there is
// none. Only a whole word of one of these forms is a number, so 1e5 stays text.
const char* numberEnd(const char* p, const char* end, bool& decimal) {
    if (p != end && *p == '-') ++p;
    const char* digits = p;
    while (p != end && isDigit(*p))
        ++p;
    if (p != end && *p == '.') {
        // At least one digit must follow the point: .5 is a number, but 5. is not and stays text.
        const char* fraction = ++p;
        while (p != end && isDigit(*p))
            ++p;
        decimal = true;
        return p > fraction ? p : nullptr;
    }
    return p > digits ? p : nullptr;
}

// Exact when the significant digits fit a double's mantissa and the power of ten is exact too:
// one correctly rounded division then gives the correctly rounded value.
bool fastDecimal(std::string_view w, double& out) {
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    bool neg = w[0] == '-', afterPoint = false;
    uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    // neg doubles as the start index, stepping over the minus sign.
    for (size_t i = neg; i < w.size(); ++i) {
        if (w[i] == '.') {
            afterPoint = true;
            continue;
        }
        // Counted before leading zeros are skipped, since a zero after the point still shifts the
        // value: 0.05 gives mantissa 5 and fraction 2, so 5 / 100.
        fraction += afterPoint;
        if (mantissa == 0 && w[i] == '0') continue;
        if (++digits > 15) return false;
        mantissa = mantissa * 10 + uint64_t(w[i] - '0');
    }
    if (fraction > 22) return false;
    double d = double(mantissa) / powers[fraction];
    out = neg ? -d : d;
    return true;
}

double toDouble(std::string_view w) {
    double d = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), d);
    // Out of range: strtod gives the infinity or the zero that from_chars leaves out.
    if (ec == std::errc::result_out_of_range) d = std::strtod(std::string(w).c_str(), nullptr);
    return d;
}

Value integer(std::string_view w) {
    bool neg = w[0] == '-';
    size_t i = neg;
    // Stops before the last digit, so 000 still leaves one 0 to read.
    while (i + 1 < w.size() && w[i] == '0')
        ++i;
    // Ten digits fit int64_t easily, and fromInt64 takes the result; longer ones are read as
    // doubles, which avoids overflow in the loop below.
    if (w.size() - i > 10) return Value(toDouble(w));
    int64_t v = 0;
    for (; i < w.size(); ++i)
        v = v * 10 + (w[i] - '0');
    return Value::fromInt64(neg ? -v : v);
}

} // namespace

JsonReader::JsonReader(std::string_view text, const std::string& source)
    : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), source_(source) {}

Value JsonReader::read() {
    // Steps over a UTF-8 byte order mark, which would otherwise be read as part of a word.
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    Value v = value(0);
    skipSpace();
    if (p_ != end_) fail(p_, "Expected the end of the data but got '" + symbolAt(p_) + "' instead.");
    return v;
}

Value JsonReader::value(int depth) {
    skipSpace();
    if (p_ == end_) unexpected("a value");
    char c = *p_;
    switch (c) {
    case '{':
    case '[':
        // The outermost container is met at depth 0, so 512 nested levels pass and the 513th fails
        // before recursion goes further.
        if (depth >= kJsonMaxDepth)
            fail(p_, "Nesting is deeper than " + std::to_string(kJsonMaxDepth) + " levels.");
        return c == '{' ? object(depth + 1) : array(depth + 1);
    case '"':
    case '\'':
        return Value(std::string(quoted()));
    case '}':
    case ']':
    case ':':
    case ',':
        fail(p_, "Expected a value but got '" + symbolAt(p_) + "' instead.");
    default:
        return word();
    }
}

Value JsonReader::object(int depth) {
    auto record = make<Record>();
    ++p_;
    for (;;) {
        skipSpace();
        if (p_ == end_) unexpected("'}'");
        char c = *p_;
        // Commas are skipped like spaces, so missing, repeated and trailing ones are all accepted.
        if (c == ',') {
            ++p_;
            continue;
        }
        if (c == '}') {
            ++p_;
            return Value(record);
        }
        if (c == ':' || c == '[' || c == ']' || c == '{')
            fail(p_, "Expected a key but got '" + symbolAt(p_) + "' instead.");
        // The key needs its own copy because parsing the value may overwrite scratch_.
        std::string key(c == '"' || c == '\'' ? quoted() : bareWord());
        skipSpace();
        if (p_ == end_) unexpected("':'");
        if (*p_ != ':') fail(p_, "Expected ':' but got '" + symbolAt(p_) + "' instead.");
        ++p_;
        record->set(key, value(depth));
    }
}

Value JsonReader::array(int depth) {
    // Items gather on a shared stack so each array is allocated once, at its final size.
    const size_t first = items_.size();
    ++p_;
    for (;;) {
        skipSpace();
        if (p_ == end_) unexpected("']'");
        char c = *p_;
        if (c == ',') {
            ++p_;
            continue;
        }
        if (c == ']') {
            ++p_;
            // Items from first onward belong to this array, as nested arrays have already taken
            // theirs off. In [1,[2,3]] the inner array starts at 1, takes 2 and 3, shrinks the
            // stack back to 1 and is then pushed as the outer array's second item.
            std::vector<Value> items(std::make_move_iterator(items_.begin() + ptrdiff_t(first)),
                                     std::make_move_iterator(items_.end()));
            items_.resize(first);
            return Value(make<Array>(std::move(items)));
        }
        if (c == '}' || c == ':') fail(p_, "Expected ']' but got '" + symbolAt(p_) + "' instead.");
        Value item = value(depth);
        items_.push_back(std::move(item));
    }
}

std::string_view JsonReader::quoted() {
    const char quote = *p_++;
    const char* start = p_;
    // Without a backslash the result is a view straight into the text, with no copy. The other
    // kind of quote is ordinary content.
    while (p_ != end_ && *p_ != quote && *p_ != '\\')
        ++p_;
    if (p_ == end_) unexpected(quote == '"' ? "'\"'" : "'''");
    if (*p_ == quote) return std::string_view(start, size_t(p_++ - start));
    // At the first backslash, what was read so far moves to scratch_, and the rest is appended
    // there in plain runs and decoded escapes.
    scratch_.assign(start, p_);
    while (p_ != end_ && *p_ != quote) {
        if (*p_ == '\\') {
            escape();
            continue;
        }
        const char* run = p_;
        while (p_ != end_ && *p_ != quote && *p_ != '\\')
            ++p_;
        scratch_.append(run, p_);
    }
    if (p_ == end_) unexpected(quote == '"' ? "'\"'" : "'''");
    ++p_;
    return scratch_;
}

void JsonReader::escape() {
    // Keeps the position of the backslash, so errors point at the start of the escape.
    const char* at = p_++;
    if (p_ == end_) return; // the caller reports the missing closing quote
    char c = *p_++;
    switch (c) {
    case '"':
    case '\'':
    case '\\':
    case '/':
        scratch_ += c;
        return;
    case 'b':
        scratch_ += '\b';
        return;
    case 'f':
        scratch_ += '\f';
        return;
    case 'n':
        scratch_ += '\n';
        return;
    case 'r':
        scratch_ += '\r';
        return;
    case 't':
        scratch_ += '\t';
        return;
    case 'u':
        break;
    default:
        fail(at, "Invalid escape sequence '" + std::string(at, p_) + "'.");
    }
    auto hex4 = [&](const char* q, uint32_t& out) {
        if (end_ - q < 4) return false;
        auto [e, ec] = std::from_chars(q, q + 4, out, 16);
        // from_chars accepts fewer digits, so the end check is what demands all four.
        return ec == std::errc() && e == q + 4;
    };
    uint32_t cp = 0;
    if (!hex4(p_, cp)) fail(at, "Invalid escape sequence '" + std::string(at, std::min(at + 6, end_)) + "'.");
    p_ += 4;
    if (cp >= 0xD800 && cp < 0xDC00) {
        uint32_t low = 0;
        if (end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u' && hex4(p_ + 2, low) && low >= 0xDC00 &&
            low < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            p_ += 6;
        } else {
            cp = 0xFFFD;
        }
    } else if (cp >= 0xDC00 && cp < 0xE000) {
        cp = 0xFFFD; // a lone surrogate has no UTF-8 form
    }
    rt::appendUtf8(scratch_, cp);
}

std::string_view JsonReader::bareWord() {
    const char* start = p_;
    // Callers have skipped spaces and comments and ruled out delimiters, so the word has at least
    // one character and parsing moves on.
    while (!endsWord(p_, end_))
        ++p_;
    return std::string_view(start, size_t(p_ - start));
}

Value JsonReader::word() {
    bool decimal = false;
    const char* start = p_;
    const char* number = numberEnd(p_, end_, decimal);
    // The number must fill the whole word, so 12abc and 1.2.3 stay text.
    if (number && endsWord(number, end_)) {
        p_ = number;
        std::string_view w(start, size_t(number - start));
        double d;
        if (!decimal) return integer(w);
        return Value(fastDecimal(w, d) ? d : toDouble(w));
    }
    std::string_view w = bareWord();
    // Only bare words become true, false or null, in any letter case; quoted ones stay strings.
    if (equalsNoCase(w, "true")) return Value(true);
    if (equalsNoCase(w, "false")) return Value(false);
    if (equalsNoCase(w, "null")) return Value();
    return Value(std::string(w));
}

void JsonReader::skipSpace() {
    while (p_ != end_) {
        if (isSpace(*p_)) {
            // Indentation comes in long runs of spaces: step over them eight at a time.
            uint64_t chunk;
            do {
                ++p_;
                // Eight equal bytes compare the same in either byte order, and the length check
                // keeps memcpy within the text. Shorter remainders go one character at a time.
                while (end_ - p_ >= 8 && (std::memcpy(&chunk, p_, 8), chunk == 0x2020202020202020ull))
                    p_ += 8;
            } while (p_ != end_ && isSpace(*p_));
        } else if (*p_ == '/' && p_ + 1 != end_ && p_[1] == '/') {
            auto* eol = static_cast<const char*>(std::memchr(p_, '\n', size_t(end_ - p_)));
            // Leaves the line break for the next round to skip as space.
            p_ = eol ? eol : end_;
        } else if (*p_ == '/' && p_ + 1 != end_ && p_[1] == '*') {
            std::string_view rest(p_ + 2, size_t(end_ - p_ - 2));
            size_t close = rest.find("*/");
            if (close == std::string_view::npos) {
                p_ = end_;
                unexpected("'*/'");
            }
            p_ = rest.data() + close + 2;
        } else {
            return;
        }
    }
}

void JsonReader::unexpected(const char* expected) const {
    // A text cut off after its last line break ends on that line, not on an empty one after it.
    const char* at = end_ != begin_ && end_[-1] == '\n' ? end_ - 1 : end_;
    fail(at, std::string("Unexpected end of file. Expected ") + expected);
}

void JsonReader::fail(const char* at, const std::string& description) const {
    auto line = 1 + std::count(begin_, at, '\n');
    const char* lineStart = at;
    while (lineStart != begin_ && lineStart[-1] != '\n')
        --lineStart;
    throw Error(source_ + " on line " + std::to_string(line) + ": " + description + " (column " +
                std::to_string(at - lineStart + 1) + ")");
}

std::string JsonReader::symbolAt(const char* at) const {
    auto lead = static_cast<unsigned char>(*at);
    // Takes the whole UTF-8 character, cut at the end of the text, so the message does not show
    // just its first byte.
    return std::string(at, std::min(at + utf8SequenceLength(lead), end_));
}

Value parseJson(std::string_view text, const std::string& source) {
    return JsonReader(text, source).read();
}

} // namespace rt
