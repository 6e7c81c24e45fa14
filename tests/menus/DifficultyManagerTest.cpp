/*
 * Exercises the difficulty table from loading to stepping, using the repository's own assets,
 * fixture folders and a scratch folder. DifficultyManager::init reads the table, the song charts
 * and the week list relative to the working directory, and fills the static maps supportedDiff and
 * weeksSupported. Stepping, validation and the selector sprites then work from that shared state.
 * Each test therefore loads its folder before asking anything, and the fixture restores the
 * working directory afterwards.
 */
#include "source/progress/DifficultyManager.h"
#include "engine/anim/FlxAnimationController.h"
#include "engine/render/FlxGraphic.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/Record.h"
#include "source/core/Main.h"
#include "source/progress/DifficultyIcons.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Runs the table's init with a content folder (relative to the repository root) as the working
// directory, and goes back afterwards.
class DifficultyTable : public testing::Test {
  protected:
    // The directory has to change before recordCwd, and both must come before init, which reads
    // from there. New maps make sure that entries from an earlier folder cannot pass for ones this
    // init wrote.
    void readFrom(const std::string& folder) {
        std::filesystem::current_path(root_ / folder);
        Main::recordCwd();
        DifficultyManager::supportedDiff = rt::make<rt::StringMap>();
        DifficultyManager::weeksSupported = rt::make<rt::IntMap>();
        DifficultyManager::init();
    }
    // The working directory belongs to the whole process, and the next fixture object takes its
    // root_ from it. Left in a fixture folder, the next test would build its paths from the wrong
    // root.
    void TearDown() override {
        std::filesystem::current_path(root_);
        Main::recordCwd();
    }
    static std::vector<int32_t> ints(const rt::Value& list) {
        std::vector<int32_t> out;
        // Anything that is not an array gives an empty list, so an expected Ints{} does not tell a
        // missing key from an empty entry.
        if (auto* array = list.asArray())
            for (const rt::Value& v : array->items())
                out.push_back(v.asInt());
        return out;
    }
    static std::vector<int32_t> song(const std::string& name) {
        return ints(DifficultyManager::supportedDiff->get(name));
    }
    static std::vector<int32_t> week(int32_t w) { return ints(DifficultyManager::weeksSupported->get(w)); }

  private:
    std::filesystem::path root_ = std::filesystem::current_path();
};

using Ints = std::vector<int32_t>;

TEST_F(DifficultyTable, PackNamesEndingsAndDefault) {
    readFrom(".");
    // Difficulty 1 is the default in this table, which is why its ending is empty while the others
    // are a dash and the name.
    struct Case {
        int32_t difficulty;
        const char* name;
        const char* ending;
    } cases[] = {{0, "EASY", "-easy"}, {1, "NORMAL", ""}, {2, "HARD", "-hard"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DifficultyManager::getDiffName(c.difficulty), c.name);
        EXPECT_EQ(DifficultyIcons::getEndingFP(c.difficulty), c.ending);
    }
    EXPECT_EQ(DifficultyIcons::getDefaultDiffFP(), 1);
    EXPECT_EQ(song("tutorial"), (Ints{0, 1, 2}));
    EXPECT_EQ(song("overdrive"), (Ints{0, 1, 2}));
    EXPECT_EQ(week(0), (Ints{0, 1, 2}));
    EXPECT_EQ(week(1), (Ints{0, 1, 2}));
}

TEST_F(DifficultyTable, SteppingWrapsBothWays) {
    readFrom(".");
    // The result is the sum modulo the three difficulties, brought into 0 to 2 even when negative:
    // 0 - 4 = -4 gives 2, and 1 + 6 = 7 gives 1. A plain C++ remainder would leave -4 at -1. A
    // start outside the table is wrapped even with a change of 0, as 5 becomes 2.
    struct Case {
        int32_t from, change, to;
        const char* text;
    } cases[] = {{2, 1, 0, "EASY"},  {0, -1, 2, "HARD"}, {1, 0, 1, "NORMAL"}, {5, 0, 2, "HARD"},
                 {0, -4, 2, "HARD"}, {-7, 0, 2, "HARD"}, {1, 6, 1, "NORMAL"}};
    for (const auto& c : cases) {
        auto result = DifficultyIcons::changeDifficultyFreeplay(c.from, c.change);
        EXPECT_EQ(result->difficulty, c.to) << c.from << " + " << c.change;
        EXPECT_EQ(result->text, c.text) << c.from << " + " << c.change;
    }
    // Scripts reach the forwarders and the result's fields by name.
    rt::Value icons = rt::Registry::classValue(*rt::Registry::findClass("DifficultyIcons"));
    // The change argument is left out and must count as 0, so 2 stays 2.
    rt::Value stepped = icons.asObject()->callMethod("changeDifficultyFreeplay", rt::Args({rt::Value(2)}));
    EXPECT_EQ(stepped.get("difficulty").asInt(), 2);
    EXPECT_EQ(stepped.get("text").asString(), "HARD");
    EXPECT_EQ(icons.asObject()->callMethod("getEndingFP", rt::Args({rt::Value(0)})).asString(), "-easy");
}

TEST_F(DifficultyTable, FixtureSongsKnowTheirChartsByLowerCasedName) {
    readFrom("tests/fixtures/menus-difficulties");
    // No defaultDiff: every ending has its dash and the name keeps its case.
    EXPECT_EQ(DifficultyManager::getDiffEnding(1), "-Normal");
    EXPECT_EQ(DifficultyManager::getDiffName(1), "NORMAL");
    // With no defaultDiff the first difficulty is the default, yet it keeps its ending, unlike a
    // default that the table names.
    EXPECT_EQ(DifficultyManager::getDefaultDiff(), 0);
    EXPECT_EQ(song("solo"), (Ints{1})) << "listed as Solo, a bare name; keyed in lower case";
    EXPECT_FALSE(DifficultyManager::supportedDiff->exists("Solo"));
    EXPECT_EQ(song("trio-a"), (Ints{0, 1, 2}));
    EXPECT_EQ(song("trio-b"), (Ints{0, 1}));
    EXPECT_EQ(song("trio-c"), (Ints{1}));
    EXPECT_EQ(song("nochart"), (Ints{}));
}

TEST_F(DifficultyTable, ASongWithoutTheChartIsPlayedAtTheDefault) {
    readFrom("tests/fixtures/menus-difficulties"); // the default is 0, whose ending is "-easy"
    // The fallback is the default itself, even when the song has no chart for it: trio-c has only
    // 1, but a request for 0 stays 0. getValidDiff differs in that it searches for a chart that
    // exists.
    struct Case {
        int32_t asked;
        const char* song;
        int32_t played;
    } cases[] = {{1, "Solo", 1}, {2, "trio-a", 2}, {2, "trio-b", 0}, {0, "trio-c", 0}, {1, "nochart", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DifficultyManager::playableDiff(c.asked, c.song), c.played) << c.song << " at " << c.asked;
}

TEST_F(DifficultyTable, WeeksOfferWhatAllButOneSongHave) {
    // A difficulty is offered unless two or more songs of the week lack it. With trio-a, trio-b
    // and trio-c style gaps, one missing chart is tolerated and two are not, so a single-song week
    // can never lose a difficulty.
    readFrom("tests/fixtures/menus-difficulties");
    // First layout: each week's first text is its title animation, not a song.
    EXPECT_EQ(week(0), (Ints{0, 1, 2})) << "a week of one song offers everything";
    EXPECT_EQ(week(1), (Ints{0, 1})) << "hard is missing from two of three songs";
    EXPECT_EQ(week(2), (Ints{1})) << "easy is missing from two of three songs";
    EXPECT_EQ(week(3), (Ints{0, 1, 2})) << "a song outside the free-play list has no charts to count";
    // Both maps are kept as text, so a second init that appended, dropped or reordered entries
    // would show up as a difference.
    auto before =
        DifficultyManager::weeksSupported->toString() + DifficultyManager::supportedDiff->toString();
    DifficultyManager::init();
    EXPECT_EQ(DifficultyManager::weeksSupported->toString() + DifficultyManager::supportedDiff->toString(),
              before);
}

TEST_F(DifficultyTable, SteppingSkipsWhatASongOrWeekLacks) {
    readFrom("tests/fixtures/menus-difficulties");
    // A step continues in its direction until it meets a chart: trio-b has 0 and 1, so 1 + 1
    // passes over 2 and lands on 0. A change of 0 still leaves a missing difficulty, as solo goes
    // from 0 to 1. Songs with no charts or no entry step as if they had every difficulty, which
    // also keeps the search from running forever.
    struct Case {
        const char* song;
        int32_t from, change, to;
    } songs[] = {
        {"Solo", 1, 1, 1},    {"SOLO", 1, -1, 1},   {"solo", 0, 0, 1},
        {"trio-b", 1, 1, 0},  {"trio-b", 0, -1, 1}, {"trio-b", 1, 0, 1},
        {"nochart", 0, 1, 1}, {"nochart", 2, 1, 0}, {"unlisted", 2, -1, 1},
    };
    for (const auto& c : songs)
        EXPECT_EQ(DifficultyManager::changeDifficultySans(c.from, c.change, c.song)->difficulty, c.to)
            << c.song << " " << c.from << " + " << c.change;
    // Weeks follow the same rule: week 2 offers only 1, so starting at 2 with no change ends at 1.
    // Week 9 is unknown and steps freely, from 1 to 2.
    struct WeekCase {
        int32_t week, from, change, to;
    } weeks[] = {{1, 0, 1, 1}, {1, 1, 1, 0}, {2, 2, 0, 1}, {2, 1, -1, 1}, {9, 1, 1, 2}};
    for (const auto& c : weeks)
        EXPECT_EQ(DifficultyManager::changeDiffStorySans(c.from, c.change, c.week)->difficulty, c.to)
            << "week " << c.week << " " << c.from << " + " << c.change;
    // An available difficulty is kept, otherwise the search goes upwards and wraps: trio-b turns 2
    // into 0, and Solo passes 0 to reach 1.
    struct ValidCase {
        const char* song;
        int32_t asked, valid;
    } valid[] = {{"trio-a", 2, 2}, {"trio-b", 2, 0}, {"Solo", 2, 1}, {"nochart", 2, 0}};
    for (const auto& c : valid)
        EXPECT_EQ(DifficultyManager::getValidDiff(c.asked, c.song), c.valid) << c.song;
}

TEST_F(DifficultyTable, SelectorTakesEachFallbackOnItsOwn) {
    readFrom("tests/fixtures/menus-difficulty-icons");
    rt::ListOf<std::string> names;
    for (const char* name : {"own", "xmlonly", "pngonly", "extra"})
        names.push_back(name);
    auto icons = rt::make<DifficultyIcons>(names, 1, 10, 20);
    // Image and description fall back separately. "xmlonly" puts its own frame names on the
    // fallback sheet and is the one entry shifted by 5, while "pngonly" keeps its own image with
    // the fallback's frame names.
    struct Case {
        int32_t imageWidth; // own images are 8 wide, the fallback sheet 16
        const char* frame;  // own descriptions name OWN frames, the fallback FALL
        double offset;
    } cases[] = {{8, "OWN0000", 0}, {16, "OWN0000", 5}, {8, "FALL0000", 0}};
    ASSERT_EQ(icons->group->get_length(), 3) << "a name beyond the table gets no image";
    for (int32_t i = 0; i < 3; ++i) {
        auto* sprite = icons->group->memberAt<FlxSprite>(size_t(i));
        EXPECT_EQ(sprite->get_graphic()->get_width(), cases[i].imageWidth) << i;
        EXPECT_EQ(sprite->animation->get_frameName(), cases[i].frame) << i;
        EXPECT_EQ(sprite->offset->x, cases[i].offset) << i;
        EXPECT_EQ(sprite->visible, i == 1) << i;
    }
    EXPECT_EQ(icons->get_activeDiff(), icons->group->memberAt<FlxSprite>(1));
    EXPECT_EQ(icons->getDiffEnding(), "") << "the default has no ending";
    // Setting the field is enough, as the ending is worked out from the current difficulty at each
    // call.
    icons->difficulty = 2;
    EXPECT_EQ(icons->getDiffEnding(), "-pngonly");
}

// The title screen runs init: a week list that is missing or odd must not stop the game.
TEST(DifficultyWeeks, TheWeekListNeverStopsTheStart) {
    ScratchFolder folder;
    folder.put("game/assets/images/custom_difficulties/difficulties.json",
               R"({"difficulties": [{"name": "easy"}, {"name": "normal"}], "defaultDiff": 1})");
    folder.put("game/assets/data/freeplaySongJson.json", R"([{"name": "c", "songs": ["one"]}])");
    // This is the song's one chart. The default difficulty 1 has an empty ending, so one.json
    // counts for it and "one" lacks difficulty 0.
    folder.put("game/assets/data/one/one.json", "{}");
    struct Case {
        const char* list; // null: no week list at all
        // Expected difficulties, indexed by week number. Listed twice, "one" counts as two songs
        // lacking 0, so only 1 is left; listed once, the single gap is tolerated and both stay. A
        // week without songs offers nothing. Version 2 has no title text to skip, and an unknown
        // version or broken JSON adds no weeks.
        std::vector<std::vector<int32_t>> weeks;
    } cases[] = {
        {nullptr, {}},
        {R"({"version": 1.5, "songs": [["w0", "one", "one"], ["w1"]]})", {{1}, {}}},
        {R"({"version": true, "songs": [["w0", "one"]]})", {{0, 1}}},
        {R"({"version": 2, "weeks": [{"name": "no songs"}, {"songs": ["one", "one"]}]})", {{}, {1}}},
        {R"({"version": 3, "weeks": [{"songs": ["one"]}]})", {}},
        {"{", {}},
    };
    for (const auto& c : cases) {
        // The previous row's list must go, or the row without one would depend on its place in the
        // table. remove returns false and does not throw when the file is absent, as in the first
        // row.
        std::filesystem::remove(folder.at("game/assets/data/storySonglist.json"));
        if (c.list) folder.put("game/assets/data/storySonglist.json", c.list);
        // With a new map, an empty result proves that this run added no weeks, as init may leave
        // the old entries when it cannot read a list.
        DifficultyManager::weeksSupported = rt::make<rt::IntMap>();
        ASSERT_NO_THROW(DifficultyManager::init()) << (c.list ? c.list : "no list");
        std::vector<std::vector<int32_t>> got;
        // Weeks are read from 0 up to the first missing number, so they are expected to be stored
        // without gaps.
        for (int32_t w = 0; DifficultyManager::weeksSupported->exists(w); ++w) {
            got.emplace_back();
            for (const rt::Value& d : DifficultyManager::weeksSupported->get(w).asArray()->items())
                got.back().push_back(d.asInt());
        }
        EXPECT_EQ(got, c.weeks) << (c.list ? c.list : "no list");
    }
}

TEST_F(DifficultyTable, EmptyTableIsAnErrorNamingItsFile) {
    // A good table is loaded first, so that there is something to keep when the second load
    // throws.
    readFrom(".");
    try {
        readFrom("tests/fixtures/menus-difficulties-empty");
        FAIL() << "an empty difficulty table must not be taken";
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find("assets/images/custom_difficulties/difficulties"),
                  std::string::npos)
            << e.what();
    }
    // Three difficulties are still known, so 2 + 1 wraps to 0.
    EXPECT_EQ(DifficultyManager::changeDifficulty(2, 1)->difficulty, 0) << "the table read before stays";
    // A script may still empty it; stepping then raises instead of dividing by zero.
    DifficultyManager::diffJson = rt::Record::of({{"difficulties", rt::make<rt::Array>()}});
    EXPECT_THROW(DifficultyManager::changeDifficulty(0, 1), rt::Error);
    EXPECT_THROW(DifficultyManager::changeDifficultySans(0, 1, "tutorial"), rt::Error);
}

} // namespace
