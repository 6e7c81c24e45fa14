#pragma once

#include "script/Token.h"

#include <string_view>
#include <vector>

namespace script {

// Splits script text into tokens. Single-quoted strings with `$name` or `${expr}` come out as the
// tokens of a parenthesised concatenation, so the parser sees ordinary expressions.
class Lexer {
  public:
    Lexer(std::string_view text, std::string_view origin, int firstLine = 1, int32_t offset = 0);
    std::vector<Token> run();

  private:
    [[noreturn]] void fail(const std::string& message) const;
    void skipSpaceAndComments();
    void lexNumber(Token& t);
    std::string lexQuoted(char quote);
    void lexRegex(Token& t);
    void appendInterpolated(const std::string& body, int line, int32_t begin, std::vector<Token>& out);
    void pushPunct(std::vector<Token>& out, const char* p, int line, int32_t at);

    std::string_view text_;
    std::string_view origin_;
    size_t pos_ = 0;
    int line_;
    int32_t offset_;
};

} // namespace script
