/*
 * Runs regular expressions for scripts on PCRE2. The constructor compiles the pattern once, and
 * match, matchSub, replace, split and map search through exec, which leaves offsets in data_ and
 * the outcome in matched_. The matched methods then cut text out of subject_ by those offsets, so
 * subject_ has to be set before exec and must stay the text that was searched. Offsets count
 * bytes, not characters. Scripts reach the methods by name through callMethod, or through getField
 * as bound functions.
 */
#include "script/std/ERegObject.h"

#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Record.h"

#include <cctype>

namespace script {

ERegObject::ERegObject(const std::string& pattern, const std::string& flags) : pattern_(pattern) {
    // PCRE2_MATCH_INVALID_UTF lets a subject with broken UTF-8 be searched instead of failing with
    // an error.
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    for (char c : flags) {
        switch (c) {
        case 'i':
            options |= PCRE2_CASELESS;
            break;
        case 'm':
            options |= PCRE2_MULTILINE;
            break;
        case 's':
            options |= PCRE2_DOTALL;
            break;
        case 'g':
            global_ = true;
            break;
        case 'u':
            break;
        default:
            throw rt::Error(std::string("Unknown regular expression flag ") + c);
        }
    }
    int err = 0;
    PCRE2_SIZE at = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &err, &at,
                          nullptr);
    // A throw here skips the destructor; code_ is null and data_ is not made yet, so there is
    // nothing to free.
    if (!code_) {
        PCRE2_UCHAR buf[256];
        pcre2_get_error_message(err, buf, sizeof buf);
        throw rt::Error("Invalid regular expression " + pattern + ": " + reinterpret_cast<char*>(buf) +
                        " at " + std::to_string(at));
    }
    data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
}

ERegObject::~ERegObject() {
    pcre2_match_data_free(data_);
    pcre2_code_free(code_);
}

bool ERegObject::exec(const std::string& s, size_t from, size_t end) {
    // The subject starts at s.data() even when from is past 0, so offsets are relative to the
    // whole string and a lookbehind can see the text before from. Passing end as the length makes
    // the subject stop there.
    int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(s.data()), end, from, 0, data_, nullptr);
    // No match is an ordinary result; other negative codes become errors.
    if (rc < 0 && rc != PCRE2_ERROR_NOMATCH)
        throw rt::Error("Regular expression failed with code " + std::to_string(rc));
    return matched_ = rc >= 0;
}

bool ERegObject::match(const std::string& s) {
    subject_ = s;
    return exec(subject_, 0, subject_.size());
}

bool ERegObject::matchSub(const std::string& s, int32_t pos, int32_t len) {
    subject_ = s;
    size_t from = size_t(std::max(0, pos));
    // A negative len means up to the end of s. With 5 bytes, pos 3 and len 10 give the window 3 to
    // 5.
    size_t end = len < 0 ? s.size() : std::min(s.size(), from + size_t(len));
    // A pos past the end finds nothing: pos 7 in 5 bytes gives from 7 and end 5.
    if (from > end) return matched_ = false;
    return exec(subject_, from, end);
}

rt::Value ERegObject::matched(int32_t group) const {
    if (!matched_) throw rt::Error("No string matched");
    if (group < 0 || uint32_t(group) >= pcre2_get_ovector_count(data_))
        throw rt::Error("Invalid group " + std::to_string(group));
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
    // A group that took no part in the match gives null, such as group 1 of (a)|(b) on b.
    if (ov[2 * group] == PCRE2_UNSET) return rt::Value();
    return rt::Value(subject_.substr(ov[2 * group], ov[2 * group + 1] - ov[2 * group]));
}

std::string ERegObject::matchedLeft() const {
    if (!matched_) throw rt::Error("No string matched");
    return subject_.substr(0, pcre2_get_ovector_pointer(data_)[0]);
}

std::string ERegObject::matchedRight() const {
    if (!matched_) throw rt::Error("No string matched");
    return subject_.substr(pcre2_get_ovector_pointer(data_)[1]);
}

namespace {
// Where the next search starts: an empty match must not match again in place.
size_t advance(const PCRE2_SIZE* ov) {
    return ov[1] > ov[0] ? ov[1] : ov[1] + 1;
}

void appendReplacement(std::string& out, const std::string& s, const std::string& by,
                       pcre2_match_data* data) {
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
    uint32_t groups = pcre2_get_ovector_count(data);
    for (size_t i = 0; i < by.size(); ++i) {
        if (by[i] == '$' && i + 1 < by.size() && by[i + 1] == '$') {
            out += '$';
            ++i;
        } else if (by[i] == '$' && i + 1 < by.size() && std::isdigit(uint8_t(by[i + 1]))) {
            // One digit is read, so $12 means group 1 followed by the character 2. A group that
            // does not exist or did not match adds nothing.
            uint32_t g = uint32_t(by[++i] - '0');
            if (g < groups && ov[2 * g] != PCRE2_UNSET) out += s.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]);
        } else {
            out += by[i];
        }
    }
}
} // namespace

std::string ERegObject::replace(const std::string& s, const std::string& by) {
    std::string out;
    size_t from = 0, copied = 0;
    subject_ = s;
    // Letting from equal the size allows an empty match at the end: x* with g, replaced by -,
    // turns ab into -a-b-. After an empty match copied stays behind from, so the byte stepped over
    // is still copied later.
    while (from <= s.size() && exec(subject_, from, s.size())) {
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
        out += s.substr(copied, ov[0] - copied);
        appendReplacement(out, s, by, data_);
        copied = ov[1];
        if (!global_) break;
        from = advance(ov);
    }
    return out + s.substr(copied);
}

rt::Ref<rt::Array> ERegObject::split(const std::string& s) {
    auto out = rt::make<rt::Array>();
    size_t from = 0, piece = 0;
    subject_ = s;
    // An empty s skips the loop and gives one empty piece.
    while (from < s.size() && exec(subject_, from, s.size())) {
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
        if (ov[1] == ov[0]) { // an empty separator splits between characters
            if (ov[0] >= s.size()) break;
            // An empty match where the piece begins would cut off an empty string, so the search
            // moves on. An empty pattern with g on abc passes over 0, then cuts at 1 and 2, giving
            // a, b and c.
            if (ov[0] == piece) {
                from = ov[0] + 1;
                continue;
            }
        }
        out->push(rt::Value(s.substr(piece, ov[0] - piece)));
        piece = ov[1];
        from = advance(ov);
        if (!global_) break;
    }
    out->push(rt::Value(s.substr(piece)));
    return out;
}

std::string ERegObject::map(const std::string& s, const rt::Value& f) {
    // Keeps this object alive while script code runs, as the callback could drop the last other
    // reference.
    rt::Ref<ERegObject> self(this);
    std::string out;
    size_t from = 0, copied = 0;
    subject_ = s;
    while (from <= s.size() && exec(subject_, from, s.size())) {
        // Read out before the callback, which may run a new match on this object and overwrite
        // data_.
        PCRE2_SIZE start = pcre2_get_ovector_pointer(data_)[0], stop = pcre2_get_ovector_pointer(data_)[1];
        out += s.substr(copied, start - copied);
        out += rt::callValue(f, {rt::Value(static_cast<rt::Object*>(this))}).toString();
        copied = stop;
        if (!global_) break;
        from = stop > start ? stop : stop + 1;
        subject_ = s; // the callback may have matched other text
    }
    return out + s.substr(copied);
}

// These names have to agree with callMethod: getField gives null for a name not listed here.
bool ERegObject::hasField(std::string_view name) const {
    for (auto n : {"match", "matched", "matchedLeft", "matchedRight", "matchedPos", "matchSub", "replace",
                   "split", "map"})
        if (name == n) return true;
    return false;
}

rt::Value ERegObject::getField(std::string_view name) {
    if (!hasField(name)) return rt::Value();
    // The function holds the object and its own copy of the name, so it does not depend on the
    // caller's reference or string view.
    rt::Ref<ERegObject> self(this);
    std::string n(name);
    return rt::Value(
        rt::makeFunction("EReg." + n, [self, n](const rt::Args& a) { return self->callMethod(n, a); }));
}

rt::Value ERegObject::callMethod(std::string_view name, const rt::Args& a) {
    if (name == "match") return rt::Value(match(a[0].toString()));
    if (name == "matched") return matched(a[0].asInt());
    if (name == "matchedLeft") return rt::Value(matchedLeft());
    if (name == "matchedRight") return rt::Value(matchedRight());
    if (name == "matchedPos") {
        if (!matched_) throw rt::Error("No string matched");
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
        return rt::Value(
            rt::Record::of({{"pos", rt::Value(int32_t(ov[0]))}, {"len", rt::Value(int32_t(ov[1] - ov[0]))}}));
    }
    // Without a third argument the length is -1, which matchSub takes as up to the end.
    if (name == "matchSub")
        return rt::Value(matchSub(a[0].toString(), a[1].asInt(), a.has(2) ? a[2].asInt() : -1));
    if (name == "replace") return rt::Value(replace(a[0].toString(), a[1].toString()));
    if (name == "split") return rt::Value(split(a[0].toString()));
    if (name == "map") return rt::Value(map(a[0].toString(), a[1]));
    throw rt::Error("EReg has no method " + std::string(name));
}

rt::Ref<rt::Object> makeEReg(const std::string& pattern, const std::string& flags) {
    return rt::make<ERegObject>(pattern, flags);
}

} // namespace script
