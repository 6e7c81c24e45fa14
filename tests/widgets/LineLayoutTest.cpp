/*
 * Checks how a string turns into glyph positions, using a fake font that records each glyph and
 * reports a fixed width of 30. A helper splits the text, runs the layout and returns the glyphs,
 * the missing characters and the two pending flags. The tests then cover blanks, escapes, prefixes
 * and missing glyphs in terms of that record. With 30 per glyph and 40 per gap, each expected x
 * can be added up by hand.
 */
#include "source/widgets/LineLayout.h"
#include "source/widgets/GlyphSets.h"

#include <gtest/gtest.h>

namespace {

// Token is the character or picture name after escapes are resolved, while prefix is the animation
// chosen for it. Exact comparison of x works because the positions are sums of whole numbers.
struct Placed {
    std::string token;
    std::string prefix;
    double x;
    bool operator==(const Placed&) const = default;
};

// Every glyph is 30 wide; the font lacks the prefixes in `lacking`.
struct Laid {
    std::vector<Placed> glyphs;
    std::vector<std::string> missing;
    bool lastWasSpace = false;
    bool lastWasEscape = false;
};

Laid layOut(const std::string& text, bool bold = false, bool drawHypens = false,
            std::vector<std::string> lacking = {}) {
    Laid out;
    // The first callback answers whether the font has a glyph. The second places it and returns
    // its width, which moves the cursor on to the next one.
    LineLayout::Font font{[&](const GlyphChoice& c) {
                              return std::find(lacking.begin(), lacking.end(), c.prefix) == lacking.end();
                          },
                          [&](const std::string& token, const GlyphChoice& c, double x) {
                              out.glyphs.push_back({token, c.prefix, x});
                              return 30.0;
                          }};
    // The flags are handed over from the result itself, so what the layout leaves in them can be
    // read afterwards.
    out.missing = LineLayout::layOut(GlyphSets::splitCharacters(text), bold, drawHypens,
                                     {out.lastWasSpace, out.lastWasEscape}, font);
    return out;
}

std::vector<double> xs(const Laid& l) {
    std::vector<double> v;
    for (auto& g : l.glyphs)
        v.push_back(g.x);
    return v;
}

std::vector<std::string> tokens(const Laid& l) {
    std::vector<std::string> v;
    for (auto& g : l.glyphs)
        v.push_back(g.token);
    return v;
}

TEST(LineLayout, GlyphsFollowEachOtherWithOneGapPerRunOfBlanks) {
    struct Case {
        const char* text;
        bool drawHypens;
        std::vector<double> x;
    };
    // A run of blanks adds one gap: "b" follows at 30 + 40 = 70 for one space or three. A hyphen
    // acts as a blank unless hyphens are drawn. Characters that cannot be drawn take no width, so
    // in the case with an accented letter only the space counts.
    for (const auto& c : {
             Case{"ab", false, {0, 30}},
             Case{"a b", false, {0, 70}},
             Case{"a   b", false, {0, 70}},
             Case{" a", false, {40}},
             Case{"a-b", false, {0, 70}},
             Case{"a-b", true, {0, 30, 60}},
             Case{"a\tb", false, {0, 30}},
             Case{"a\xC3\xA9 b", false, {0, 70}},
             Case{"\t\n", false, {}},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(xs(layOut(c.text, false, c.drawHypens)), c.x);
    }
}

TEST(LineLayout, EscapesGivePictureTokens) {
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
        std::vector<double> x;
    };
    for (const auto& c : {
             Case{"\\<", {"la"}, {0}},
             Case{"\\>\\^\\v", {"ra", "ua", "da"}, {0, 30, 60}},
             Case{"`h", {"heart"}, {0}},
             Case{"\\\\", {"\\"}, {0}},
             Case{"\\`", {}, {}},
             Case{"\\x", {"x"}, {0}},
             Case{"\\ <", {"la"}, {40}},
             Case{"\\-<", {"la"}, {40}},
         }) {
        SCOPED_TRACE(c.text);
        auto laid = layOut(c.text);
        EXPECT_EQ(tokens(laid), c.tokens);
        EXPECT_EQ(xs(laid), c.x);
    }
}

TEST(LineLayout, StyleChoosesThePrefix) {
    EXPECT_EQ(
        layOut("aD!", true).glyphs,
        (std::vector<Placed>{{"a", "A bold", 0}, {"D", "D bold", 30}, {"!", "exclamation point bold", 60}}));
    EXPECT_EQ(layOut("d7`h").glyphs,
              (std::vector<Placed>{{"d", "d lowercase", 0}, {"7", "7", 30}, {"heart", "heart", 60}}));
}

TEST(LineLayout, GlyphMissingFromTheFontIsABlank) {
    // The missing "b" leaves a gap of 40 instead of its width of 30, so "c" starts at 30 + 40 =
    // 70. It is reported to the caller rather than dropped in silence.
    auto laid = layOut("abc", false, false, {"b lowercase"});
    EXPECT_EQ(tokens(laid), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(xs(laid), (std::vector<double>{0, 70}));
    EXPECT_EQ(laid.missing, (std::vector<std::string>{"b"}));
}

TEST(LineLayout, PendingFlagsOutlastTheLine) {
    // The text ends on a blank followed by a backslash, with no character left to use up either,
    // so both flags stay set for the caller.
    auto laid = layOut("a \\");
    EXPECT_TRUE(laid.lastWasSpace);
    EXPECT_TRUE(laid.lastWasEscape);
}

} // namespace
