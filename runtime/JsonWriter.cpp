/*
 * Turns a value tree into JSON text by walking it recursively and appending to one string, out_.
 * write() refuses a root that is not a record, array or reflected instance, then hands it to
 * value(), which appends scalars directly. Composite values go through container(), whose callback
 * calls value() again one level deeper. The depth passed along that path sets both the indentation
 * and the nesting limit.
 */
#include "runtime/JsonWriter.h"

#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/Error.h"
#include "runtime/Json.h"
#include "runtime/Record.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace rt {

namespace {

// The cast matters where char is signed: bytes from 0x80 up would be negative there and pass the <
// 0x20 test. With it they go unescaped, so multi-byte text is copied through unchanged.
bool needsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Plain fields of a reflected instance, base class first; properties are left out since their
// getters may compute or fail.
std::vector<const Member*> dataFields(const ClassInfo& info) {
    std::vector<const ClassInfo*> chain;
    // Collected from the class up to its root, then read in reverse to put inherited fields first.
    // The result points into the member lists of the ClassInfo objects, so those must outlive it.
    for (const ClassInfo* c = &info; c; c = c->parent)
        chain.push_back(c);
    std::vector<const Member*> out;
    for (auto c = chain.rbegin(); c != chain.rend(); ++c)
        for (auto& m : (*c)->members)
            if (m.kind == Member::Kind::Field) out.push_back(&m);
    return out;
}

} // namespace

std::string JsonWriter::write(const Value& v) {
    Object* o = v.kind() == Value::Kind::Object ? v.asObject() : nullptr;
    // Records, lists (top-level lists read back as lists) and reflected instances are documents.
    // Strings are refused like the other scalars: no caller writes one as a whole file.
    if (!o || !(v.isRecord() || v.isArray() || o->classInfo()))
        throw Error("Provided object is not an object.");
    // A write that threw partway leaves its text behind, so a reused writer must start empty.
    out_.clear();
    value(v, 0);
    return std::move(out_);
}

void JsonWriter::value(const Value& v, int depth) {
    switch (v.kind()) {
    case Value::Kind::Null:
        out_ += "null";
        return;
    case Value::Kind::Bool:
        out_ += v.asBool() ? "true" : "false";
        return;
    case Value::Kind::Int: {
        // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run
        // out of room and ec is ignored.
        char buf[16];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.asInt());
        out_.append(buf, end);
        return;
    }
    case Value::Kind::Float:
        number(v.asFloat());
        return;
    case Value::Kind::String:
        string(v.asString());
        return;
    case Value::Kind::Object:
        break;
    }
    // Scalars have returned by now, so only nested values count. The root has depth 0, which
    // allows exactly kJsonMaxDepth levels; a value that contains itself also ends here instead of
    // exhausting the stack.
    if (depth >= kJsonMaxDepth)
        throw Error("Cannot write JSON nested deeper than " + std::to_string(kJsonMaxDepth) + " levels.");
    // Records and arrays are tried before classInfo(), so one that also has a reflection entry is
    // still written by its contents.
    if (auto* r = v.asRecord()) {
        auto& f = r->fields();
        container('{', '}', f.size(), depth, [&](size_t i) {
            key(f[i].first);
            value(f[i].second, depth + 1);
        });
    } else if (auto* a = v.asArray()) {
        auto& items = a->items();
        container('[', ']', items.size(), depth, [&](size_t i) { value(items[i], depth + 1); });
    } else if (v.asObject()->classInfo()) {
        fields(*v.asObject(), depth);
    } else {
        throw Error(std::string("Cannot write a value of type ") + v.typeName() + " as JSON.");
    }
}

template <class Entry>
void JsonWriter::container(char open, char close, size_t count, int depth, Entry entry) {
    out_ += open;
    if (fancy_) out_ += '\n';
    for (size_t i = 0; i < count; ++i) {
        // In the fancy layout the separator leads the line, and the first entry gets a space in
        // its place so that the columns match. At depth 0 the entries a and b start with four
        // spaces, then " " for a and "," for b.
        if (fancy_) {
            if (i) out_ += '\n';
            indent(depth + 1);
            out_ += i ? ',' : ' ';
        } else if (i) {
            out_ += ',';
        }
        entry(i);
    }
    if (fancy_) {
        // Reached for zero entries too, so an empty fancy container spans three lines, the middle
        // one blank.
        out_ += '\n';
        indent(depth);
    }
    out_ += close;
}

void JsonWriter::fields(Object& o, int depth) {
    auto members = dataFields(*o.classInfo());
    container('{', '}', members.size(), depth, [&](size_t i) {
        key(members[i]->name);
        value(members[i]->get(o), depth + 1);
    });
}

void JsonWriter::key(std::string_view k) {
    string(k);
    out_ += fancy_ ? " : " : ":";
}

void JsonWriter::string(std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    out_ += '"';
    // Start of the stretch not yet copied. Plain text is appended in whole runs: for a"b the quote
    // at index 1 flushes "a" and moves run to 2, and the append after the loop adds "b".
    size_t run = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (!needsEscape(c)) continue;
        out_.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        case '\b':
            out_ += "\\b";
            break;
        case '\f':
            out_ += "\\f";
            break;
        default:
            out_ += "\\u00";
            out_ += hex[static_cast<unsigned char>(c) >> 4];
            out_ += hex[c & 0xF];
        }
    }
    out_.append(s.data() + run, s.size() - run);
    out_ += '"';
}

// The reader knows no exponents and types a bare integer as Int, so a Float is written in plain
// digits (shortest form that reads back exactly) and always with a decimal point.
void JsonWriter::number(double d) {
    // JSON has no form for NaN or infinity, so these come back as null, not as a Float.
    if (!std::isfinite(d)) {
        out_ += "null";
        return;
    }
    char buf[400]; // the longest fixed form, of the smallest subnormal, has 326 characters
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    out_.append(buf, end);
    // The shortest form of 3.0 is "3", which would read back as an Int; it becomes "3.0".
    if (std::string_view(buf, size_t(end - buf)).find('.') == std::string_view::npos) out_ += ".0";
}

void JsonWriter::indent(int depth) {
    out_.append(size_t(depth) * 4, ' ');
}

std::string stringifyJson(const Value& v, bool fancy) {
    return JsonWriter(fancy).write(v);
}

} // namespace rt
