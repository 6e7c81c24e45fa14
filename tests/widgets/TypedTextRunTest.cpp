/*
 * Types short texts through a run tick by tick and checks where the glyphs land, when a voice
 * sounds and which characters count as missing. Typist is both target and dice, so one object
 * scripts the random answers and records what the run does with them. The line state (yMulti and
 * the two flags) lives in Typist and carries over from one run to the next, while the cursor and
 * the row start afresh with each run.
 */
#include "source/widgets/TypedTextRun.h"
#include "source/widgets/GlyphSets.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

struct Placed {
    std::string c;
    std::string prefix;
    double x, y;
    int row;
    // Compares the coordinates exactly, which works because the expected positions are whole
    // numbers.
    bool operator==(const Placed&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Placed& p) {
        return o << p.c << " '" << p.prefix << "' (" << p.x << ", " << p.y << ") row " << p.row;
    }
};

// Glyphs 30 wide; voice rolls come from a script, pauses are the longest allowed.
struct Typist : TypedTextRun::Target, TypedTextRun::Dice {
    std::vector<Placed> placed;
    std::vector<std::pair<std::string, int>> voices;
    std::vector<std::string> missing;
    std::vector<std::string> lacking;
    std::deque<double> voiceRolls;
    double yMulti = 1;
    bool xPosResetted = false, lastWasSpace = false;

    bool hasGlyph(const GlyphChoice& c) override {
        return std::find(lacking.begin(), lacking.end(), c.prefix) == lacking.end();
    }
    double lastGlyphWidth() override { return placed.empty() ? -1 : 30; }
    void placeGlyph(const std::string& c, const GlyphChoice& choice, double x, double y, int row) override {
        placed.push_back({c, choice.prefix, x, y, row});
    }
    // Reads the glyph placed last, so a voice has to come after placeGlyph; with nothing placed,
    // back() would be undefined.
    void voice(int n) override { voices.emplace_back(placed.back().c, n); }
    void missingGlyph(const std::string& c) override { missing.push_back(c); }
    double floatBetween(double min, double max) override {
        // The lower bound tells the two kinds of roll apart: a nonzero minimum is a pause and gets
        // its longest value, zero is a voice roll.
        if (min != 0) return max;
        // Without a scripted roll the answer is 99, above the 90 that the voice test expects to
        // stay silent.
        if (voiceRolls.empty()) return 99;
        double r = voiceRolls.front();
        voiceRolls.pop_front();
        return r;
    }
    int intBetween(int, int max) override { return max; }

    // Types the whole text; returns the pause after each tick.
    std::vector<double> type(const std::string& text, bool bold) {
        TypedTextRun run(GlyphSets::splitCharacters(text));
        std::vector<double> pauses;
        for (int i = 0; i < run.ticks(); ++i)
            pauses.push_back(run.tick({yMulti, xPosResetted, lastWasSpace, bold}, *this, *this));
        EXPECT_TRUE(run.finished());
        return pauses;
    }
};

TEST(TypedTextRun, PlainGlyphsStandRightOfTheCursor) {
    Typist t;
    EXPECT_EQ(t.type("ab", false), (std::vector<double>{0.09, 0.09}));
    // "b" stands at 90 + 30 for the glyph before it + 3 for the gap = 123.
    EXPECT_EQ(t.placed, (std::vector<Placed>{{"a", "a", 90, 55, 0}, {"b", "b lowercase", 123, 55, 0}}));
}

TEST(TypedTextRun, BlanksAddOneGapAndLineFeedsStartARow) {
    struct Case {
        const char* text;
        bool bold;
        std::vector<Placed> placed;
        double yMulti;
    };
    for (const auto& c : {
             // Bold text starts at 0 instead of 90. A blank adds 20 to the usual step of 33,
             // giving 53, and a second blank adds nothing. Each line feed raises yMulti by one and
             // y is 55 times that, so two feeds give 165. The backtick in the last case takes no
             // room: "b" follows the dash at 66.
             Case{"a b", true, {{"a", "A bold", 0, 55, 0}, {"b", "B bold", 53, 55, 0}}, 1},
             Case{"a  b", true, {{"a", "A bold", 0, 55, 0}, {"b", "B bold", 53, 55, 0}}, 1},
             Case{"a\nb", false, {{"a", "a", 90, 55, 0}, {"b", "b lowercase", 90, 110, 1}}, 2},
             Case{"a\n\n7", false, {{"a", "a", 90, 55, 0}, {"7", "7", 90, 165, 2}}, 3},
             Case{"d!\\",
                  false,
                  {{"d", "d", 90, 55, 0}, {"!", "exclamation point", 123, 55, 0}, {"\\", "bs", 156, 55, 0}},
                  1},
             Case{"a-`b",
                  true,
                  {{"a", "A bold", 0, 55, 0}, {"-", "- bold", 33, 55, 0}, {"b", "B bold", 66, 55, 0}},
                  1},
         }) {
        SCOPED_TRACE(c.text);
        Typist t;
        t.type(c.text, c.bold);
        EXPECT_EQ(t.placed, c.placed);
        EXPECT_EQ(t.yMulti, c.yMulti);
    }
}

TEST(TypedTextRun, VoiceBlipsOnlyOnPlacedGlyphs) {
    Typist t;
    // One roll per placed glyph: "a" rolls 10, "b" 90, "c" 39; the blank and the line feed roll nothing.
    t.voiceRolls = {10, 90, 39};
    t.type("ab \nc", false);
    // The rolls 10 and 39 speak and 90 does not; the 4 is the upper bound that intBetween returns.
    // Had the blank rolled too, it would have used up the 39 and left "c" silent.
    EXPECT_EQ(t.voices, (std::vector<std::pair<std::string, int>>{{"a", 4}, {"c", 4}}));
    EXPECT_TRUE(t.voiceRolls.empty());
}

TEST(TypedTextRun, GlyphMissingFromTheFontIsABlank) {
    Typist t;
    t.lacking = {"B bold"};
    t.type("abc", true);
    // "c" lands at 53, just as after a typed blank.
    EXPECT_EQ(t.placed, (std::vector<Placed>{{"a", "A bold", 0, 55, 0}, {"c", "C bold", 53, 55, 0}}));
    EXPECT_EQ(t.missing, (std::vector<std::string>{"b"}));
}

TEST(TypedTextRun, RunsShareTheLineButKeepTheirCursor) {
    Typist t;
    t.type("a\nb", false);
    // A second run starts at cursor 0 but follows the line's last glyph, one row down the line.
    t.type("c", false);
    // x goes on from "b" (90 + 33) and y keeps yMulti at 2, but the row is 0 because the new run
    // counts its own.
    EXPECT_EQ(t.placed.back(), (Placed{"c", "c lowercase", 123, 110, 0}));
}

} // namespace
