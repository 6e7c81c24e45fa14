/*
 * Checks the title screen's intro timing, the splitting of its intro text and the reading of its
 * skin settings, without running the title screen. The timing rule keeps no state of its own:
 * playIntro carries the last line shown and its beat from one call to the next, as the caller
 * must. The skin tests compare a full settings record with one that has little more than a name,
 * to pin what each absent key falls back to.
 */
#include "runtime/Json.h"
#include "source/menus/TitleIntroScript.h"
#include "source/menus/TitleSkin.h"
#include "source/menus/TitleState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Step = TitleIntroScript::Step;

// Beats 1 to 20 as the title state plays them: the steps that do something, by beat.
std::vector<std::pair<int32_t, Step>> playIntro(int32_t lines) {
    // Beats whose step is Nothing are left out, so a gap in the beat numbers of an expected list
    // is itself part of the check.
    std::vector<std::pair<int32_t, Step>> done;
    // The index of the entry line last shown, -1 before the first, and the beat it came on.
    int32_t shown = -1, endBeat = 0;
    for (int32_t beat = 1; beat <= 20; ++beat) {
        // The rule gets the state as it stood before this beat; the updates below take effect from
        // the next beat on.
        Step step = TitleIntroScript::at(beat, shown, lines, endBeat).step;
        if (step == Step::FirstLine) shown = 0;
        if (step == Step::NextLine) ++shown;
        if (step == Step::FirstLine || step == Step::NextLine) endBeat = beat;
        if (step != Step::Nothing) done.push_back({beat, step});
    }
    return done;
}

// Everything after the entry is counted from its last line. With two lines, shown on beats 9 and
// 11, the clear falls on 12, the three names on 13 to 15 and the skip on 16; each further line
// moves all of these by two beats.
TEST(TitleIntroScript, EntryLinesOnOddBeatsThenClearNamesAndSkip) {
    const std::vector<std::pair<int32_t, Step>> opening = {
        {1, Step::Creators},     {3, Step::Present},        {4, Step::Clear},     {5, Step::FunnyCreatures},
        {7, Step::TheseAndLogo}, {8, Step::ClearAndNoLogo}, {9, Step::FirstLine},
    };
    struct Case {
        int32_t lines;
        std::vector<std::pair<int32_t, Step>> rest;
    } cases[] = {
        {1, {{10, Step::Clear}, {11, Step::Name1}, {12, Step::Name2}, {13, Step::Name3}, {14, Step::Skip}}},
        {2,
         {{11, Step::NextLine},
          {12, Step::Clear},
          {13, Step::Name1},
          {14, Step::Name2},
          {15, Step::Name3},
          {16, Step::Skip}}},
        {3,
         {{11, Step::NextLine},
          {13, Step::NextLine},
          {14, Step::Clear},
          {15, Step::Name1},
          {16, Step::Name2},
          {17, Step::Name3},
          {18, Step::Skip}}},
    };
    for (auto& c : cases) {
        auto expected = opening;
        expected.insert(expected.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(playIntro(c.lines), expected) << c.lines << " lines";
    }
}

TEST(TitleIntroScript, EveryBeatAfterTheWholeEntryIsLogged) {
    // A one-line entry shown on beat 9: from beat 10 on, also after the skip.
    for (int32_t beat : {10, 14, 15, 40})
        EXPECT_TRUE(TitleIntroScript::at(beat, 0, 1, 9).entryShown) << beat;
    // Index 0 of two lines, so index 1 is still due on this very beat.
    EXPECT_FALSE(TitleIntroScript::at(11, 0, 2, 9).entryShown); // a line still to come
    // Before any line is shown the index is -1, which must not pass for a finished entry even when
    // the entry has one line.
    EXPECT_FALSE(TitleIntroScript::at(0, -1, 1, 0).entryShown);
    EXPECT_EQ(TitleIntroScript::at(0, -1, 1, 0).step, Step::Nothing);
}

// Line breaks separate entries and double dashes separate the lines of one entry. A closing line
// break therefore opens one more entry holding a single empty line, and an empty text is one such
// entry rather than none.
TEST(TitleState, IntroEntriesSplitAtLineBreaksAndDoubleDashes) {
    using Entries = std::vector<std::vector<std::string>>;
    struct Case {
        const char* text;
        Entries entries;
    } cases[] = {
        {"a--b--c", {{"a", "b", "c"}}},
        {"single", {{"single"}}},
        {"one--two\nthree", {{"one", "two"}, {"three"}}},
        {"first--line\r\nnext", {{"first", "line\r"}, {"next"}}}, // lines are not trimmed
        {"last\n", {{"last"}, {""}}},
        {"", {{""}}},
    };
    for (auto& c : cases)
        EXPECT_EQ(TitleState::introEntries(c.text), c.entries) << c.text;
}

TEST(TitleSkin, MissingKeysTakeTheirPlainEffect) {
    rt::Value full = rt::parseJson(R"({"curName": "logo bumpin", "curFPS": 23.9, "isPixel": true, "curX": -40,
        "shouldScale": true, "curScale": 0.5, "animationType": "bfIdle"})");
    rt::Value bare = rt::parseJson(R"({"curName": "gfDance"})");
    EXPECT_EQ(TitleSkin::prefix(full), "logo bumpin");
    // Fractions are cut off, not rounded: 23.9 gives 23.
    EXPECT_EQ(TitleSkin::frameRate(full), 23);
    EXPECT_EQ(TitleSkin::frameRate(bare), 30);
    EXPECT_FALSE(TitleSkin::smooth(full));
    EXPECT_TRUE(TitleSkin::smooth(bare));
    EXPECT_EQ(TitleSkin::number(full, "curX"), -40);
    EXPECT_EQ(TitleSkin::number(full, "curY"), 0);
    // 601 * 0.5 is 300.5, cut to 300. Without the scaling keys there is no width at all, which
    // differs from a width of 0.
    EXPECT_EQ(TitleSkin::scaledWidth(full, 601), 300);
    EXPECT_EQ(TitleSkin::scaledWidth(bare, 601), std::nullopt);
    EXPECT_EQ(TitleSkin::dance(full), TitleSkin::Dance::BfIdle);
    EXPECT_EQ(TitleSkin::dance(bare), TitleSkin::Dance::None);
    // An unknown animation type counts as no dance, the same as an absent one.
    EXPECT_EQ(TitleSkin::dance(rt::parseJson(R"({"animationType": "spin"})")), TitleSkin::Dance::None);
}

} // namespace
