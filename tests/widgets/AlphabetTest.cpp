/*
 * Builds text lines, reads the glyph sprites each one holds and compares their positions, sizes
 * and names with numbers worked out from the fixture font. Single glyphs come first, then whole
 * lines laid out at once, menu items that glide, text typed over time, and access by name through
 * the registry. A static line has its glyphs as soon as it is constructed, while a typed line
 * gains them only as the fixture's game is stepped. Expected x values are running sums of glyph
 * widths and gaps, so a change to the fixture font shifts nearly all of them.
 */
#include "WidgetGame.h"

#include "source/widgets/Alphabet.h"

#include "runtime/Registry.h"

#include <gtest/gtest.h>

namespace {

struct AlphabetTest : ::testing::Test {
    WidgetGame g;

    // Keeps the members that really are glyphs, in member order, by testing the result of the
    // cast. The pointers are borrowed from the line, so a test fetches the list again after it
    // rebuilds the text or steps the game.
    static std::vector<AlphaCharacter*> glyphs(Alphabet& line) {
        std::vector<AlphaCharacter*> out;
        for (auto* m : line.get_members())
            if (auto* c = dynamic_cast<AlphaCharacter*>(m)) out.push_back(c);
        return out;
    }
    static std::vector<double> xs(Alphabet& line) {
        std::vector<double> out;
        for (auto* c : glyphs(line))
            out.push_back(c->x);
        return out;
    }
};

// The fixture font: bold 40x60 (comma and period 40x20), capitals 36x50, lower case 30x40 (g 70 high),
// plain digits 30x50, plain symbols 30x30.
TEST_F(AlphabetTest, GlyphsTakeTheirStyleSizeAndShift) {
    // The creation method is a pointer to member, so one loop can drive all three styles. Both
    // lower and upper case rows fit y = 110 - height + row x 60: "g" gives 110 - 70 + 120 = 160
    // and "G" gives 110 - 50 + 60 = 120. The digit stays at 0 although its row is 3.
    struct Case {
        const char* letter;
        void (AlphaCharacter::*create)(const std::string&);
        int row;
        double width, height, y;
    };
    for (const auto& c : {
             Case{"a", &AlphaCharacter::createBold, 0, 40, 60, 0},
             Case{",", &AlphaCharacter::createBold, 0, 40, 20, 50},
             Case{"-", &AlphaCharacter::createBold, 0, 40, 60, 25},
             Case{"g", &AlphaCharacter::createLetter, 2, 30, 70, 160},
             Case{"G", &AlphaCharacter::createLetter, 1, 36, 50, 120},
             Case{"7", &AlphaCharacter::createLetter, 3, 30, 50, 0},
             Case{"heart", &AlphaCharacter::createLetter, 0, 30, 30, 0},
             Case{"-", &AlphaCharacter::createSymbol, 0, 30, 30, 25},
             Case{"_", &AlphaCharacter::createSymbol, 0, 30, 30, 50},
             Case{",", &AlphaCharacter::createSymbol, 0, 30, 30, 0},
         }) {
        SCOPED_TRACE(c.letter);
        auto glyph = rt::make<AlphaCharacter>(0, 0);
        // The row has to be set before the creation call, because that call works the letter's y
        // out from it.
        glyph->row = c.row;
        (glyph.get()->*c.create)(c.letter);
        EXPECT_EQ(glyph->animation->get_name(), c.letter);
        ASSERT_NE(glyph->animation->get_curAnim(), nullptr);
        EXPECT_EQ(glyph->animation->get_curAnim()->get_numFrames(),
                  1); // "heart" does not take "heart bold" too
        EXPECT_EQ(glyph->width, c.width);
        EXPECT_EQ(glyph->height, c.height);
        EXPECT_EQ(glyph->y, c.y);
    }
    // A tab belongs to no glyph style, so no animation is started and y keeps the 5 it was
    // constructed with.
    auto unknown = rt::make<AlphaCharacter>(5, 5);
    unknown->createLetter("\t");
    EXPECT_EQ(unknown->animation->get_curAnim(), nullptr);
    EXPECT_EQ(unknown->y, 5);
}

TEST_F(AlphabetTest, LineLaysGlyphsOutFromTheGroupPosition) {
    // Two blanks in a row make a single gap of 40: "B" ends at 80, so "C" starts at 80 + 40 = 120.
    auto bold = rt::make<Alphabet>(0, 0, "AB  C", true);
    EXPECT_EQ(xs(*bold), (std::vector<double>{0, 40, 120}));
    for (auto* c : glyphs(*bold))
        EXPECT_EQ(c->y, 0);

    // Each glyph follows the last one's right edge, wherever the line stands.
    auto moved = rt::make<Alphabet>(100, 50, "ab", false);
    EXPECT_EQ(xs(*moved), (std::vector<double>{100, 130}));
    // Plain letters share a bottom edge 110 below the line's y. The "a" is 40 high, so it sits at
    // 50 + 110 - 40 = 120 and ends at 160.
    EXPECT_EQ(glyphs(*moved)[0]->y + glyphs(*moved)[0]->height, 160);

    // Rebuilding replaces the old glyphs: two calls in a row still leave three, not six or eight.
    moved->text = "xyz";
    moved->addText();
    moved->addText();
    EXPECT_EQ(glyphs(*moved).size(), 3u);
    EXPECT_EQ(moved->_finalText, "xyz");
}

TEST_F(AlphabetTest, GlyphMissingFromTheSheetIsABlankWithOneLogLine) {
    // Capturing starts before the line is made, because the constructor lays out the text and logs
    // at once.
    testing::internal::CaptureStdout();
    // The first "#" becomes a gap of 40, which puts "b" at 40 + 40 = 80. The last "#" moves no
    // glyph but is still named, and both share one log line.
    auto line = rt::make<Alphabet>(0, 0, "a#b#", true);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(xs(*line), (std::vector<double>{0, 80}));
    EXPECT_NE(log.find("no glyph for \"#\", \"#\" of the text \"a#b#\""), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(AlphabetTest, ConstructorPicksTheMotionStyle) {
    struct Case {
        bool stepped, wheel;
        const char* style;
    };
    // The wheel flag wins over the stepped flag, which only chooses between the other two styles.
    // The text is empty, so the line must also cope with having no glyphs.
    for (auto c : {Case{true, false, "Classic"}, Case{false, false, "Vertical"}, Case{true, true, "D-Shape"},
                   Case{false, true, "D-Shape"}}) {
        auto line = rt::make<Alphabet>(0, 0, "", false, false, c.stepped, 90, 0.48, false, c.wheel);
        EXPECT_EQ(line->itemType, c.style);
        EXPECT_TRUE(glyphs(*line).empty());
    }
}

TEST_F(AlphabetTest, MenuItemGlidesWithItsGlyphsAtAnyFrameRate) {
    auto at60 = rt::make<Alphabet>(0, 0, "ok", true);
    auto at120 = rt::make<Alphabet>(0, 0, "ok", true);
    for (auto* line : {at60.get(), at120.get()}) {
        line->isMenuItem = true;
        line->targetY = 1;
    }
    // Both loops cover half a second, 30 / 60 and 60 / 120, so the two lines must have travelled
    // equally far.
    for (int i = 0; i < 30; ++i)
        at60->update(1.0 / 60);
    for (int i = 0; i < 60; ++i)
        at120->update(1.0 / 120);
    EXPECT_NEAR(at60->x, at120->x, 1e-9);
    EXPECT_NEAR(at60->y, at120->y, 1e-9);
    // Ten more seconds let the glide settle. With targetY 1 the slot is x = 90 + 20 = 110 and y =
    // 156 + 345.6 = 501.6.
    for (int i = 0; i < 600; ++i)
        at60->update(1.0 / 60);
    EXPECT_NEAR(at60->x, 110, 1e-6);
    EXPECT_NEAR(at60->y, 156 + 720 * 0.48, 1e-6);
    // The second glyph keeps its offset of 40 from the line, which shows that glyphs move along
    // with their group.
    EXPECT_NEAR(glyphs(*at60)[1]->x, at60->x + 40, 1e-6);
    EXPECT_NEAR(glyphs(*at60)[0]->y, at60->y, 1e-6);
}

TEST_F(AlphabetTest, TypedTextAppearsOverTime) {
    auto line = rt::make<Alphabet>(0, 0, "b c\nd", false, true);
    EXPECT_TRUE(glyphs(*line).empty());
    g.step(2); // 0.033 s: before the first tick
    EXPECT_TRUE(glyphs(*line).empty());
    // Four steps make about 0.067 s, past the first tick at 0.05 s but too early for a second one.
    g.step(2);
    ASSERT_EQ(glyphs(*line).size(), 1u);
    g.step(60); // five ticks take at most 0.05 + 4 x 0.09 s
    // The five characters take five ticks but give three glyphs, since the blank and the line feed
    // only move the cursor.
    auto typed = glyphs(*line);
    ASSERT_EQ(typed.size(), 3u);
    EXPECT_EQ(typed[0]->x, 90);
    // Typed text has its own spacing: "c" lands 53 after "b", where a static plain line would put
    // it 30 + 40 = 70 after.
    EXPECT_EQ(typed[1]->x, 90 + 33 + 20);
    // After the line feed: cursor 0, one row lower; "d" counts as a symbol and keeps y 55 x 2.
    EXPECT_EQ(typed[2]->x, 90);
    EXPECT_EQ(typed[2]->y, 110);
    EXPECT_EQ(typed[2]->animation->get_name(), "d");
    EXPECT_EQ(line->yMulti, 2);
}

TEST_F(AlphabetTest, TypingStopsWithTheLine) {
    auto line = rt::make<Alphabet>(0, 0, "bbbbbb", true, true);
    g.step(4);
    ASSERT_EQ(glyphs(*line).size(), 1u);
    line->destroy();
    g.step(60);
    // At most one glyph is accepted because destroying the line may empty it. What matters is that
    // the remaining five letters never arrive.
    EXPECT_LE(glyphs(*line).size(), 1u);
}

TEST_F(AlphabetTest, ReachableByName) {
    auto* cls = rt::Registry::findClass("Alphabet");
    ASSERT_NE(cls, nullptr);
    // Only three arguments are given, so style and weight come from the defaults: the stepped
    // style, and plain glyphs 30 wide.
    auto line = cls->createInstance({10.0, 20.0, "hi"});
    EXPECT_EQ(line->getField("itemType").asString(), "Classic");
    EXPECT_EQ(line->getField("splitWords").asArray()->length(), 2);
    line->setField("text", "abc");
    line->callMethod("addText", {});
    // The last sprite is "c", two plain glyphs of 30 after the line's x of 10.
    EXPECT_EQ(line->getField("lastSprite").as<AlphaCharacter>()->x, 10 + 60);

    auto* glyph = rt::Registry::findClass("AlphaCharacter");
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->findStatic("symbols")->get().asString().size(), 42u);
}

} // namespace
