/*
 * Turns a tree of values into tagged text and parses that text back. The encoder recurses through
 * the tree and appends to one string, writing a length or count ahead of strings and containers;
 * Reader walks the same grammar with a single position that only moves forward. Header and depth
 * limit are shared, and failures on both sides are thrown as rt::Error, so a change to the format
 * has to be made in both halves.
 */
#include "engine/save/SaveCodec.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Compared byte for byte by decode, so after a change here earlier files count as damaged.
constexpr std::string_view kHeader = "quovel-save 1\n";
// The root has depth 0, so depth 512 still passes and 513 throws. Without a limit, a record that
// contains itself would recurse until the stack ran out.
constexpr int kMaxDepth = 512;

// The length counts bytes and comes first, so the text may hold ':', ';' or line breaks without
// escaping: "a;b" becomes s3:a;b.
void encodeString(std::string& out, const std::string& s) {
    out += 's';
    out += std::to_string(s.size());
    out += ':';
    out += s;
}

void encodeValue(std::string& out, const rt::Value& v, int depth) {
    if (depth > kMaxDepth) throw rt::Error("save data nests too deep (or contains itself)");
    switch (v.kind()) {
    case rt::Value::Kind::Null:
        out += 'n';
        return;
    case rt::Value::Kind::Bool:
        out += v.asBool() ? 't' : 'f';
        return;
    case rt::Value::Kind::Int:
        out += 'i' + std::to_string(v.asInt()) + ';';
        return;
    case rt::Value::Kind::Float: {
        char buf[40];
        // 17 significant digits bring any finite double back to the same value; 0.1 is written as
        // 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.17g", v.asFloat());
        out += 'd';
        out += buf;
        out += ';';
        return;
    }
    case rt::Value::Kind::String:
        encodeString(out, v.asString());
        return;
    case rt::Value::Kind::Object:
        // Containers share this kind and are told apart by the casts below.
        break;
    }
    if (auto* a = v.asArray()) {
        // An array of 1 and true becomes a2:i1;t.
        out += 'a' + std::to_string(a->size()) + ':';
        for (auto& item : a->items())
            encodeValue(out, item, depth + 1);
    } else if (auto* r = v.asRecord()) {
        out += 'o' + std::to_string(r->size()) + ':';
        for (auto& [k, item] : r->fields()) {
            encodeString(out, k);
            encodeValue(out, item, depth + 1);
        }
    } else if (auto* m = v.asStringMap()) {
        out += 'm' + std::to_string(m->size()) + ':';
        for (auto& k : m->keys()) {
            encodeString(out, k);
            encodeValue(out, m->get(k), depth + 1);
        }
    } else if (auto* im = v.asIntMap()) {
        out += 'M' + std::to_string(im->size()) + ':';
        for (int32_t k : im->keys()) {
            // Int keys look like Int values: key 5 holding null gives M1:i5;n.
            out += 'i' + std::to_string(k) + ';';
            encodeValue(out, im->get(k), depth + 1);
        }
    } else {
        throw rt::Error(std::string("a ") + v.typeName() + " cannot be saved");
    }
}

// A cursor over the text: p_ is the next unread byte, and each reading method consumes what it
// accepts or throws. It holds only a view, so the text must outlive it.
class Reader {
  public:
    explicit Reader(std::string_view text) : t_(text) {}

    rt::Value value(int depth) {
        if (depth > kMaxDepth) fail("nesting too deep");
        char c = next();
        switch (c) {
        case 'n':
            return rt::Value();
        case 't':
            return rt::Value(true);
        case 'f':
            return rt::Value(false);
        case 'i':
            // The bounds are those of int32_t, so the cast cannot lose anything.
            return rt::Value(int32_t(integer(';', -2147483648LL, 2147483647LL)));
        case 'd':
            return rt::Value(floating());
        case 's':
            return rt::Value(string());
        case 'a': {
            auto a = rt::make<rt::Array>();
            // The count is read once, when the loop starts; each call to value then consumes
            // exactly one item.
            for (int64_t n = count(); n > 0; --n)
                a->push(value(depth + 1));
            return rt::Value(a);
        }
        case 'o': {
            auto r = rt::make<rt::Record>();
            for (int64_t n = count(); n > 0; --n) {
                // string() starts at the length, so the key's tag has to be consumed first.
                expect('s');
                std::string k = string();
                r->set(k, value(depth + 1));
            }
            return rt::Value(r);
        }
        case 'm': {
            auto m = rt::make<rt::StringMap>();
            for (int64_t n = count(); n > 0; --n) {
                expect('s');
                std::string k = string();
                m->set(k, value(depth + 1));
            }
            return rt::Value(m);
        }
        case 'M': {
            auto m = rt::make<rt::IntMap>();
            for (int64_t n = count(); n > 0; --n) {
                expect('i');
                int32_t k = int32_t(integer(';', -2147483648LL, 2147483647LL));
                m->set(k, value(depth + 1));
            }
            return rt::Value(m);
        }
        default:
            fail(std::string("unknown value tag '") + c + "'");
        }
    }
    bool atEnd() const { return p_ == t_.size(); }
    [[noreturn]] void fail(const std::string& what) const {
        throw rt::Error("damaged save data at byte " + std::to_string(p_) + ": " + what);
    }

  private:
    char next() {
        if (p_ >= t_.size()) fail("unexpected end");
        return t_[p_++];
    }
    void expect(char c) {
        if (next() != c) fail(std::string("expected '") + c + "'");
    }
    int64_t integer(char end, int64_t min, int64_t max) {
        size_t stop = t_.find(end, p_);
        // 20 characters hold the longest 64-bit number, 19 digits and a sign.
        if (stop == std::string_view::npos || stop == p_ || stop - p_ > 20) fail("bad number");
        // Copied because strtoll needs a terminated string, which a view does not give.
        std::string digits(t_.substr(p_, stop - p_));
        char* tail = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old error would
        // look like a bad number.
        errno = 0;
        long long v = std::strtoll(digits.c_str(), &tail, 10);
        // A tail that is not at the end means stray characters, as in "12x;".
        if (errno || *tail || v < min || v > max) fail("bad number");
        p_ = stop + 1;
        return v;
    }
    double floating() {
        size_t stop = t_.find(';', p_);
        // The encoder's %.17g gives at most 24 characters, so 40 leaves room.
        if (stop == std::string_view::npos || stop == p_ || stop - p_ > 40) fail("bad number");
        std::string digits(t_.substr(p_, stop - p_));
        char* tail = nullptr;
        double v = std::strtod(digits.c_str(), &tail);
        if (*tail) fail("bad number");
        p_ = stop + 1;
        return v;
    }
    // Lengths and counts may not claim more than the text still holds.
    int64_t count() {
        int64_t n = integer(':', 0, int64_t(t_.size()));
        // Every item takes at least one byte. In "a3:nn" the count 3 passes the first bound of 5,
        // but only 2 bytes remain, so it fails here before anything is built.
        if (n > int64_t(t_.size() - p_)) fail("count longer than the data");
        return n;
    }
    std::string string() {
        int64_t n = count();
        // count() has already made sure that n bytes remain, so the slice is never short.
        std::string s(t_.substr(p_, size_t(n)));
        p_ += size_t(n);
        return s;
    }

    std::string_view t_;
    size_t p_ = 0;
};

} // namespace

std::string SaveCodec::encode(const rt::Value& value) {
    std::string out(kHeader);
    encodeValue(out, value, 0);
    return out;
}

rt::Value SaveCodec::decode(std::string_view text) {
    // A text shorter than the header yields a shorter slice, which compares unequal and is refused
    // as well.
    if (text.substr(0, kHeader.size()) != kHeader) throw rt::Error("damaged save data: not a save file");
    // Byte positions in the reader's errors therefore count from the end of the header.
    Reader r(text.substr(kHeader.size()));
    rt::Value v = r.value(0);
    // One value makes up the whole text, so leftover bytes are damage.
    if (!r.atEnd()) r.fail("data after the end");
    return v;
}
