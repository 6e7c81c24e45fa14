/*
 * Checks the path of a chart from its JSON file to the record the game plays. Song::loadFromJson
 * finds the file by chart and folder name, merges it with the folder's metadata file if there is
 * one, fills missing fields and gives broken values a replacement or drops them, with a line on
 * stdout. A file that cannot be used at all throws an rt::Error that names it. ChartCheck::clean
 * is also called directly to test the limit on size. The expected values depend on chart files
 * under assets/data, so changes there can break these tests.
 */
#include "source/rules/Song.h"
#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Record.h"
#include "source/core/OptionsHandler.h"
#include "source/rules/ChartCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Expected = std::map<std::string, rt::Value>;

rt::Record& recordOf(const rt::Value& v) {
    EXPECT_NE(v.asRecord(), nullptr);
    return *v.asRecord();
}

// Compares only the listed keys, so other fields of the chart go unnoticed. The kind has to match
// as well as the value.
void expectFields(const rt::Value& chart, const Expected& expected, const std::string& label) {
    for (const auto& [key, value] : expected) {
        rt::Value got = recordOf(chart).get(key);
        EXPECT_TRUE(got.equals(value) && got.kind() == value.kind())
            << label << ": " << key << " is " << got.toString() << ", expected " << value.toString();
    }
}

// Turns the outcome into text, so a load that unexpectedly succeeds shows up as "no error" in the
// comparison. Only rt::Error is caught; another exception would fail the test by itself.
std::string errorOf(const std::string& chart, const std::string& folder) {
    try {
        Song::loadFromJson(chart, folder);
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(SongLoader, FillsWhatTheFileLeavesOut) {
    // The values a chart ends up with when nothing calls for another. Each case below lists only
    // its departures from these.
    const Expected plain = {{"stage", "stage"},
                            {"isHey", false},
                            {"isCheer", false},
                            {"preferredNoteAmount", 4},
                            {"mania", 0},
                            {"gf", "gf"},
                            {"isMoody", false},
                            {"isSpooky", false},
                            {"forceJudgements", false},
                            {"cutsceneType", "none"},
                            {"convertMineToNuke", false},
                            {"uiType", "normal"}};
    struct Case {
        const char* chart;
        const char* folder;
        Expected differences;
    };
    // The stage can decide other fields: "limo" gives the gf "gf-car" in the merge test further
    // down, while "Limo" here leaves the plain "gf".
    const Case cases[] = {
        {"tutorial", "", {{"isCheer", true}, {"song", "Tutorial"}}},
        {"bopeebo", "bopeebo", {{"isHey", true}}},
        {"thorns",
         "thorns",
         {{"stage", "schoolEvil"}, {"gf", "gf-pixel"}, {"cutsceneType", "spirit"}, {"uiType", "pixel"}}},
        {"stress", "stress", {{"stage", "tank"}, {"gf", "pico-speaker"}}},
        {"ugh", "ugh", {{"stage", "tank"}, {"gf", "gf-tankmen"}}},
        {"winter-horrorland",
         "winter-horrorland",
         {{"stage", "mallEvil"}, {"gf", "gf-christmas"}, {"isSpooky", true}, {"cutsceneType", "monster"}}},
        {"roses",
         "roses",
         {{"stage", "school"},
          {"gf", "gf-pixel"},
          {"isMoody", true},
          {"cutsceneType", "angry-senpai"},
          {"uiType", "pixel"}}},
        {"expurgation", "expurgation", {{"convertMineToNuke", true}}},
        // Present values stay, even false; the stage is matched as written, so "Limo" gets "gf".
        {"kept",
         "kept",
         {{"isHey", false},
          {"stage", "Limo"},
          {"mania", 2},
          {"preferredNoteAmount", 9},
          {"player1", "bf-pixel"}}},
        // A key holding null is filled like a missing one.
        {"nulls",
         "nulls",
         {{"stage", "school"},
          {"gf", "gf-pixel"},
          {"isMoody", true},
          {"cutsceneType", "angry-senpai"},
          {"uiType", "pixel"},
          {"preferredNoteAmount", 6},
          {"mania", 1}}},
        // Bytes after the last "}" are dropped before parsing.
        {"stray", "stray", {{"song", "stray"}}},
    };
    for (const Case& c : cases) {
        rt::Value chart = Song::loadFromJson(c.chart, c.folder);
        // A fresh copy for each case, so the differences of one chart do not carry over to the
        // next.
        Expected expected = plain;
        for (const auto& [key, value] : c.differences)
            expected[key] = value;
        expectFields(chart, expected, c.chart);
    }
}

TEST(SongLoader, UnknownKeysSurvive) {
    rt::Value chart = Song::loadFromJson("kept", "kept");
    EXPECT_EQ(chart.get("extraKey").toString(), "{a: [1,2.5,x]}");
    EXPECT_EQ(recordOf(chart).keys().front(), "song") << "file keys keep their order, filled keys follow";
}

TEST(SongLoader, MetadataFileGivesPresentationAndDifficultyFileTheTiming) {
    // Two files take part. The metadata file merge.json has a bpm of 90 and no notes, as the next
    // test shows, and merge-hard.json brings the bpm of 150 and the one section counted below. The
    // stage and the look come from the metadata file.
    rt::Value chart = Song::loadFromJson("merge-hard", "merge");
    expectFields(chart,
                 {{"song", "merge"},
                  {"stage", "limo"},
                  {"gf", "gf-car"},
                  {"uiType", "pixel"},
                  {"bpm", 150},
                  // Left out of the difficulty file, so the metadata file's values stay.
                  {"speed", 1.5},
                  {"needsVoices", false}},
                 "merge-hard");
    rt::Array* notes = chart.get("notes").asArray();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->size(), 1u);
}

TEST(SongLoader, ChartNamedAfterItsFolderReadsOnlyThatFile) {
    // When chart and folder have the same name there is nothing to merge, so the bpm of 90 and the
    // empty notes of that file come through unchanged.
    rt::Value chart = Song::loadFromJson("merge", "merge");
    expectFields(chart, {{"bpm", 90}, {"stage", "limo"}}, "merge");
    EXPECT_EQ(chart.get("notes").asArray()->size(), 0u);
    // Without a metadata file the difficulty file is read alone; names are lower-cased for the path.
    expectFields(Song::loadFromJson("Solo-Easy", "Solo"), {{"speed", 2.5}, {"song", "solo"}}, "solo-easy");
}

TEST(SongLoader, FailuresNameTheFile) {
    struct Case {
        const char* chart;
        const char* folder;
        const char* error;
    };
    // The messages are compared in full, path included, because they are what tells a chart author
    // which file to mend. A syntax error also gives line and column. A folder that leads out of
    // the assets is refused with a message that does not repeat the path.
    const Case cases[] = {
        {"none", "none", "File assets/data/none/none.json doesn't exist or cannot be read."},
        {"nobrace", "broken", "assets/data/broken/nobrace.json is not a chart: it has no closing \"}\"."},
        {"nosong", "broken", "assets/data/broken/nosong.json is not a chart: it has no \"song\" record."},
        {"notrecord", "broken",
         "assets/data/broken/notrecord.json is not a chart: it has no \"song\" record."},
        {"bad-hard", "bad", "assets/data/bad/bad-hard.json is not a chart: it has no \"song\" record."},
        {"syntax", "broken",
         "assets/data/broken/syntax.json on line 2: Expected ']' but got '}' instead. (column 28)"},
        {"escape", "../../..", "Tried to access a file that is out of scope."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.chart, c.folder), c.error) << c.chart;
}

TEST(SongLoader, StressTankmenReplacesThePixelPlayer) {
    // The option is read while a chart is loaded, so it has to be in place before the call.
    OptionsHandler::lastOptions = rt::Record::of({{"stressTankmen", true}});
    OptionsHandler::needToRefresh = false;
    EXPECT_EQ(Song::loadFromJson("kept", "kept").get("player1").asString(), "morv-pixel");
    EXPECT_TRUE(Song::loadFromJson("tutorial", "").get("player1").isNull()) << "only bf-pixel is replaced";
    // There is no fixture here to put the options back. Left in place, they would change player1
    // in charts loaded by later tests.
    OptionsHandler::lastOptions = rt::make<rt::Record>();
}

TEST(SongLoader, ParseJSONshitGivesTheSongMemberAsIs) {
    // Parsing alone unwraps the "song" member and fills nothing in, hence no stage. The defaults
    // are added by loadFromJson.
    rt::Value song = Song::parseJSONshit(R"({"song": {"song": "x", "bpm": 120.5}})");
    EXPECT_EQ(song.get("bpm").asFloat(), 120.5);
    EXPECT_FALSE(recordOf(song).has("stage"));
}

TEST(SongLoader, ClassesBuildByName) {
    const rt::ClassInfo* songClass = rt::Registry::findClass("Song");
    ASSERT_NE(songClass, nullptr);
    // The arguments are the song name, the notes and the bpm; player1 and speed come from the
    // class's own defaults.
    rt::Ref<rt::Object> song = songClass->createInstance({"test", rt::Value(rt::make<rt::Array>()), 150});
    EXPECT_EQ(song->getField("bpm").asInt(), 150);
    EXPECT_EQ(song->getField("player1").asString(), "bf");
    EXPECT_EQ(song->getField("speed").asFloat(), 1.0);
    rt::Ref<rt::Object> section = rt::Registry::findClass("Section")->createInstance({});
    EXPECT_EQ(section->getField("lengthInSteps").asInt(), 16);
    EXPECT_TRUE(section->getField("mustHitSection").asBool());
    // Called by name with the folder left out, which still finds the tutorial chart that the first
    // test loads with an empty folder.
    rt::Value loaded =
        rt::Registry::classValue(*songClass).asObject()->callMethod("loadFromJson", {"tutorial"});
    EXPECT_EQ(loaded.get("song").asString(), "Tutorial");
}

TEST(SongLoader, IllTypedPartsAreNamedAndSkipped) {
    // The file name starts each logged line, so it is kept apart from the description of the part.
    const std::string file = "assets/data/illtyped/illtyped.json: ";
    testing::internal::CaptureStdout();
    rt::Value chart = Song::loadFromJson("illtyped", "illtyped");
    std::string log = testing::internal::GetCapturedStdout();
    // Section and note numbers are positions in the file, counted from 0 before anything is
    // removed. A second bad note is therefore reported as note 4, although note 3 has already been
    // dropped.
    for (const char* part : {"section 0, note 3: expected an array of a time and a lane from 0",
                             "section 0, note 4: expected an array of a time and a lane from 0",
                             "section 1: not a record", "section 2: sectionNotes is not a list",
                             "section 3, note 0: expected an array of a time and a lane from 0",
                             "section 4: bpm is not a finite number"})
        EXPECT_NE(log.find(file + part + "; skipped\n"), std::string::npos) << part << "\n" << log;
    size_t lines = 0;
    // Counts the skipped parts, so an extra or repeated report fails even if the six expected
    // lines are there. Searching from at + 1 moves past the match just found. The line about the
    // chart's own bpm ends in "100 used" and is not counted.
    for (size_t at = log.find("; skipped"); at != std::string::npos; at = log.find("; skipped", at + 1))
        ++lines;
    EXPECT_EQ(lines, 6u) << "one line per part\n" << log;
    EXPECT_NE(log.find(file + "bpm is not a finite number; 100 used\n"), std::string::npos) << log;

    EXPECT_EQ(recordOf(chart).get("bpm"), rt::Value(100)) << "the clock needs a tempo";
    rt::Array* sections = chart.get("notes").asArray();
    ASSERT_NE(sections, nullptr);
    // The file has five sections, and only section 1, which is not a record, is removed. What the
    // log calls sections 2, 3 and 4 are therefore at indexes 1, 2 and 3 below.
    ASSERT_EQ(sections->size(), 4u);
    // Short note arrays stay: their absent elements read as 0.
    EXPECT_EQ(sections->at(0).get("sectionNotes").toString(), "[[0,1],[100],[],[300,2,0,true]]");
    EXPECT_EQ(sections->at(0).get("bpm"), rt::Value(120));
    // A sectionNotes that is not a list is removed as a key, whereas a list whose only note was
    // bad stays as an empty list.
    EXPECT_FALSE(recordOf(sections->at(1)).has("sectionNotes"));
    EXPECT_EQ(sections->at(2).get("sectionNotes").toString(), "[]");
    // The section itself survives a bad tempo. Its bpm goes and changeBPM becomes false, so
    // nothing later looks for a tempo that is not there.
    EXPECT_FALSE(recordOf(sections->at(3)).has("bpm"));
    EXPECT_EQ(sections->at(3).get("changeBPM"), rt::Value(false)) << "the change to a bad tempo is dropped";

    testing::internal::CaptureStdout();
    // Here the notes as a whole have the wrong type. They are replaced by an empty list rather
    // than removed, so code that walks the sections still finds a list.
    rt::Value notList = Song::loadFromJson("notlist", "notlist");
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("assets/data/notlist/notlist.json: notes is not a list; skipped"), std::string::npos)
        << log;
    EXPECT_EQ(notList.get("notes").toString(), "[]") << "it plays as an empty chart";
}

// Each file under invalid/ breaks one value; the line names the file and the part, and the
// value read afterwards is the default, the value kept, or the entry gone.
TEST(SongLoader, MeaninglessValuesAreLoggedAndGiveWayToTheDefault) {
    // The breakage only labels a failure. The value in after is text, because it is compared with
    // toString and the cases mix numbers, booleans and lists.
    struct Case {
        const char* chart;
        const char* breakage;
        const char* line;
        const char* key; // of the chart, or of its first section with "section."
        const char* after;
    } cases[] = {
        {"tempo-zero", "a tempo of 0", "bpm 0 is not above 0; 100 used", "bpm", "100"},
        {"tempo-negative", "a tempo below 0", "bpm -120 is not above 0; 100 used", "bpm", "100"},
        {"tempo-huge", "a tempo above 10,000", "bpm 50000 is above 10000; kept", "bpm", "50000"},
        {"speed-zero", "a scroll speed of 0", "speed 0 is not a scroll speed above 0; 1 used", "speed", "1"},
        {"speed-negative", "a scroll speed below 0", "speed -2 is not a scroll speed above 0; 1 used",
         "speed", "1"},
        {"speed-text", "a scroll speed of text", "speed \"fast\" is not a scroll speed above 0; 1 used",
         "speed", "1"},
        {"speed-nan", "a scroll speed of NaN", "speed \"NaN\" is not a scroll speed above 0; 1 used", "speed",
         "1"},
        {"length-zero", "a section of 0 steps",
         "section 0: lengthInSteps 0 is not a length in steps; 16 used", "section.lengthInSteps", "16"},
        {"length-negative", "a section of -4 steps",
         "section 0: lengthInSteps -4 is not a length in steps; 16 used", "section.lengthInSteps", "16"},
        {"length-huge", "a section of 4,096 steps", "section 0: lengthInSteps 4096 is above 1024; kept",
         "section.lengthInSteps", "4096"},
        {"section-tempo-zero", "a section's tempo change to 0", "section 0: bpm 0 is not above 0; skipped",
         "section.changeBPM", "false"},
        {"data-negative", "a note in lane -1",
         "section 0, note 1: expected an array of a time and a lane from 0; skipped", "section.sectionNotes",
         "[[0,1]]"},
        {"data-fraction", "a note in lane 1.5",
         "section 0, note 1: expected an array of a time and a lane from 0; skipped", "section.sectionNotes",
         "[[0,1]]"},
        {"no-notes", "no notes at all", "no notes; an empty chart", "notes", "[]"},
        {"lanes-huge", "a billion lanes",
         "preferredNoteAmount 1000000000 is not a lane count from 1 to 18; filled from mania",
         "preferredNoteAmount", "4"},
        {"lanes-zero", "no lanes",
         "preferredNoteAmount 0 is not a lane count from 1 to 18; filled from mania", "preferredNoteAmount",
         "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breakage);
        testing::internal::CaptureStdout();
        rt::Value chart = Song::loadFromJson(c.chart, "invalid");
        std::string log = testing::internal::GetCapturedStdout();
        // The expected text runs to the line break, so the ending that says what was done, such as
        // "100 used", "kept" or "skipped", has to match too. Values that are merely very large, a
        // bpm of 50000 or 4096 steps, are reported but stay as they are.
        std::string expected = "assets/data/invalid/" + std::string(c.chart) + ".json: " + c.line + "\n";
        EXPECT_NE(log.find(expected), std::string::npos) << log;
        std::string key = c.key;
        // "section." has 8 characters, so "section.changeBPM" looks up "changeBPM" in the first
        // section.
        rt::Value after = key.starts_with("section.") ? chart.get("notes").asArray()->at(0).get(key.substr(8))
                                                      : chart.get(key);
        EXPECT_EQ(after.toString(), c.after);
    }
}

TEST(SongLoader, AChartOfMoreThan200000EntriesIsRefused) {
    auto notes = rt::make<rt::Array>();
    // Sections count towards the limit along with notes: 199,999 notes and their one section make
    // exactly 200,000, which is still accepted.
    for (int i = 0; i < 199999; ++i)
        notes->push(rt::Value(rt::Array::of({i, 1})));
    auto sections = rt::Array::of({rt::Value(rt::Record::of({{"sectionNotes", rt::Value(notes)}}))});
    auto chart = rt::Record::of({{"notes", rt::Value(sections)}});
    EXPECT_NO_THROW(ChartCheck::clean(*chart, "full.json")) << "200,000 entries";
    // The section holds a reference to this same array, so one more note here brings the finished
    // chart to 200,001.
    notes->push(rt::Value(rt::Array::of({0, 2})));
    try {
        ChartCheck::clean(*chart, "full.json");
        // Reached only if clean did not throw; without it the test would pass when the limit is
        // not enforced.
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(),
                     "full.json: 200001 sections and notes, more than 200000; the chart is not loaded");
    }
}
