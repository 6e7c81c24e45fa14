#include "source/rules/Song.h"
#include "runtime/Error.h"
#include "runtime/Record.h"
#include "source/core/OptionsHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Expected = std::map<std::string, rt::Value>;

rt::Record& recordOf(const rt::Value& v) {
    EXPECT_NE(v.asRecord(), nullptr);
    return *v.asRecord();
}

void expectFields(const rt::Value& chart, const Expected& expected, const std::string& label) {
    for (const auto& [key, value] : expected) {
        rt::Value got = recordOf(chart).get(key);
        EXPECT_TRUE(got.equals(value) && got.kind() == value.kind())
            << label << ": " << key << " is " << got.toString() << ", expected " << value.toString();
    }
}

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
    const Case cases[] = {
        {"none", "none", "File assets/data/none/none.json doesn't exist or cannot be read."},
        {"nobrace", "broken", "assets/data/broken/nobrace.json is not a chart: it has no closing \"}\"."},
        {"nosong", "broken", "assets/data/broken/nosong.json is not a chart: it has no \"song\" record."},
        {"notrecord", "broken",
         "assets/data/broken/notrecord.json is not a chart: it has no \"song\" record."},
        {"bad-hard", "bad", "assets/data/bad/bad-hard.json is not a chart: it has no \"song\" record."},
        {"syntax", "broken", "assets/data/broken/syntax.json on line 2: Expected ']' but got '}' instead."},
        {"escape", "../../..", "Tried to access a file that is out of scope."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.chart, c.folder), c.error) << c.chart;
}

TEST(SongLoader, StressTankmenReplacesThePixelPlayer) {
    OptionsHandler::lastOptions = rt::Record::of({{"stressTankmen", true}});
    OptionsHandler::needToRefresh = false;
    EXPECT_EQ(Song::loadFromJson("kept", "kept").get("player1").asString(), "morv-pixel");
    EXPECT_TRUE(Song::loadFromJson("tutorial", "").get("player1").isNull()) << "only bf-pixel is replaced";
    OptionsHandler::lastOptions = rt::make<rt::Record>();
}

TEST(SongLoader, ParseJSONshitGivesTheSongMemberAsIs) {
    rt::Value song = Song::parseJSONshit(R"({"song": {"song": "x", "bpm": 120.5}})");
    EXPECT_EQ(song.get("bpm").asFloat(), 120.5);
    EXPECT_FALSE(recordOf(song).has("stage"));
}

TEST(SongLoader, ClassesBuildByName) {
    const rt::ClassInfo* songClass = rt::Registry::findClass("Song");
    ASSERT_NE(songClass, nullptr);
    rt::Ref<rt::Object> song = songClass->createInstance({"test", rt::Value(rt::make<rt::Array>()), 150});
    EXPECT_EQ(song->getField("bpm").asInt(), 150);
    EXPECT_EQ(song->getField("player1").asString(), "bf");
    EXPECT_EQ(song->getField("speed").asFloat(), 1.0);
    rt::Ref<rt::Object> section = rt::Registry::findClass("Section")->createInstance({});
    EXPECT_EQ(section->getField("lengthInSteps").asInt(), 16);
    EXPECT_TRUE(section->getField("mustHitSection").asBool());
    rt::Value loaded =
        rt::Registry::classValue(*songClass).asObject()->callMethod("loadFromJson", {"tutorial"});
    EXPECT_EQ(loaded.get("song").asString(), "Tutorial");
}

TEST(SongLoader, IllTypedPartsAreNamedAndSkipped) {
    const std::string file = "assets/data/illtyped/illtyped.json: ";
    testing::internal::CaptureStdout();
    rt::Value chart = Song::loadFromJson("illtyped", "illtyped");
    std::string log = testing::internal::GetCapturedStdout();
    for (const char* part :
         {"bpm is not a finite number", "section 0, note 3: expected an array of numbers",
          "section 0, note 4: expected an array of numbers", "section 1: not a record",
          "section 2: sectionNotes is not a list", "section 3, note 0: expected an array of numbers",
          "section 4: bpm is not a finite number"})
        EXPECT_NE(log.find(file + part + "; skipped\n"), std::string::npos) << part << "\n" << log;
    size_t lines = 0;
    for (size_t at = log.find("; skipped"); at != std::string::npos; at = log.find("; skipped", at + 1))
        ++lines;
    EXPECT_EQ(lines, 7u) << "one line per part\n" << log;

    EXPECT_FALSE(recordOf(chart).has("bpm"));
    rt::Array* sections = chart.get("notes").asArray();
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->size(), 4u);
    // Short note arrays stay: their absent elements read as 0.
    EXPECT_EQ(sections->at(0).get("sectionNotes").toString(), "[[0,1],[100],[],[300,2,0,true]]");
    EXPECT_EQ(sections->at(0).get("bpm"), rt::Value(120));
    EXPECT_FALSE(recordOf(sections->at(1)).has("sectionNotes"));
    EXPECT_EQ(sections->at(2).get("sectionNotes").toString(), "[]");
    EXPECT_FALSE(recordOf(sections->at(3)).has("bpm"));
    EXPECT_EQ(sections->at(3).get("changeBPM"), rt::Value(false)) << "the change to a bad tempo is dropped";

    testing::internal::CaptureStdout();
    rt::Value notList = Song::loadFromJson("notlist", "notlist");
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("assets/data/notlist/notlist.json: notes is not a list; skipped"), std::string::npos)
        << log;
    EXPECT_FALSE(recordOf(notList).has("notes"));
}
