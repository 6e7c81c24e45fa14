/*
 * Turns script text into a flat token list in one forward pass, recording a line and source
 * offsets for each token. run() skips blanks and comments, then picks a scanner by the next
 * character; the scanners share pos_ and line_, and each leaves pos_ just past what it consumed.
 * Single-quoted strings containing a dollar are first decoded, then rewritten as concatenation
 * tokens, with a nested Lexer handling each ${...} part. Errors end the pass by throwing a
 * ScriptError.
 */
#include "script/Lexer.h"

#include "runtime/Utf8.h"
#include "script/ScriptError.h"

#include <cmath>
#include <cstring>

namespace script {

namespace {

// Longest first, so the first match is the right one.
const char* const kPuncts[] = {
    ">>>=", "...", ">>=", "<<=", ">>>", "?\?=", "==", "!=", "<=", ">=", "&&", "||", "<<", ">>",
    "++",   "--",  "+=",  "-=",  "*=",  "/=",   "%=", "&=", "|=", "^=", "=>", "->", "??", "?.",
    "+",    "-",   "*",   "/",   "%",   "&",    "|",  "^",  "~",  "!",  "=",  "<",  ">",  "?",
    ":",    ";",   ",",   ".",   "(",   ")",    "{",  "}",  "[",  "]",  "@",  "#",  "$"};

// Letters are tested as ASCII ranges, independent of locale, so a non-ASCII byte can appear in
// strings, comments and regular expressions but cannot start a token.
bool identStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool identPart(char c) {
    return identStart(c) || (c >= '0' && c <= '9');
}
bool digit(char c) {
    return c >= '0' && c <= '9';
}
int hexValue(char c) {
    if (digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// The text and origin are kept as views, so both must outlive the lexer. The offset is added to
// positions in the text, which lets a nested lexer count from the enclosing string's place.
Lexer::Lexer(std::string_view text, std::string_view origin, int firstLine, int32_t offset)
    : text_(text), origin_(origin), line_(firstLine), offset_(offset) {}

void Lexer::fail(const std::string& message) const {
    throw ScriptError::at(origin_, line_, message);
}

void Lexer::skipSpaceAndComments() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++pos_;
        } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
            while (pos_ < text_.size() && text_[pos_] != '\n')
                ++pos_;
        } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
            // line_ is advanced only after the closing mark is found, so an unterminated comment
            // is reported at its opening line.
            size_t close = text_.find("*/", pos_ + 2);
            if (close == std::string_view::npos) fail("Unterminated comment");
            for (size_t i = pos_; i < close; ++i)
                line_ += text_[i] == '\n';
            pos_ = close + 2;
        } else {
            return;
        }
    }
}

std::vector<Token> Lexer::run() {
    std::vector<Token> out;
    for (;;) {
        skipSpaceAndComments();
        Token t;
        t.line = line_;
        t.begin = offset_ + int32_t(pos_);
        // End of text yields one last token with an empty range, so the list is never empty;
        // appendInterpolated relies on this when it pops the last token of a nested run.
        if (pos_ >= text_.size()) {
            t.end = t.begin;
            out.push_back(std::move(t));
            return out;
        }
        char c = text_[pos_];
        if (identStart(c)) {
            size_t start = pos_;
            while (pos_ < text_.size() && identPart(text_[pos_]))
                ++pos_;
            t.kind = Token::Kind::Ident;
            t.text = std::string(text_.substr(start, pos_ - start));
        } else if (digit(c) || (c == '.' && pos_ + 1 < text_.size() && digit(text_[pos_ + 1]))) {
            lexNumber(t);
        } else if (c == '"' || c == '\'') {
            ++pos_;
            int startLine = line_;
            std::string body = lexQuoted(c);
            if (c == '\'' && body.find('$') != std::string::npos) {
                appendInterpolated(body, startLine, t.begin, out);
                // The replacement tokens are already in the list, so the shared push below must be
                // skipped.
                continue;
            }
            t.kind = Token::Kind::String;
            t.text = std::move(body);
        } else if (c == '~' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
            lexRegex(t);
        } else {
            const char* match = nullptr;
            for (const char* p : kPuncts)
                if (text_.compare(pos_, std::strlen(p), p) == 0) {
                    match = p;
                    break;
                }
            if (!match) fail(std::string("Unexpected character '") + c + "'");
            pos_ += std::strlen(match);
            t.kind = Token::Kind::Punct;
            t.text = match;
        }
        t.end = offset_ + int32_t(pos_);
        out.push_back(std::move(t));
    }
}

void Lexer::lexNumber(Token& t) {
    size_t start = pos_;
    if (text_[pos_] == '0' && pos_ + 1 < text_.size() && (text_[pos_ + 1] == 'x' || text_[pos_ + 1] == 'X')) {
        pos_ += 2;
        uint64_t v = 0;
        size_t digits = pos_;
        while (pos_ < text_.size() && (hexValue(text_[pos_]) >= 0 || text_[pos_] == '_')) {
            if (text_[pos_] != '_') v = v * 16 + uint64_t(hexValue(text_[pos_]));
            // Checked after each digit, so v stays under 2^32 before the next multiplication and
            // cannot overflow 64 bits however long the literal is.
            if (v > 0xFFFFFFFFull) fail("Hex literal too large");
            ++pos_;
        }
        if (pos_ == digits) fail("Hex literal without digits");
        t.kind = Token::Kind::Int;
        // Values above 0x7FFFFFFF wrap to negative Ints: 0xFFFFFFFF becomes -1.
        t.intValue = int32_t(uint32_t(v));
        return;
    }
    bool isFloat = false;
    while (pos_ < text_.size() && (digit(text_[pos_]) || text_[pos_] == '_'))
        ++pos_;
    // "1...5" is an interval, not the float "1." followed by ".."
    if (pos_ < text_.size() && text_[pos_] == '.' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '.') &&
        !(pos_ + 1 < text_.size() && identStart(text_[pos_ + 1]))) {
        // Taken for 1.5 and for a trailing 1. alike; in 1.abs the dot is left to become a token of
        // its own.
        isFloat = true;
        ++pos_;
        while (pos_ < text_.size() && (digit(text_[pos_]) || text_[pos_] == '_'))
            ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        // An e without digits is not an exponent, so the position is rewound: 3em gives Int 3 and
        // then the identifier em, while 2e3 gives Float 2000.
        size_t save = pos_++;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (pos_ < text_.size() && digit(text_[pos_])) {
            isFloat = true;
            while (pos_ < text_.size() && digit(text_[pos_]))
                ++pos_;
        } else {
            pos_ = save;
        }
    }
    std::string digits;
    for (size_t i = start; i < pos_; ++i)
        if (text_[i] != '_') digits += text_[i];
    double d = std::strtod(digits.c_str(), nullptr);
    // Whole literals beyond the Int range become Floats instead of wrapping: 2147483647 stays Int,
    // 2147483648 is a Float. Separators were dropped first because strtod would stop at an
    // underscore.
    if (!isFloat && d <= 2147483647.0) {
        t.kind = Token::Kind::Int;
        t.intValue = int32_t(d);
    } else {
        t.kind = Token::Kind::Float;
        t.floatValue = d;
    }
}

// Expects pos_ just after the opening quote and leaves it after the closing one, returning the
// decoded text. Raw newlines are allowed and kept.
std::string Lexer::lexQuoted(char quote) {
    std::string out;
    for (;;) {
        if (pos_ >= text_.size()) fail("Unterminated string");
        char c = text_[pos_++];
        if (c == quote) return out;
        if (c == '\n') ++line_;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos_ >= text_.size()) fail("Unterminated string");
        char e = text_[pos_++];
        switch (e) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '0':
            out += '\0';
            break;
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case '\'':
            out += '\'';
            break;
        case '$':
            // Only single-quoted text goes through appendInterpolated, which folds $$ back to one
            // dollar: '\$a' decodes to $$a and ends as the text $a, not the variable a.
            out += quote == '\'' ? "$$" : "$";
            break; // stays literal through interpolation
        case 'x': {
            int hi = pos_ < text_.size() ? hexValue(text_[pos_]) : -1;
            int lo = pos_ + 1 < text_.size() ? hexValue(text_[pos_ + 1]) : -1;
            if (hi < 0 || lo < 0) fail("Invalid \\x escape");
            pos_ += 2;
            out += char(hi * 16 + lo);
            break;
        }
        case 'u': {
            uint32_t cp = 0;
            bool braced = pos_ < text_.size() && text_[pos_] == '{';
            if (braced) ++pos_;
            int n = 0;
            while (pos_ < text_.size() && hexValue(text_[pos_]) >= 0 && (braced || n < 4)) {
                cp = cp * 16 + uint32_t(hexValue(text_[pos_++]));
                if (cp > 0x10FFFF) fail("Invalid \\u escape");
                ++n;
            }
            if (n == 0 || (!braced && n != 4)) fail("Invalid \\u escape");
            if (braced) {
                if (pos_ >= text_.size() || text_[pos_] != '}') fail("Invalid \\u escape");
                ++pos_;
            }
            rt::appendUtf8(out, cp);
            break;
        }
        default:
            fail(std::string("Invalid escape sequence \\") + e);
        }
    }
}

// Expects pos_ at the tilde. An escaped slash loses its backslash, while other escapes keep theirs
// and are consumed as a pair, so ~/a\/b\d/i gives the pattern a/b\d with flags i. Flags are
// collected here without checking them.
void Lexer::lexRegex(Token& t) {
    pos_ += 2;
    std::string pattern;
    for (;;) {
        if (pos_ >= text_.size() || text_[pos_] == '\n') fail("Unterminated regular expression");
        char c = text_[pos_++];
        if (c == '/') break;
        if (c == '\\' && pos_ < text_.size()) {
            if (text_[pos_] == '/') {
                pattern += '/';
                ++pos_;
                continue;
            }
            pattern += c;
            c = text_[pos_++];
        }
        pattern += c;
    }
    while (pos_ < text_.size() && identPart(text_[pos_]))
        t.flags += text_[pos_++];
    t.kind = Token::Kind::Regex;
    t.text = std::move(pattern);
}

void Lexer::pushPunct(std::vector<Token>& out, const char* p, int line, int32_t at) {
    Token t;
    t.kind = Token::Kind::Punct;
    t.text = p;
    t.line = line;
    t.begin = t.end = at;
    out.push_back(std::move(t));
}

// 'a $b ${c}' becomes ( "a " + b + ( c ) ); "$$" is a literal dollar.
void Lexer::appendInterpolated(const std::string& body, int line, int32_t begin, std::vector<Token>& out) {
    auto pushString = [&](std::string s) {
        Token t;
        t.kind = Token::Kind::String;
        t.text = std::move(s);
        t.line = line;
        t.begin = t.end = begin;
        out.push_back(std::move(t));
    };
    pushPunct(out, "(", line, begin);
    std::string literal;
    size_t i = 0;
    bool first = true;
    // Emits the pending text, joined by + unless it comes first. The force flag pushes an empty
    // string ahead of a leading expression, so '$a' becomes ( "" + a ) and the chain always opens
    // with a String. clear() is needed because a moved-from string has no specified content.
    auto flush = [&](bool force) {
        if (!literal.empty() || force) {
            if (!first) pushPunct(out, "+", line, begin);
            pushString(std::move(literal));
            literal.clear();
            first = false;
        }
    };
    while (i < body.size()) {
        char c = body[i];
        if (c != '$') {
            literal += c;
            ++i;
            continue;
        }
        if (i + 1 < body.size() && body[i + 1] == '$') {
            literal += '$';
            i += 2;
            continue;
        }
        if (i + 1 < body.size() && body[i + 1] == '{') {
            // Counting braces lets the expression contain its own, as in ${ {x: 1} }. j stops on
            // the matching brace: for ${c} at i = 0 it is 3, so the substring has length 3 - 0 - 2
            // = 1.
            size_t depth = 1, j = i + 2;
            while (j < body.size() && depth) {
                depth += body[j] == '{';
                depth -= body[j] == '}';
                if (depth) ++j;
            }
            if (depth) fail("Unterminated ${ in string");
            flush(first);
            pushPunct(out, "+", line, begin);
            // The parentheses keep an expression such as a ? b : c one operand of the
            // concatenation.
            pushPunct(out, "(", line, begin);
            Lexer inner(std::string_view(body).substr(i + 2, j - i - 2), origin_, line, begin);
            std::vector<Token> tokens = inner.run();
            tokens.pop_back();
            if (tokens.empty()) fail("Empty ${} in string");
            for (auto& tk : tokens)
                out.push_back(std::move(tk));
            pushPunct(out, ")", line, begin);
            i = j + 1;
            continue;
        }
        if (i + 1 < body.size() && identStart(body[i + 1])) {
            // Only the identifier belongs to the variable: '$a.b' yields a and then the text .b,
            // so member access needs ${a.b}.
            size_t j = i + 1;
            while (j < body.size() && identPart(body[j]))
                ++j;
            flush(first);
            pushPunct(out, "+", line, begin);
            Token id;
            id.kind = Token::Kind::Ident;
            id.text = body.substr(i + 1, j - i - 1);
            id.line = line;
            id.begin = id.end = begin;
            out.push_back(std::move(id));
            i = j;
            continue;
        }
        // A dollar before anything else, as in '$5' or at the end, is plain text.
        literal += '$';
        ++i;
    }
    flush(first);
    pushPunct(out, ")", line, begin);
}

} // namespace script
