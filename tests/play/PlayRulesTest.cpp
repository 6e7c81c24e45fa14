/*
 * Tests the decisions of play set-up that need no running game: names and texts, lane counts, note
 * speeds, dialogue files, sing poses, icon cells and UI pack entries. Nearly every test is a table
 * of inputs and expected results, and the rows at a boundary or with two conditions at once fix
 * which rule wins. File and animation lookups are passed in as predicates over small sets, so no
 * assets are read. The UI pack test is the exception that writes a shared static, and it clears it
 * at the end.
 */
#include "runtime/Record.h"
#include "source/play/IconFrames.h"
#include "source/play/SetupRules.h"
#include "source/play/SingChoice.h"
#include "source/play/UiPack.h"

#include <gtest/gtest.h>

#include <set>

// Lower case alone is not the rule: "Sky Line Two" gets hyphens for its spaces, while "Dad Battle"
// loses its space and "philly nice" is shortened to its first word.
TEST(SetupRules, SongIds) {
    struct Case {
        const char* song;
        const char* id;
    } cases[] = {{"Dad Battle", "dadbattle"},
                 {"philly nice", "philly"},
                 {"Tutorial", "tutorial"},
                 {"Sky Line Two", "sky-line-two"}};
    for (const Case& c : cases)
        EXPECT_EQ(SetupRules::songId(c.song), c.id) << c.song;
}

TEST(SetupRules, PresenceTexts) {
    EXPECT_EQ(SetupRules::iconRpc("mom-car"), "mom");
    EXPECT_EQ(SetupRules::iconRpc("monster-christmas"), "monster");
    EXPECT_EQ(SetupRules::iconRpc("senpai-angry"), "senpai");
    EXPECT_EQ(SetupRules::iconRpc("dad"), "dad");
    EXPECT_EQ(SetupRules::detailsText(false, 3), "Freeplay");
    EXPECT_EQ(SetupRules::detailsText(true, 3), "Story Mode: Week 3");
    // The state text opens with a line break. Accuracy is rounded to two decimals, so 87.456 shows
    // as 87.46, and a zero shows without decimals.
    EXPECT_EQ(SetupRules::presenceState(0, 0, 0), "\nAcc: 0% | Score: 0 | Fucked: 0");
    EXPECT_EQ(SetupRules::presenceState(87.456, 1200, 3), "\nAcc: 87.46% | Score: 1200 | Fucked: 3");
    EXPECT_EQ(SetupRules::presenceDetails("Playing", "tutorial", "NORMAL", 0),
              "Playing tutorial (NORMAL) N/A");
}

TEST(SetupRules, LaneCountsBelowOneAreFour) {
    struct Case {
        // Takes a script value, not an integer, because null and text such as "six" must also end
        // up as four lanes.
        rt::Value preferred;
        int32_t lanes;
        bool logged;
    } cases[] = {{rt::Value(4), 4, false},   {rt::Value(6), 6, false}, {rt::Value(9), 9, false},
                 {rt::Value(0), 4, true},    {rt::Value(-3), 4, true}, {rt::Value(), 4, true},
                 {rt::Value("six"), 4, true}};
    for (const Case& c : cases) {
        // Output is captured separately for each row, so a message from one value cannot count for
        // the next.
        testing::internal::CaptureStdout();
        EXPECT_EQ(SetupRules::noteAmount(c.preferred), c.lanes) << c.preferred.toString();
        std::string log = testing::internal::GetCapturedStdout();
        // Comparing the two booleans checks both ways: a replaced value must be logged and a valid
        // one must stay silent.
        EXPECT_EQ(log.find("using 4") != std::string::npos, c.logged) << c.preferred.toString();
    }
}

TEST(SetupRules, JudgementPacks) {
    std::vector<std::string> packs = {"none", "normal", "classic"};
    // Index 0 is "none" and hands the choice to the UI pack, here "pixel". An index outside the
    // list gives an empty name, but a forced pack wins even then, as with -1.
    struct Case {
        int32_t preferred;
        bool forced;
        const char* pack;
    } cases[] = {{0, false, "pixel"}, {1, false, "normal"}, {2, false, "classic"}, {2, true, "pixel"},
                 {3, false, ""},      {-1, false, ""},      {-1, true, "pixel"}};
    for (const Case& c : cases)
        EXPECT_EQ(SetupRules::judgementPack(packs, c.preferred, c.forced, "pixel"), c.pack) << c.preferred;
}

TEST(SetupRules, NoteSpeeds) {
    // Fast gives 0.9 whatever else is set here. Slow gives 0.3 by itself, but together with accel
    // the speed is the usual 0.45.
    struct Case {
        bool slow, accel, fast;
        double speed;
    } cases[] = {{false, false, false, 0.45},
                 {true, false, false, 0.3},
                 {true, false, true, 0.9},
                 {true, true, false, 0.45},
                 {false, true, true, 0.9}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SetupRules::noteSpeed(c.slow, c.accel, c.fast), c.speed);
}

// Several moods can hold at once, so the rows fix their rank as well as the limits. The degen
// limits belong to the upper band: 49.9 is still "-uneasy" and 50 is already "-scared".
TEST(SetupRules, MoodSuffixes) {
    using Mood = SetupRules::Mood;
    auto degen = [](double amount) {
        Mood m;
        m.degen = true;
        m.degenAmount = amount;
        return m;
    };
    // The amount of 500 is far beyond the 200 that gives "-depressed", yet the extra flag selects
    // a suffix of its own.
    Mood stress = degen(500);
    stress.stressTankmen = true;
    Mood love = degen(20);
    love.regen = true;
    love.regenAmount = 30;
    // With regen equal to degen (20 and 20) the result is "-uneasy". Regen has to be larger, as 30
    // against 20 in the case above, to give "-love".
    Mood even = degen(20);
    even.regen = true;
    even.regenAmount = 20;
    // Both flags are set to show that practice outranks perfect.
    Mood practice;
    practice.practice = true;
    practice.perfect = true;
    Mood perfect;
    perfect.perfect = true;
    struct Case {
        Mood mood;
        const char* suffix;
    } cases[] = {{stress, "-shit"},          {love, "-love"},
                 {even, "-uneasy"},          {degen(49.9), "-uneasy"},
                 {degen(50), "-scared"},     {degen(100), "-terrified"},
                 {degen(200), "-depressed"}, {practice, "-practice"},
                 {perfect, "-perfect"},      {Mood{}, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(SetupRules::moodSuffix(c.mood), c.suffix);
}

// The order is the player's character folder, the opponent's, then the song's dialog.txt and last
// its dialogue.txt. The first plain file found decides the place, and only then is the mood
// variant beside it preferred.
TEST(SetupRules, DialogueSearchOrder) {
    const std::string bfDialog = "assets/images/custom_chars/bf/tutorialDialog.txt";
    const std::string dadDialog = "assets/images/custom_chars/dad/tutorialDialog.txt";
    const std::string songDialog = "assets/data/tutorial/dialog.txt";
    const std::string songDialogue = "assets/data/tutorial/dialogue.txt";
    struct Case {
        std::set<std::string> files;
        std::optional<std::string> found;
    } cases[] = {
        {{bfDialog, dadDialog, songDialog}, bfDialog},
        {{bfDialog, "assets/images/custom_chars/bf/tutorialDialog-love.txt"},
         "assets/images/custom_chars/bf/tutorialDialog-love.txt"},
        {{dadDialog, songDialog}, dadDialog},
        {{songDialog, "assets/data/tutorial/dialog-love.txt"}, "assets/data/tutorial/dialog-love.txt"},
        // A mood variant counts only beside its plain file.
        {{"assets/data/tutorial/dialog-love.txt", songDialogue}, songDialogue},
        {{"assets/data/tutorial/dialog-love.txt"}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Stands in for the disk: a path exists when the row's set lists it.
        auto exists = [&](const std::string& path) { return c.files.count(path) > 0; };
        EXPECT_EQ(SetupRules::dialogueFile("bf", "dad", "tutorial", "-love", exists), c.found);
    }
}

// A pose falls back to one the character has. For a miss, the miss animation is preferred and the
// plain pose is tinted if there is none. The alternative is then tried on the miss name before the
// plain one: direction 2 with "singUPmiss-alt" takes it, and without it takes "singUP-alt". That
// stays untinted because "singUPmiss" exists, whereas "singDOWN-alt" is tinted as there is no
// "singDOWNmiss". Direction 7 gives an empty name.
TEST(SingChoice, PosesForDirectionsMissesAndAlternatives) {
    struct Case {
        int32_t direction;
        bool miss;
        int32_t alt;
        std::set<std::string> has;
        const char* name;
        bool tinted;
    } cases[] = {
        {0, true, 0, {"singLEFT", "singLEFTmiss"}, "singLEFTmiss", false},
        {0, true, 0, {"singLEFT"}, "singLEFT", true},
        {3, false, 2, {"singRIGHT", "singRIGHT-2alt"}, "singRIGHT-2alt", false},
        {3, false, 2, {"singRIGHT"}, "singRIGHT", false},
        {2, true, 1, {"singUP", "singUPmiss", "singUP-alt"}, "singUP-alt", false},
        {2, true, 1, {"singUP", "singUPmiss", "singUPmiss-alt"}, "singUPmiss-alt", false},
        {1, true, 1, {"singDOWN", "singDOWN-alt"}, "singDOWN-alt", true},
        {7, false, 0, {}, "", false},
    };
    for (const Case& c : cases) {
        auto pick = SingChoice::choose(c.direction, c.miss, c.alt,
                                       [&](const std::string& name) { return c.has.count(name) > 0; });
        EXPECT_EQ(pick.name, c.name);
        EXPECT_EQ(pick.tinted, c.tinted) << c.name;
    }
    EXPECT_EQ(SingChoice::variantSuffix(0), "");
    // Variant 1 carries no number; higher ones put it before "alt", as in "-12alt".
    EXPECT_EQ(SingChoice::variantSuffix(1), "-alt");
    EXPECT_EQ(SingChoice::variantSuffix(12), "-12alt");
}

TEST(IconFrames, ListsInOrderThenCellZero) {
    // Each entry is malformed in its own way except "bf": icons as text, an empty list, and a
    // value that is no record.
    auto characters = rt::Record::of({
        {"bf", rt::Value(rt::Record::of({{"icons", rt::Value(rt::Array::of({0, 1, 2, 3}))}}))},
        {"broken", rt::Value(rt::Record::of({{"icons", rt::Value("0,1")}}))},
        {"empty", rt::Value(rt::Record::of({{"icons", rt::Value(rt::make<rt::Array>())}}))},
        {"word", rt::Value("not an entry")},
    });
    // The second table counts when the first gives no list. "broken" gets its {4, 5} from here,
    // while "bf" keeps its own four cells and ignores the 9.
    auto iconOnly = rt::Record::of({
        {"bf", rt::Value(rt::Record::of({{"frames", rt::Value(rt::Array::of({9}))}}))},
        {"broken", rt::Value(rt::Record::of({{"frames", rt::Value(rt::Array::of({4, 5}))}}))},
        {"mixed", rt::Value(rt::Record::of({{"frames", rt::Value(rt::Array::of({4, rt::Value("x")}))}}))},
    });
    using Cells = std::vector<int32_t>;
    // Where neither table gives a usable list, the result is cell 0 four times. One non-number
    // spoils the whole list, as in "mixed", and ids are case-sensitive, so "BF" is not found.
    struct Case {
        const char* id;
        Cells cells;
    } cases[] = {{"bf", {0, 1, 2, 3}},   {"broken", {4, 5}},      {"empty", {0, 0, 0, 0}},
                 {"word", {0, 0, 0, 0}}, {"mixed", {0, 0, 0, 0}}, {"BF", {0, 0, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(IconFrames::framesFor(*characters, *iconOnly, c.id), c.cells) << c.id;
}

TEST(UiPack, UnknownTypesUseTheDefaultEntryElseTheBuiltInPack) {
    auto pixel = rt::Record::of({{"uses", rt::Value("pixel")}, {"isPixel", rt::Value(true)}});
    auto fallback = rt::Record::of({{"uses", rt::Value("fallback")}});
    UiPack::uiJson =
        rt::Value(rt::Record::of({{"pixel", rt::Value(pixel)}, {"default", rt::Value(fallback)}}));
    EXPECT_TRUE(UiPack::isPixel(UiPack::entryFor(rt::Value("pixel"))));
    // Capture starts after the known type was looked up, so the message found below comes from the
    // unknown "nope".
    testing::internal::CaptureStdout();
    EXPECT_EQ(UiPack::uses(UiPack::entryFor(rt::Value("nope"))), "fallback");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no UI pack \"nope\""), std::string::npos);
    // Three tables with no default to use: one that lacks the entry, a null, and a number. Each
    // must give the built-in pack and not fail.
    for (rt::Value table :
         {rt::Value(rt::Record::of({{"pixel", rt::Value(pixel)}})), rt::Value(), rt::Value(3)}) {
        UiPack::uiJson = table;
        rt::Value entry = UiPack::entryFor(rt::Value());
        EXPECT_EQ(UiPack::uses(entry), "normal");
        EXPECT_FALSE(UiPack::isPixel(entry));
        EXPECT_FALSE(UiPack::builtInJudgement(entry));
    }
    // uiJson is static and would otherwise carry the last table, the number 3, into later tests.
    UiPack::uiJson = rt::Value();
}
