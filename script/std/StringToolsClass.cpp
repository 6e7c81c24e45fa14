/*
 * Builds the StringTools class value from helpers that work on bytes, so lengths and positions
 * count bytes and not characters. Text arguments are first turned into strings through str.
 * Replacing and HTML unescaping share replaceAll, while lpad, rpad and hex share pad.
 */
#include "script/Methods.h"
#include "script/std/StaticClass.h"
#include "script/std/StdLib.h"

#include "runtime/Array.h"

#include <cstdio>

namespace script {

namespace {

bool space(char c) {
    // 9 to 13 are tab, line feed, vertical tab, form feed and carriage return.
    return c == ' ' || (c >= 9 && c <= 13);
}

std::string str(const rt::Args& a, size_t i) {
    return a[i].toString();
}

std::string ltrim(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && space(s[i]))
        ++i;
    return s.substr(i);
}

std::string rtrim(const std::string& s) {
    size_t n = s.size();
    while (n > 0 && space(s[n - 1]))
        --n;
    return s.substr(0, n);
}

// Splits s at sub and joins the pieces with by, so inserted text is not searched again: replacing
// b with bb in abc gives abbc.
std::string replaceAll(const std::string& s, const std::string& sub, const std::string& by) {
    rt::Value parts;
    stringMethod(s, "split", {rt::Value(sub)}, parts);
    rt::Value joined;
    std::string out;
    auto& items = parts.asArray()->items();
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? by : "") + items[i].asString();
    return out;
}

std::string pad(const std::string& s, const std::string& c, int32_t length, bool left) {
    // An empty filler would never reach the length, and the loop would not end.
    if (c.empty()) return s;
    std::string fill;
    // Whole copies of c are added, so the result can be longer than asked: padding 7 on the left
    // to 4 with ab gives abab7.
    while (int32_t(s.size() + fill.size()) < length)
        fill += c;
    return left ? fill + s : s + fill;
}

bool unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

std::string urlEncode(const std::string& s) {
    std::string out;
    // Room for the percent sign, two hex digits and the final zero.
    char buf[4];
    // Unsigned, so a byte above 127 reaches isalnum and the format as 128 to 255 and not as a
    // negative number.
    for (unsigned char c : s) {
        if (unreserved(c))
            out += char(c);
        else {
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// A percent sign without two hex digits after it is kept, so 100% comes back unchanged. A plus
// becomes a space, although urlEncode writes a space as %20.
std::string urlDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+')
            out += ' ';
        else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(uint8_t(s[i + 1])) &&
                 std::isxdigit(uint8_t(s[i + 2]))) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else
            out += s[i];
    }
    return out;
}

// Makes one pass over the input, so the ampersand of an added entity is not escaped again. Without
// quotes, both quote characters stay as they are.
std::string htmlEscape(const std::string& s, bool quotes) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += quotes ? "&quot;" : "\"";
            break;
        case '\'':
            out += quotes ? "&#039;" : "'";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

rt::Value makeStringToolsClass() {
    StaticClass c("StringTools");
    c.fn("trim", [](const rt::Args& a) { return rt::Value(ltrim(rtrim(str(a, 0)))); });
    c.fn("ltrim", [](const rt::Args& a) { return rt::Value(ltrim(str(a, 0))); });
    c.fn("rtrim", [](const rt::Args& a) { return rt::Value(rtrim(str(a, 0))); });
    // Searching backwards from 0 tests just the start and does not scan the rest of the string.
    c.fn("startsWith", [](const rt::Args& a) { return rt::Value(str(a, 0).rfind(str(a, 1), 0) == 0); });
    c.fn("endsWith", [](const rt::Args& a) {
        std::string s = str(a, 0), end = str(a, 1);
        // The size test comes first, as the subtraction would wrap around when end is the longer
        // string.
        return rt::Value(s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0);
    });
    c.fn("contains",
         [](const rt::Args& a) { return rt::Value(str(a, 0).find(str(a, 1)) != std::string::npos); });
    c.fn("replace", [](const rt::Args& a) { return rt::Value(replaceAll(str(a, 0), str(a, 1), str(a, 2))); });
    c.fn("lpad", [](const rt::Args& a) { return rt::Value(pad(str(a, 0), str(a, 1), a[2].asInt(), true)); });
    c.fn("rpad", [](const rt::Args& a) { return rt::Value(pad(str(a, 0), str(a, 1), a[2].asInt(), false)); });
    c.fn("hex", [](const rt::Args& a) {
        char buf[16];
        // The cast shows negative numbers as 32-bit two's complement, so -1 gives FFFFFFFF; 255
        // padded to 4 gives 00FF.
        std::snprintf(buf, sizeof buf, "%X", uint32_t(a[0].asInt()));
        return rt::Value(pad(buf, "0", a[1].asInt(), true));
    });
    c.fn("isSpace", [](const rt::Args& a) {
        std::string s = str(a, 0);
        int32_t i = a[1].asInt();
        return rt::Value(i >= 0 && size_t(i) < s.size() && space(s[size_t(i)]));
    });
    c.fn("fastCodeAt", [](const rt::Args& a) {
        std::string s = str(a, 0);
        int32_t i = a[1].asInt();
        // An index outside the string gives 0; the cast keeps bytes above 127 positive.
        return rt::Value(i >= 0 && size_t(i) < s.size() ? int32_t(uint8_t(s[size_t(i)])) : int32_t(0));
    });
    c.fn("urlEncode", [](const rt::Args& a) { return rt::Value(urlEncode(str(a, 0))); });
    c.fn("urlDecode", [](const rt::Args& a) { return rt::Value(urlDecode(str(a, 0))); });
    c.fn("htmlEscape", [](const rt::Args& a) { return rt::Value(htmlEscape(str(a, 0), a[1].truthy())); });
    c.fn("htmlUnescape", [](const rt::Args& a) {
        std::string s = str(a, 0);
        // The ampersand comes last, so that &amp;lt; becomes &lt; and is not decoded a second time
        // into <.
        for (auto [from, to] :
             {std::pair{"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&#039;", "'"}, {"&amp;", "&"}})
            s = replaceAll(s, from, to);
        return rt::Value(s);
    });
    return c.value();
}

} // namespace script
