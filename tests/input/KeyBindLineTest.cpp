/*
 * Checks the text of one key-binding line: codes keep their order and repeats, an unnamed code
 * prints as null, and a line outside 0 to 3 gives a fixed fallback text.
 */
#include "source/input/KeyBindLine.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyBindLine, LabelAndKeyNamesInStoredOrder) {
    struct Case {
        int32_t line;
        std::vector<int32_t> codes;
        const char* text;
    };
    const Case cases[] = {
        {0, {68}, "Left: D"},
        {0, {65, 37}, "Left: A,LEFT"},
        {1, {70, 70}, "Down: F,F"},
        {2, {}, "Up: "},
        {3, {13, 32}, "Right: ENTER,SPACE"},
        {3, {255}, "Right: null"},
        {4, {68}, "how did we get here"},
        {-1, {68}, "how did we get here"},
    };
    for (auto& c : cases)
        EXPECT_EQ(KeyBindLine::text(c.line, c.codes), c.text) << c.line;
}

} // namespace
