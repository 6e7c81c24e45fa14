/*
 * Checks how FlxColor reads text into 32-bit ARGB values and how channels are packed, changed and
 * printed, with alpha in the top byte.
 */
#include "engine/fx/FlxColor.h"

#include <gtest/gtest.h>

namespace {

// Six hex digits get full alpha and eight carry their own. Hex needs a # or 0x prefix. Unreadable
// text gives null, which keeps it apart from transparent, a valid 0.
TEST(Color, FromStringReadsHexAndNames) {
    struct Case {
        const char* text;
        bool valid;
        uint32_t argb;
    } cases[] = {
        {"#FF8800", true, 0xFFFF8800},
        {"0x80FF8800", true, 0x80FF8800},
        {"  #00ff00 ", true, 0xFF00FF00},
        {"0X123456", true, 0xFF123456},
        {"red", true, 0xFFFF0000},
        {"Magenta", true, 0xFFFF00FF},
        {"transparent", true, 0},
        {"#FFF", false, 0},
        {"#GG0000", false, 0},
        {"0x1234567", false, 0},
        {"", false, 0},
        {"chartreuse-ish", false, 0},
        {"FF0000", false, 0},
    };
    for (auto& c : cases) {
        rt::Value v = FlxColor::fromString(c.text);
        ASSERT_EQ(!v.isNull(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(uint32_t(v.asInt()), c.argb) << c.text;
        }
    }
}

TEST(Color, ChannelsRoundTrip) {
    // 300 clamps to 255 (FF) and -5 to 0; with 128 as 80 and alpha 64 as 40, this packs to
    // 40FF8000.
    int32_t c = FlxColor::fromRGB(300, 128, -5, 64); // clamped
    EXPECT_EQ(uint32_t(c), 0x40FF8000u);
    EXPECT_EQ(FlxColor::getRed(c), 255);
    EXPECT_EQ(FlxColor::getGreen(c), 128);
    EXPECT_EQ(FlxColor::getBlue(c), 0);
    EXPECT_EQ(FlxColor::getAlpha(c), 64);
    EXPECT_EQ(uint32_t(FlxColor::setBlue(c, 0x11)), 0x40FF8011u);
    EXPECT_EQ(uint32_t(FlxColor::fromHSB(120, 1, 1, 1)), 0xFF00FF00u);
    EXPECT_EQ(FlxColor::toHexString(c, true, true), "0x40FF8000");
    EXPECT_EQ(FlxColor::toWebString(c), "#FF8000");
}

} // namespace
