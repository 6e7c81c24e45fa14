/*
 * Checks how the story weeks and the freeplay list are read from their JSON files, normalised and
 * written back, and how a batch of file changes is undone. The first tests work on parsed text
 * alone and cover the two layouts, parallel lists in version 1 and one record per week in version
 * 2. The rest use ListFiles, whose scratch folder stands in for the game's folder, so what one
 * step writes is what the next one reads.
 */
#include "source/progress/WeekList.h"
#include "runtime/Array.h"
#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/menus/FileBatch.h"
#include "source/progress/FreeplayList.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

rt::Value parse(const std::string& text) {
    return CoolUtil::parseJson(text);
}

// An absent or null version means 1, numbers lose their fraction (2.9 is 2) and booleans count as
// 1 or 0. A text such as "2" is not converted and gives 0. A version other than 1 and 2 has no
// weeks, whatever lists the root holds.
TEST(WeekListVersion, ReadAsAnInteger) {
    struct Case {
        const char* root;
        int32_t version;
        int32_t weeks;
    } cases[] = {
        {R"({"songs": [["a", "x"]]})", 1, 1},
        {R"({"version": null, "songs": [["a"]]})", 1, 1},
        {R"({"version": 1.5, "songs": [["a"]]})", 1, 1},
        {R"({"version": true, "songs": [["a"]]})", 1, 1},
        {R"({"version": 2.9, "weeks": [{}, {}]})", 2, 2},
        {R"({"version": false, "songs": [["a"]]})", 0, 0},
        {R"({"version": "2", "weeks": [{}]})", 0, 0},
        {R"({"version": 3, "weeks": [{}]})", 3, 0},
        {R"({"version": 2})", 2, 0},
    };
    for (const auto& c : cases) {
        rt::Value root = parse(c.root);
        EXPECT_EQ(WeekList::version(root), c.version) << c.root;
        EXPECT_EQ(WeekList::count(root), c.weeks) << c.root;
    }
    EXPECT_EQ(WeekList::count(rt::Value()), 0) << "no list at all has no weeks";
}

// In this layout the first entry of each song list names the title art. Where "WEEK1 select" comes
// up again it is not taken for a song, so four entries yield two songs, each with a head of its
// own.
TEST(WeekListWeeks, ParallelLayoutTakesTheHeadAsTheArtPrefix) {
    rt::Value root = parse(R"({"songs": [["WEEK1 select", "bopeebo", "WEEK1 select", "fresh"], ["w2"]],
        "weekNames": ["Daddy"], "characters": [["mom", "bf"]]})");
    auto weeks = WeekList::weeks(root);
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].animation, "WEEK1 select");
    EXPECT_EQ(weeks[0].songs, (Texts{"bopeebo", "fresh"}));
    EXPECT_EQ(weeks[0].heads, (Texts{"WEEK1 select", "WEEK1 select"}));
    EXPECT_EQ(weeks[0].title, "Daddy");
    // A short character list and lists shorter than `songs` take the defaults.
    EXPECT_EQ(weeks[0].characters, (std::array<std::string, 3>{"mom", "bf", "gf"}));
    EXPECT_EQ(weeks[1].title, "");
    // The second week's list holds nothing but its head, which leaves a week without songs and not
    // an error.
    EXPECT_EQ(weeks[1].songs, Texts{});
    EXPECT_EQ(weeks[1].characters, (std::array<std::string, 3>{"dad", "bf", "gf"}));
    EXPECT_EQ(weeks[1].color, WeekList::defaultColor);
    EXPECT_EQ(weeks[1].position, 1);
}

// The three weeks are one with almost everything absent, one with values of other types that get
// converted, and one with neither songs nor a usable color.
TEST(WeekListWeeks, RecordLayoutDefaultsAndConversions) {
    rt::Value root = parse(R"({"version": 2, "weeks": [
        {"songs": ["tutorial"]},
        {"songs": ["a", ":flushed:", "b"], "name": 7, "dad": "mom", "color": -13.7, "flags": ["week0"],
         "visibleFlags": ["debug"], "animation": "week1"},
        {"name": "no songs", "color": "red"}]})");
    auto weeks = WeekList::weeks(root);
    ASSERT_EQ(weeks.size(), 3u);
    EXPECT_EQ(weeks[0].songs, Texts{"tutorial"});
    EXPECT_EQ(weeks[0].title, "");
    EXPECT_EQ(weeks[0].characters, (std::array<std::string, 3>{"dad", "bf", "gf"}));
    // The cast is needed because 0xFFF9CF51 is above the largest int32_t; the color is kept as the
    // negative number with the same bits.
    EXPECT_EQ(weeks[0].color, int32_t(0xFFF9CF51));
    // The entry ":flushed:" is dropped from the songs, and the order of the others is kept.
    EXPECT_EQ(weeks[1].songs, (Texts{"a", "b"}));
    EXPECT_EQ(weeks[1].title, "7");
    EXPECT_EQ(weeks[1].characters[0], "mom");
    // Cut toward zero: -13.7 gives -13, where rounding down would give -14.
    EXPECT_EQ(weeks[1].color, -13);
    EXPECT_EQ(weeks[1].flags, Texts{"week0"});
    EXPECT_EQ(weeks[1].visibleFlags, Texts{"debug"});
    EXPECT_EQ(weeks[1].animation, "week1");
    EXPECT_EQ(weeks[2].songs, Texts{});
    // A color that is present but not a number becomes 0; the default color is for an absent key.
    EXPECT_EQ(weeks[2].color, 0);
}

// Gives each test a scratch folder of its own, so no list file is carried over from one test to
// the next.
class ListFiles : public testing::Test {
  protected:
    ScratchFolder folder;
};

TEST_F(ListFiles, WeekListReadsJsonFirstAndWritesJson) {
    EXPECT_TRUE(WeekList::read().isNull()) << "no list is no weeks, not an error";
    folder.put("game/assets/data/storySonglist.jsonc", R"({"songs": [["a", "x"]], "note": "kept"})");
    rt::Value root = WeekList::read();
    EXPECT_EQ(WeekList::count(root), 1);
    // The list was read from the .jsonc file, yet the write goes to the .json one, which from then
    // on is read first. Keys the reader has no use for, such as the note, have to survive the
    // trip.
    WeekList::write(root);
    rt::Value again = parse(folder.read("game/assets/data/storySonglist.json"));
    EXPECT_EQ(again.get("note").toString(), "kept");
    EXPECT_FALSE(again.asRecord()->has("version")) << "an absent version stays absent";
    // The sound .jsonc file is still there, so this also shows that a broken .json file is an
    // error and does not make the reader turn to the other one. read passes the error on, while
    // readOrLog answers with null.
    folder.put("game/assets/data/storySonglist.json", "{");
    EXPECT_THROW(WeekList::read(), rt::Error);
    EXPECT_TRUE(WeekList::readOrLog().isNull());
}

// Each wrong shape has to be told in one line with the file, what was found and that there are no
// weeks. An empty weeks list is well formed and says nothing.
TEST_F(ListFiles, AListOfTheWrongShapeIsOneLineNamingTheFile) {
    struct Case {
        const char* root;
        const char* told; // "" when the list is well formed
    } cases[] = {
        {R"([{"songs": ["a"]}])", "the root is Array, not an object"},
        {R"("weeks")", "the root is String, not an object"},
        {R"({"version": 2, "weeks": {"songs": ["a"]}})", "`weeks` is Object, not a list"},
        {R"({"version": 2})", "`weeks` is missing, not a list"},
        {R"({"songs": "a"})", "`songs` is String, not a list"},
        {R"({"version": 3, "weeks": []})", "version 3 is neither 1 nor 2"},
        {R"({"version": "2", "weeks": []})", "version \"2\" is neither 1 nor 2"},
        {R"({"version": 2, "weeks": []})", ""},
        {R"({"songs": [["a", "x"]]})", ""},
    };
    for (const auto& c : cases) {
        folder.put("game/assets/data/storySonglist.json", c.root);
        // The capture starts after the file is put in place and covers one readOrLog call, so the
        // log belongs to this case alone.
        testing::internal::CaptureStdout();
        WeekList::readOrLog();
        std::string log = testing::internal::GetCapturedStdout();
        std::string want = std::string("assets/data/storySonglist.json: ") + c.told + "; no weeks\n";
        // A fault is looked for within the log, but a good list must leave the log completely
        // empty.
        if (*c.told)
            EXPECT_NE(log.find(want), std::string::npos) << c.root << " logged: " << log;
        else
            EXPECT_EQ(log, "") << c.root;
    }
}

// With one file present that file is rewritten; with both, the .json file wins; with none, a
// .jsonc file is made.
TEST_F(ListFiles, FreeplayListWritesTheFileItReads) {
    struct Case {
        Texts present;
        const char* written;
    } cases[] = {{{"jsonc"}, "jsonc"}, {{"json", "jsonc"}, "json"}, {{}, "jsonc"}};
    for (const auto& c : cases) {
        // The cases share one folder, so the file written by the case before has to go, or it
        // would decide where this one writes.
        for (const char* ext : {"json", "jsonc"})
            std::filesystem::remove(folder.at(std::string("game/assets/data/freeplaySongJson.") + ext));
        for (const auto& ext : c.present)
            folder.put("game/assets/data/freeplaySongJson." + ext, R"([{"name": "old", "songs": []}])");
        // Mixes plain names with a song record and adds a key of its own, so a write that
        // normalised the entries or lost a key would show.
        rt::Value list = parse(R"([{"name": "A", "songs": ["x", {"name": "y", "week": 2}], "bgs": 1}])");
        FreeplayList::write(list);
        std::string path = std::string("game/assets/data/freeplaySongJson.") + c.written;
        // Both sides go through the same stringifier, so layout and white space in the file do not
        // matter. The second check reads through FreeplayList itself, to show it picks the file
        // just written.
        EXPECT_EQ(CoolUtil::stringifyJson(parse(folder.read(path))), CoolUtil::stringifyJson(list)) << path;
        EXPECT_EQ(CoolUtil::stringifyJson(FreeplayList::read()), CoolUtil::stringifyJson(list)) << path;
    }
}

} // namespace

namespace {

// Covers a file changed twice, a file that did not exist before and a file removed. Rolling back
// must restore the first, delete the second and bring back the third.
TEST_F(ListFiles, FileBatchPutsBackWhatItChanged) {
    folder.put("game/kept.txt", "old");
    folder.put("game/gone.txt", "still here");
    FileBatch batch;
    // Paths given to the batch are relative to the game folder, which the scratch folder sees as
    // game/.
    batch.write("kept.txt", "new");
    // The second write must not replace the remembered content: a rollback to "new" would restore
    // a state from the middle of the batch.
    batch.write("kept.txt", "newer");
    batch.write("made.txt", "made");
    batch.remove("gone.txt");
    EXPECT_EQ(folder.read("game/kept.txt"), "newer");
    EXPECT_FALSE(std::filesystem::exists(folder.at("game/gone.txt")));
    batch.rollback();
    EXPECT_EQ(folder.read("game/kept.txt"), "old") << "the content before the first change";
    EXPECT_EQ(folder.read("game/gone.txt"), "still here");
    EXPECT_FALSE(std::filesystem::exists(folder.at("game/made.txt")));
}

} // namespace
