#pragma once

#include <cstdint>
#include <string>

namespace script {

struct Token {
    enum class Kind : uint8_t { Eof, Int, Float, String, Ident, Punct, Regex };
    Kind kind = Kind::Eof;
    std::string text;  // identifier, punctuation, string contents or regex pattern
    std::string flags; // regex flags
    int32_t intValue = 0;
    double floatValue = 0;
    int line = 1;
    int32_t begin = 0, end = 0; // byte span in the source

    bool is(const char* punct) const { return kind == Kind::Punct && text == punct; }
    bool isIdent(const char* word) const { return kind == Kind::Ident && text == word; }
};

} // namespace script
