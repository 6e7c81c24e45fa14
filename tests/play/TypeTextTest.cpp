/*
 * Types text by calling update() with chosen frame times, to check how many letters appear, when
 * the completion callback runs and when the typing sound plays. A line is set with resetText(),
 * begun with start(), and finished by updates or by skip().
 */
#include "engine/audio/FlxSound.h"
#include "engine/scene/FlxTypeText.h"
#include "source/core/Main.h"
#include "source/core/OptionalContent.h"
#include "tests/engine/part1/HeadlessGame.h"

#include <gtest/gtest.h>

TEST(FlxTypeText, TypesOneCharacterPerDelayAndShowsWhatIsTyped) {
    HeadlessGame game(new FlxState());
    auto text = rt::make<FlxTypeText>(0, 0, 200, "", 16);
    // The é takes two bytes in UTF-8, so the line has five letters but six bytes; typing byte by
    // byte would show half a letter at the second step.
    text->resetText("héllo");
    EXPECT_EQ(text->get_text(), "");
    int completed = 0;
    text->start(rt::Value(0.1), true, false, rt::Value(),
                rt::Value(rt::makeFunction("done", [&](const rt::Args&) {
                    ++completed;
                    return rt::Value();
                })));
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        text->update(0.1);
        seen.push_back(text->get_text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"h", "hé", "hél", "héll", "héllo"})) << "a letter is never cut";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(text->get_typing());

    text->resetText("next");
    EXPECT_EQ(text->get_text(), "") << "resetText clears what was typed";
    text->start(rt::Value(0.0), true, false, rt::Value(), rt::Value());
    EXPECT_EQ(text->get_text(), "next") << "no delay: the whole line at once";
    // The second start() passed a null callback, yet the count rises: the callback from the first
    // start() stays in place.
    EXPECT_EQ(completed, 2);
    text->resetText("nan");
    // Comparisons with NaN are false, so waiting for such a delay to pass could go on forever. It
    // must act like no delay.
    text->start(rt::Value(std::nan("")), true, false, rt::Value(), rt::Value());
    EXPECT_EQ(text->get_text(), "nan");
}

TEST(FlxTypeText, PlaysATypingSoundPerCharacter) {
    HeadlessGame game(new FlxState());
    auto text = rt::make<FlxTypeText>();
    Main::recordCwd();
    auto sound = rt::make<FlxSound>();
    sound->loadEmbedded(rt::Value(OptionalContent::sound("assets/sounds/GF_1.ogg")), false, false,
                        rt::Value());
    text->sounds->push(rt::Value(sound));
    text->resetText("abc");
    text->start(rt::Value(0.05), false, false, rt::Value(), rt::Value());
    EXPECT_FALSE(sound->get_playing());
    // 0.12 seconds hold two delays of 0.05; the 0.02 left over is not enough for the "c".
    text->update(0.12);
    EXPECT_EQ(text->get_text(), "ab") << "a long frame types every letter that is due";
    EXPECT_TRUE(sound->get_playing()) << "the typing sound restarts with each letter";
    text->skip();
    EXPECT_EQ(text->get_text(), "abc");
    EXPECT_FALSE(text->get_typing());
}
