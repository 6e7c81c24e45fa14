/*
 * Checks the pure text rules behind the glyphs, without a game or a font: which kind, animation
 * prefix and vertical shift a character gets, which characters count as symbols or can be drawn,
 * and how a string is cut into characters. The choice tests feed tables to one helper that
 * compares whole results. The same character can give different answers in the bold, letter and
 * symbol choosers, so each has its own table. Prefixes must match the names in the sprite sheet
 * exactly, odd spellings included.
 */
#include "source/widgets/GlyphChoice.h"
#include "source/widgets/GlyphSets.h"

#include <gtest/gtest.h>

namespace {

using Kind = GlyphChoice::Kind;

// One row of a table: the input token and the three parts of the expected choice. A token may be
// longer than one character, as "heart" or "ua" are.
struct Case {
    const char* character;
    Kind kind;
    const char* prefix;
    double shift;
};

// Takes the chooser as a function pointer, so one loop serves all three. The whole GlyphChoice is
// compared at once, so a wrong kind, prefix or shift fails the row, and the trace names the
// character.
void expectAll(GlyphChoice (*choose)(const std::string&), std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(choose(c.character), (GlyphChoice{c.kind, c.prefix, c.shift}));
    }
}

// Bold has a single alphabet, so "a" and "A" share one prefix. Characters without a name of their
// own, such as "#", become the character plus " bold", while the double quote is the exception
// that has no suffix. Signs at mid height shift down by 25, and those at the foot of the line by
// 50.
TEST(GlyphChoice, BoldGlyphs) {
    expectAll(&GlyphChoice::bold,
              {
                  {"a", Kind::Bold, "A bold", 0},           {"A", Kind::Bold, "A bold", 0},
                  {"7", Kind::Bold, "7 bold", 0},           {"!", Kind::Bold, "exclamation point bold", 0},
                  {"\"", Kind::Bold, "quote", 0},           {"'", Kind::Bold, "apostraphie bold", 0},
                  {",", Kind::Bold, "comma bold", 50},      {".", Kind::Bold, "period bold", 50},
                  {"/", Kind::Bold, "fs bold", 0},          {"?", Kind::Bold, "question mark bold", 0},
                  {"\\", Kind::Bold, "bs bold", 0},         {"da", Kind::Bold, "down arrow bold", 0},
                  {"la", Kind::Bold, "left arrow bold", 0}, {"ra", Kind::Bold, "right arrow bold", 0},
                  {"ua", Kind::Bold, "up arrow bold", 0},   {"heart", Kind::Bold, "heart bold", 0},
                  {"+", Kind::Bold, "+ bold", 25},          {"-", Kind::Bold, "- bold", 25},
                  {"~", Kind::Bold, "~ bold", 25},          {"_", Kind::Bold, "_ bold", 50},
                  {"#", Kind::Bold, "# bold", 0},
              });
}

// Here case matters and picks the suffix, while digits use their bare character. The comma has no
// shift although the period has 50, unlike in bold, where both have 50. Characters outside the
// sets give None with an empty prefix.
TEST(GlyphChoice, PlainGlyphsByLetterDigitAndSymbol) {
    expectAll(&GlyphChoice::letter, {
                                        {"a", Kind::Letter, "a lowercase", 0},
                                        {"A", Kind::Letter, "A capital", 0},
                                        {"g", Kind::Letter, "g lowercase", 0},
                                        {"d", Kind::Letter, "d lowercase", 0},
                                        {"7", Kind::Number, "7", 0},
                                        {"heart", Kind::Symbol, "heart", 0},
                                        {"~", Kind::Symbol, "~", 25},
                                        {"-", Kind::Symbol, "-", 25},
                                        {"_", Kind::Symbol, "_", 50},
                                        {",", Kind::Symbol, "comma", 0},
                                        {".", Kind::Symbol, "period", 50},
                                        {"\"", Kind::Symbol, "\"", 0},
                                        {"\\", Kind::Symbol, "bs", 0},
                                        {"é", Kind::None, "", 0},
                                        {"\t", Kind::None, "", 0},
                                    });
    // This chooser does not sort its input by kind: "d" stays a symbol with the bare prefix "d",
    // where the letter chooser gives "d lowercase".
    expectAll(&GlyphChoice::symbol, {
                                        {"ua", Kind::Symbol, "up arrow", 0},
                                        {"la", Kind::Symbol, "left arrow", 0},
                                        {"ra", Kind::Symbol, "right arrow", 0},
                                        {"da", Kind::Symbol, "down arrow", 0},
                                        {"?", Kind::Symbol, "question mark", 0},
                                        {"d", Kind::Symbol, "d", 0},
                                    });
}

// The symbol set is one string that holds whole tokens, so any piece of a token matches too. "e"
// counts as a symbol because it is part of "heart", while "b" does not, though it can be drawn.
// Code that sorts characters must therefore expect some ordinary letters to pass as symbols.
TEST(GlyphSets, MembershipIsASubstringSearch) {
    struct Member {
        const char* s;
        bool symbol;
        bool drawable;
    };
    for (auto m : {Member{"heart", true, true}, Member{"ua", true, true}, Member{"e", true, true},
                   Member{"b", false, true}, Member{"B", false, true}, Member{"0", false, true},
                   Member{"\"", true, true}, Member{"`", false, false}, Member{"\t", false, false},
                   Member{"é", false, false}, Member{"{", false, false}}) {
        SCOPED_TRACE(m.s);
        EXPECT_EQ(GlyphSets::isSymbol(m.s), m.symbol);
        EXPECT_EQ(GlyphSets::isDrawable(m.s), m.drawable);
    }
}

TEST(GlyphSets, SplitsByCodePoint) {
    // The "é" takes two bytes in UTF-8 but must come out as one item.
    EXPECT_EQ(GlyphSets::splitCharacters("aé\n"), (std::vector<std::string>{"a", "é", "\n"}));
    // The last character is cut short: its lead byte announces three bytes and only two are there.
    // They stay together as one item and nothing is read beyond the end.
    EXPECT_EQ(GlyphSets::splitCharacters("a\xE2\x82"), (std::vector<std::string>{"a", "\xE2\x82"}));
    EXPECT_TRUE(GlyphSets::splitCharacters("").empty());
}

} // namespace
