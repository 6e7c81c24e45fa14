/*
 * Checks the chart editor's helpers on small charts, without opening the editor. Charts are mostly
 * parsed from JSON and results often compared as JSON text, so the order of the fields and the
 * difference between 1 and 1.0 matter as well as the values.
 */
#include "source/editors/EditorChart.h"

#include "runtime/Array.h"
#include "runtime/Json.h"

#include <gtest/gtest.h>

namespace {

// Returns an owning Ref, so the record outlives the temporary value that the parser gave back.
rt::Ref<rt::Record> chart(const char* json) {
    return rt::Ref<rt::Record>(rt::parseJson(json).asRecord());
}

} // namespace

TEST(EditorChart, DefaultChartAndNewSections) {
    auto song = EditorChart::defaultChart();
    song->get("notes").asArray()->push(rt::Value(EditorChart::newSection(16, song->get("bpm"))));
    EXPECT_EQ(rt::stringifyJson(rt::Value(song), false),
              "{\"song\":\"Test\",\"notes\":[{\"lengthInSteps\":16,\"bpm\":150,\"changeBPM\":false,"
              "\"mustHitSection\":true,\"sectionNotes\":[],\"typeOfSection\":0,\"altAnim\":false,"
              "\"altAnimNum\":0}],\"bpm\":150,\"needsVoices\":true,\"speed\":1.0,\"player1\":\"bf\","
              "\"player2\":\"dad\",\"gf\":\"gf\",\"stage\":\"stage\",\"cutsceneType\":\"none\","
              "\"uiType\":\"normal\",\"isMoody\":false,\"isHey\":false,\"isCheer\":false,"
              "\"isSpooky\":false,\"preferredNoteAmount\":4,\"mania\":0,\"forceJudgements\":false,"
              "\"convertMineToNuke\":false}");
}

// Only the last section decides: an empty one earlier in the chart does not count, as the fourth
// case shows, and a chart without sections needs its first.
TEST(EditorChart, AnEmptySectionIsAddedOnlyWhenTheLastOneIsUsed) {
    struct Case {
        const char* json;
        bool needed;
    } cases[] = {
        {"{\"notes\": []}", true},
        {"{\"notes\": [{\"sectionNotes\": [[0, 1]]}]}", true},
        {"{\"notes\": [{\"sectionNotes\": [[0, 1]]}, {\"sectionNotes\": []}]}", false},
        {"{\"notes\": [{\"sectionNotes\": []}, {\"sectionNotes\": [[0, 1]]}]}", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorChart::needsEmptySection(*chart(c.json)), c.needed) << c.json;
}

TEST(EditorChart, PrepareFillsWhatTheFieldsWouldWriteBackAndKeepsTheRest) {
    // The chart holds a known field with its own value, a fractional bpm and a field the editor
    // does not know. These keep their values and places, and the absent ones are appended after
    // them.
    auto song = chart("{\"song\": \"Mine\", \"player2\": \"pico\", \"bpm\": 95.5, \"extra\": [1, 2.0]}");
    EditorChart::prepare(*song, "autosave");
    EXPECT_EQ(rt::stringifyJson(rt::Value(song), false),
              "{\"song\":\"Mine\",\"player2\":\"pico\",\"bpm\":95.5,\"extra\":[1,2.0],\"notes\":[],"
              "\"player1\":\"bf\",\"gf\":\"gf\",\"stage\":\"stage\",\"cutsceneType\":\"none\","
              "\"uiType\":\"normal\"}");
    // A field of the wrong type is treated like an absent one: the number gives way to an empty
    // array, so later code can rely on notes being a list.
    auto broken = chart("{\"notes\": 5}");
    EditorChart::prepare(*broken, "autosave");
    EXPECT_EQ(broken->get("notes").asArray()->size(), 0u);
}

TEST(EditorChart, OpeningSectionStaysInTheChart) {
    auto song = chart("{\"notes\": [{}, {}, {}]}");
    // Three sections have the indices 0 to 2, so 7 is brought down to 2 and -4 up to 0.
    EXPECT_EQ(EditorChart::openingSection(7, *song), 2);
    EXPECT_EQ(EditorChart::openingSection(1, *song), 1);
    EXPECT_EQ(EditorChart::openingSection(-4, *song), 0);
}

// The result is an int only if the old value was an int or null and the new number is whole and
// fits 32 bits. An old 150.0 keeps 151 a float, and 3e9 is past 2147483647, so it becomes a float
// even over an int.
TEST(EditorChart, NumbersKeepTheirKind) {
    EXPECT_TRUE(EditorChart::number(rt::Value(150), 151).isInt());
    EXPECT_TRUE(EditorChart::number(rt::Value(150.0), 151).isFloat());
    EXPECT_TRUE(EditorChart::number(rt::Value(150), 151.5).isFloat());
    EXPECT_TRUE(EditorChart::number(rt::Value(), 0).isInt());
    EXPECT_TRUE(EditorChart::number(rt::Value(0), 3e9).isFloat());
}
