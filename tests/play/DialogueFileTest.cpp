/*
 * Checks how dialogue text becomes records, from single tokens up to whole files. The first tests
 * call the value readers directly: one takes delimited tokens off the front of a string, the
 * others turn a possibly absent token into a number, colour or flag. The later tests parse whole
 * texts into a settings record plus an array of line records, or into a plain array of lines. The
 * old layout also looks speakers up in the shared PlayState::SONG, which must be filled before
 * parsing.
 */
#include "source/play/DialogueFileValues.h"
#include "source/play/FileParser.h"
#include "source/play/PlayState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using V = DialogueFileValues;

rt::Value field(const rt::Value& record, const char* key) {
    return record.asRecord()->get(key);
}

rt::Value line(const rt::Ref<rt::Record>& parsed, size_t i) {
    return parsed->get("info").asArray()->at(int64_t(i));
}

// A token opens and closes with the same character, so "[178[[40[" holds 178 and 40, and
// "(0.2()5)" holds 0.2 and then 5. The four numbers in square brackets differ by position alone,
// so their order matters.
const char* const sunriseDefines =
    "[178[[40[[30[[80[|breeze|*70*=1=#classic#<0.08<>5>(0.2()5){0.08{}4}`hand_textbox`~clickText~";
// Order tells the two "!" tokens apart: the first holds normal, the second the text colour. The
// minus signs around 2 are delimiters, so the delay is 2 and not negative. What follows "~20~" is
// the spoken text.
const char* const fullLine =
    ":dad:!normal![VCR OSD Mono[]32]*70*=0.5=+3+-2-<4<>1>;0.04;|true|#classic#^pixelText^"
    "!#FF1B1530!?#FFD89494?.#FFFFFFFF.~20~So: you [want] the ~stage~?";

} // namespace

// A missing closing delimiter gives the rest of the string as the value, and two delimiters in a
// row give an empty value, which differs from no value. Without an opening delimiter there is no
// value, yet the front is still consumed: "no token here" leaves "token here".
TEST(DialogueFileValues, TokensAreReadInPlaceAndNeverPastTheEnd) {
    struct Case {
        std::string rest;
        char delimiter;
        std::optional<std::string> value;
        std::string left;
    } cases[] = {
        {"[12[  [7[", '[', "12", "[7["}, {"[[rest", '[', "", "rest"},
        {"[only", '[', "only", ""},      {"no token here", '[', std::nullopt, "token here"},
        {"x", '[', std::nullopt, ""},    {"", '[', std::nullopt, ""},
        {":a:\r", ':', "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        // readToken shortens the string it is given, so it gets a copy of the constant case, and
        // the remainder is compared after the call.
        std::string rest = c.rest;
        EXPECT_EQ(V::readToken(rest, c.delimiter), c.value);
        EXPECT_EQ(rest, c.left);
    }
}

TEST(DialogueFileValues, NumbersColoursAndFlags) {
    EXPECT_EQ(V::wholeNumber(std::string("0x20")), rt::Value(32));
    EXPECT_EQ(V::wholeNumber(std::string(" -12abc")), rt::Value(-12));
    EXPECT_TRUE(V::wholeNumber(std::string("abc")).isNull());
    EXPECT_TRUE(V::wholeNumber(std::nullopt).isNull());
    EXPECT_DOUBLE_EQ(V::decimal(std::string("0.04;")).asFloat(), 0.04);
    EXPECT_DOUBLE_EQ(V::decimal(std::string("-1.5e2x")).asFloat(), -150);
    EXPECT_DOUBLE_EQ(V::decimal(std::string("7e")).asFloat(), 7);
    // NaN stands for no number. The words nan and inf are listed because strtod would accept them,
    // and inf would then come out as infinity.
    for (const char* none : {"", ".", "e5", "nan", "inf"})
        EXPECT_TRUE(std::isnan(V::decimal(std::string(none)).asFloat())) << none;
    EXPECT_TRUE(std::isnan(V::decimal(std::nullopt).asFloat()));
    // Colours are ARGB in a signed 32-bit integer, so an alpha byte of 0x80 or more makes the
    // value negative.
    EXPECT_EQ(V::colour(std::string("#80FF0000")), rt::Value(int32_t(0x80FF0000)));
    EXPECT_EQ(V::colour(std::string("red")), rt::Value(int32_t(0xFFFF0000)));
    EXPECT_TRUE(V::colour(std::string("nocolour")).isNull());
    EXPECT_EQ(V::flag(std::string("true")), rt::Value(true));
    EXPECT_EQ(V::flag(std::string("TRUE")), rt::Value(false));
    EXPECT_EQ(V::flag(std::string("")), rt::Value(false));
}

TEST(FileParser, MarkedUpLayout) {
    auto parsed = FileParser::parseAdvancedDialog(std::string(sunriseDefines) + "\n" + fullLine);
    rt::Value defines = parsed->get("defines");
    EXPECT_EQ(field(defines, "backgroundColorA"), rt::Value(178));
    EXPECT_EQ(field(defines, "backgroundColorB"), rt::Value(80));
    EXPECT_EQ(field(defines, "musicName"), rt::Value("breeze"));
    EXPECT_EQ(field(defines, "dialogueBox"), rt::Value("classic"));
    EXPECT_DOUBLE_EQ(field(defines, "fadeOutTime").asFloat(), 0.2);
    EXPECT_EQ(field(defines, "bfFIL"), rt::Value(4));
    EXPECT_EQ(field(defines, "textboxSprite"), rt::Value("hand_textbox"));
    EXPECT_EQ(field(defines, "acceptSound"), rt::Value("clickText"));
    rt::Value first = line(parsed, 0);
    EXPECT_EQ(field(first, "speaker"), rt::Value("dad"));
    EXPECT_EQ(field(first, "fontname"), rt::Value("VCR OSD Mono"));
    EXPECT_EQ(field(first, "fontscale"), rt::Value(32));
    EXPECT_DOUBLE_EQ(field(first, "shakeAmount").asFloat(), 0.5);
    EXPECT_EQ(field(first, "shakeDuration"), rt::Value(3));
    EXPECT_EQ(field(first, "shakeDelay"), rt::Value(2));
    EXPECT_EQ(field(first, "flashDuration"), rt::Value(4));
    EXPECT_EQ(field(first, "flipSides"), rt::Value(true));
    EXPECT_EQ(field(first, "textColor"), rt::Value(int32_t(0xFF1B1530)));
    EXPECT_EQ(field(first, "portraitColor"), rt::Value(-1));
    EXPECT_EQ(field(first, "skipAfter"), rt::Value(20));
    EXPECT_EQ(field(first, "dialogue"), rt::Value("So: you [want] the ~stage~?"))
        << "delimiters in the text stay";
}

TEST(FileParser, ShortAndEmptyLinesReadAsAbsent) {
    auto parsed = FileParser::parseAdvancedDialog(std::string(sunriseDefines) + "\n\n:bf:");
    // The blank line counts as dialogue, so two records come out, the first made from no tokens at
    // all.
    ASSERT_EQ(parsed->get("info").asArray()->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        rt::Value l = line(parsed, i);
        EXPECT_TRUE(field(l, "fontscale").isNull());
        // An absent decimal is NaN while an absent whole number is null. NaN does not equal even
        // itself, hence isnan.
        EXPECT_TRUE(std::isnan(field(l, "writingSpeed").asFloat()));
        EXPECT_TRUE(field(l, "textColor").isNull());
        EXPECT_EQ(field(l, "flipSides"), rt::Value(false));
        EXPECT_EQ(field(l, "dialogue"), rt::Value(""));
    }
    EXPECT_TRUE(field(line(parsed, 0), "speaker").isNull());
    EXPECT_EQ(field(line(parsed, 1), "speaker"), rt::Value("bf"));

    auto settingsOnly = FileParser::parseAdvancedDialog(sunriseDefines);
    EXPECT_EQ(settingsOnly->get("info").asArray()->size(), 0u);
    auto noTimes = FileParser::parseAdvancedDialog("[1[");
    EXPECT_TRUE(std::isnan(field(noTimes->get("defines"), "fadeOutTime").asFloat()));
}

// Here bf and dad become the song's player1 and player2. The other names lose their first five
// characters, so gf becomes empty and narrator becomes tor. Text after the third colon is dropped,
// and a line without colons has a null text.
TEST(FileParser, OldLayoutIsConverted) {
    PlayState::SONG =
        rt::Value(rt::Record::of({{"player1", rt::Value("bf-car")}, {"player2", rt::Value("mom")}}));
    auto parsed = FileParser::parseAdvancedDialog(":bf:hi\n:dad:yo:lost\n:gf:x\n:narrator:once\nno colon");
    struct Case {
        rt::Value speaker;
        rt::Value dialogue;
    } cases[] = {{rt::Value("bf-car"), rt::Value("hi")},
                 {rt::Value("mom"), rt::Value("yo")},
                 {rt::Value(""), rt::Value("x")},
                 {rt::Value("tor"), rt::Value("once")},
                 {rt::Value(""), rt::Value()}};
    ASSERT_EQ(parsed->get("info").asArray()->size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(field(line(parsed, i), "speaker"), cases[i].speaker);
        EXPECT_EQ(field(line(parsed, i), "dialogue"), cases[i].dialogue);
    }
    rt::Value defines = parsed->get("defines");
    EXPECT_EQ(field(defines, "musicName"), rt::Value("lunchbox"));
    EXPECT_EQ(field(defines, "fadeInLoop"), rt::Value(5));
    EXPECT_EQ(field(line(parsed, 0), "textShadowColor"), rt::Value(int32_t(0xFFD89494)));
    EXPECT_EQ(field(line(parsed, 0), "writingSpeed"), rt::Value(0.0));
    // SONG is static, so it is emptied for tests that run later in the same process.
    PlayState::SONG = rt::Value();
}

// The last piece between colons is the speech, and pieces between it and the speaker are moods. An
// empty box mood, as in ":bf:sad::bye", becomes normal, but in ":bf:happy:hi", where that piece
// does not exist, it stays empty.
TEST(FileParser, ColonLinesWithMoods) {
    auto lines = FileParser::parseDialog(":bf:hello\n:bf:happy:hi\n:bf:sad::bye\n:bf:::x\nnothing");
    std::vector<std::vector<std::string>> expected = {{"bf", "hello", "normal", "normal"},
                                                      {"bf", "hi", "happy", ""},
                                                      {"bf", "bye", "sad", "normal"},
                                                      {"bf", "x", "normal", "normal"},
                                                      {"", "", "", ""}};
    ASSERT_EQ(lines->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        rt::Value l = lines->at(int64_t(i));
        EXPECT_EQ(field(l, "speaker").toString(), expected[i][0]) << i;
        EXPECT_EQ(field(l, "speech").toString(), expected[i][1]) << i;
        EXPECT_EQ(field(l, "speakermood").toString(), expected[i][2]) << i;
        EXPECT_EQ(field(l, "boxmood").toString(), expected[i][3]) << i;
    }
}
