#pragma once

#include <string>
#include <vector>

// The bitmap font's character sets. Scripts may rewrite them by name (through AlphaCharacter), so every
// membership test reads them afresh. Tests are substring searches: the symbol set ends with the token
// names, so "heart" and the arrow tokens pass as symbols, and so do the letters they are spelled with.
class GlyphSets {
  public:
    static std::string alphabet;
    static std::string numbers;
    static std::string symbols;

    static bool inAlphabet(const std::string& s) { return alphabet.find(toLower(s)) != std::string::npos; }
    static bool isNumber(const std::string& s) { return numbers.find(s) != std::string::npos; }
    static bool isSymbol(const std::string& s) { return symbols.find(s) != std::string::npos; }
    static bool isDrawable(const std::string& s) { return inAlphabet(s) || isNumber(s) || isSymbol(s); }

    static std::string toLower(std::string s);
    static std::string toUpper(std::string s);
    // One element per character (UTF-8 code point), so an accented letter stays one unknown character.
    static std::vector<std::string> splitCharacters(const std::string& text);
};
