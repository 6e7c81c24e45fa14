// The pure rules of free play: unlock flags, the score line, the info panel's lines and views,
// the record's medals and art, and the two layouts.
#include "source/menus/DisplayOptions.h"
#include "source/menus/FreeplayLayout.h"
#include "source/menus/RecordArt.h"
#include "source/menus/ScoreLine.h"
#include "source/menus/SongInfoLines.h"
#include "source/progress/UnlockFlags.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Week 2 and the song "bopeebo" have scores; nothing else does.
bool weekScored(int32_t week) {
    return week == 2;
}
bool songScored(const std::string& song) {
    return song == "bopeebo";
}

TEST(UnlockFlags, ListsASongOnlyWhenEveryFlagPasses) {
    struct Case {
        std::vector<std::string> flags;
        bool listed;
    };
    // The week pattern is tried before the song pattern, and the number is read as a value, so
    // "week02" means week 2. A number too large for int32_t must hide the song and not wrap round
    // to some real week. "song-" has no name after the dash, so it matches nothing and passes,
    // while "debug" hides the song whatever stands beside it.
    const std::vector<Case> cases = {
        {{}, true},
        {{"week2"}, true},
        {{"week3"}, false},
        {{"beat-week2-first"}, true}, // unanchored
        {{"week02"}, true},
        {{"week99999999999"}, false}, // no week has that number
        {{"song-bopeebo"}, true},
        {{"song-fresh"}, false},
        {{"song-week3"}, false}, // holds both patterns: a week flag, for week 3
        {{"song-week2"}, true},
        {{"week2", "song-bopeebo"}, true},
        {{"week2", "song-fresh"}, false},
        {{"debug"}, false},
        {{"week2", "debug"}, false},
        {{"anything"}, true},
        {{"Week2"}, true}, // case counts: matches neither pattern, hides nothing
        {{"song-"}, true},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& f : c.flags)
            shown += f + " ";
        EXPECT_EQ(UnlockFlags::allPass(c.flags, weekScored, songScored), c.listed) << shown;
    }
}

TEST(UnlockFlags, StopsAtTheFirstFailingFlag) {
    std::vector<int32_t> asked;
    // The callback notes each week it is asked about and refuses it, so a second entry in the list
    // would mean that checking went on after week1 had failed.
    auto recordWeek = [&](int32_t w) {
        asked.push_back(w);
        return false;
    };
    EXPECT_FALSE(UnlockFlags::allPass({"week1", "week5"}, recordWeek, songScored));
    EXPECT_EQ(asked, std::vector<int32_t>{1});
}

TEST(UnlockFlags, SongFlagNamesEverythingAfterTheFirstSongDash) {
    // The match starts at the first "song-", and the rest of the text is the name, including the
    // later "song-2". In "xweek12y" below, the number ends at the first character that is not a
    // digit.
    auto flag = UnlockFlags::classify("beat song-dad-battle-song-2");
    EXPECT_EQ(flag.kind, UnlockFlags::Kind::Song);
    EXPECT_EQ(flag.song, "dad-battle-song-2");
    EXPECT_EQ(UnlockFlags::classify("xweek12y").week, 12);
}

TEST(ScoreLine, CountsTowardsTheBestScoreAndSnapsWithinTen) {
    struct Case {
        int32_t from, to;
        std::vector<int32_t> frames;
    };
    // Each frame covers 40 percent of the remaining distance and drops the fraction: 784 + 0.4 *
    // 216 = 870.4 shows as 870. The snap is judged after the step: 989 would move to 993, which is
    // within ten of 1000, so 1000 is shown. Counting down works alike, with 16 going to 9 and so
    // to 0. The last row checks that the largest int32_t does not overflow.
    const std::vector<Case> cases = {
        {0, 1000, {400, 640, 784, 870, 922, 953, 971, 982, 989, 1000}},
        {1000, 0, {600, 360, 216, 129, 77, 46, 27, 16, 0}},
        {5, 12, {12}},
        {0, 2147483647, {858993458}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> shown;
        int32_t score = c.from;
        // Each shown value is the start of the next call, so dropped fractions carry over and the
        // frames only hold in this order.
        for (size_t i = 0; i < c.frames.size(); ++i)
            shown.push_back(score = ScoreLine::nextScore(score, c.to));
        EXPECT_EQ(shown, c.frames) << c.from << " to " << c.to;
    }
}

TEST(ScoreLine, AccuracyInWholePercentHalvesUp) {
    // Half a percent goes up: 0.005 gives 1 and 0.955 gives 96, while 0.954 stays at 95.
    const std::vector<std::pair<double, int32_t>> cases = {
        {0.955, 96}, {0.954, 95}, {1, 100}, {0, 0}, {0.005, 1}};
    for (const auto& [accuracy, percent] : cases)
        EXPECT_EQ(ScoreLine::percent(accuracy), percent) << accuracy;
    EXPECT_EQ(ScoreLine::text(1000, 96), "PERSONAL BEST:1000, 96%");
}

TEST(SongInfoLines, NamesLevelsJudgesAndAccuracy) {
    // Levels outside 0 to 5 give an empty name and no error.
    const std::vector<std::pair<int32_t, std::string>> levels = {
        {0, "Clear"}, {1, "Sdcb"}, {2, "Shit"}, {3, "Bad"}, {4, "Good"}, {5, "Sick"}, {6, ""}, {-1, ""}};
    for (const auto& [level, name] : levels)
        EXPECT_EQ(SongInfoLines::fcLevelName(level), name) << level;
    // Judges 0 to 7 are shown counting from one, so 7 reads "Judge 8". From 8 on they have names
    // of their own.
    const std::vector<std::pair<int32_t, std::string>> judges = {
        {0, "Judge 1"}, {7, "Judge 8"}, {8, "Judge JUSTICE"}, {9, "Classic Judge"}, {10, "Hard Judge"}};
    for (const auto& [judge, name] : judges)
        EXPECT_EQ(SongInfoLines::judgeName(judge), name) << judge;
    // The percentage has at most two decimals and no trailing zeros: 0.12345 is 12.345 percent and
    // becomes "12.35", while 1 is plain "100".
    const std::vector<std::pair<double, std::string>> accuracies = {
        {0.965, "96.5"}, {1, "100"}, {0.8725, "87.25"}, {0, "0"}, {0.12345, "12.35"}};
    for (const auto& [accuracy, text] : accuracies)
        EXPECT_EQ(SongInfoLines::accuracyText(accuracy), text) << accuracy;
}

TEST(SongInfoLines, BestViewHasThreeLinesOthersAddTheJudge) {
    // Level 4 appears as "Good" and judge 9 as "Classic Judge", using the names checked in the
    // test above.
    SongInfoLines::Shown record{1200, 0.965, 4, 9, false};
    EXPECT_EQ(SongInfoLines::text(record, "best"), "Score: 1200\nAccuracy: 96.5\nFC Level:Good");
    EXPECT_EQ(SongInfoLines::text(record, "recent"),
              "Score: 1200\nAccuracy: 96.5\nFC Level:Good\nClassic Judge");
    // The flag adds a closing line only to views that also show the judge, so "best" keeps its
    // three lines.
    record.fullComboModifier = true;
    EXPECT_EQ(SongInfoLines::text(record, "best"), "Score: 1200\nAccuracy: 96.5\nFC Level:Good");
    EXPECT_EQ(SongInfoLines::text(record, "best-score"),
              "Score: 1200\nAccuracy: 96.5\nFC Level:Good\nClassic Judge\nTotally grinded for this lmao");
}

TEST(DisplayOptions, TextsPositionsAndSteps) {
    // Unknown text is read as 1, the same as "recent", so a value converted from text is valid
    // even when the text was not. The other direction has no such default and gives nullopt
    // outside 0 to 4.
    const std::vector<std::pair<std::string, int32_t>> views = {{"best-score", 0},    {"recent", 1},
                                                                {"best-accuracy", 2}, {"best-fullcombo", 3},
                                                                {"best", 4},          {"other", 1}};
    for (const auto& [text, value] : views)
        EXPECT_EQ(DisplayOptions::fromString(text), value) << text;
    EXPECT_EQ(DisplayOptions::toString(4), "best");
    EXPECT_EQ(DisplayOptions::toString(5), std::nullopt);
    EXPECT_EQ(DisplayOptions::toString(-1), std::nullopt);
    // Steps wrap modulo the five views for any size of change: 1 - 12 = -11 gives 4, and 4 - 5 =
    // -1 gives 4 as well.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> steps = {
        {4, 1, 0}, {0, -1, 4}, {4, -1, 3}, {4, 5, 4}, {4, -5, 4}, {2, 0, 2}, {1, -12, 4}};
    for (const auto& [from, change, to] : steps)
        EXPECT_EQ(DisplayOptions::step(from, change), to) << from << change;
}

TEST(RecordArt, MedalsByFullComboLevel) {
    struct Case {
        int32_t level;
        bool gold, shine, doubleShine, sticker;
    };
    // Gold starts at level 2, the shine at 4 and the double shine at 5. The sticker belongs to
    // level 1 alone, so a higher level takes it away again.
    const std::vector<Case> cases = {{0, false, false, false, false}, {1, false, false, false, true},
                                     {2, true, false, false, false},  {3, true, false, false, false},
                                     {4, true, true, false, false},   {5, true, true, true, false}};
    for (const auto& c : cases) {
        auto m = RecordArt::medals(c.level);
        EXPECT_EQ(m.gold, c.gold) << c.level;
        EXPECT_EQ(m.shine, c.shine) << c.level;
        EXPECT_EQ(m.doubleShine, c.doubleShine) << c.level;
        EXPECT_EQ(m.sticker, c.sticker) << c.level;
    }
}

TEST(RecordArt, WeekFilesWhereTheyExistDefaultsElsewhere) {
    const std::string dir = RecordArt::folder;
    // Week 2 has its disc and a shine image without its atlas; week 3 has a full shine pair.
    std::set<std::string> present = {dir + "week2-record.png", dir + "week2-shine.png",
                                     dir + "week3-shine.png",  dir + "week3-shine.xml",
                                     dir + "week3-gold.png",   dir + "week-1-record.png"};
    // The lookup is passed in, so the set above decides which files exist and the disk is not
    // consulted.
    auto exists = [&](const std::string& p) { return present.count(p) > 0; };

    auto week2 = RecordArt::files(2, false, exists);
    EXPECT_EQ(week2.disc, dir + "week2-record.png");
    EXPECT_EQ(week2.center, dir + "default-center.png");
    // Image and atlas are taken as a pair. Week 2 has only the image, so both come from the
    // default, because frames described for one sheet would not fit another.
    EXPECT_EQ(week2.shineImage, dir + "default-shine.png");
    EXPECT_EQ(week2.shineAtlas, dir + "default-shine.xml");
    EXPECT_EQ(week2.sticker, dir + "default-almost.png");
    // A gold disc missing for the week is replaced by the default gold one, not by the week's
    // plain record.
    EXPECT_EQ(RecordArt::files(2, true, exists).disc, dir + "default-gold.png");

    auto week3 = RecordArt::files(3, true, exists);
    EXPECT_EQ(week3.disc, dir + "week3-gold.png");
    EXPECT_EQ(week3.shineImage, dir + "week3-shine.png");
    EXPECT_EQ(week3.shineAtlas, dir + "week3-shine.xml");

    // Week -1 never looks for week files, even one named like them.
    EXPECT_EQ(RecordArt::files(-1, false, exists).disc, dir + "default-record.png");
}

TEST(FreeplayLayout, ByStyleAndSoundTest) {
    struct Case {
        bool style, soundTest;
        std::string itemType;
        bool icons, scoreText, record, infoPanel;
        double diffDrop;
        int32_t diffSize;
    };
    // Style alone decides the item type, the icons and the record. The score text is missing only
    // in the styled layout without the sound test, which shows the info panel in its place and is
    // also the one with a drop of 0 and size 32.
    const std::vector<Case> cases = {
        {false, false, "Classic", true, true, false, false, 36, 24},
        {true, false, "D-Shape", false, false, true, true, 0, 32},
        {false, true, "Classic", true, true, false, false, 36, 24},
        {true, true, "D-Shape", false, true, true, false, 36, 24},
    };
    for (const auto& c : cases) {
        auto l = FreeplayLayout::of(c.style, c.soundTest);
        std::string name = std::string(c.style ? "style" : "plain") + (c.soundTest ? " sound test" : "");
        EXPECT_EQ(l.itemType, c.itemType) << name;
        EXPECT_EQ(l.icons, c.icons) << name;
        EXPECT_EQ(l.scoreText, c.scoreText) << name;
        EXPECT_EQ(l.record, c.record) << name;
        EXPECT_EQ(l.infoPanel, c.infoPanel) << name;
        EXPECT_EQ(l.diffTextDrop, c.diffDrop) << name;
        EXPECT_EQ(l.diffTextSize, c.diffSize) << name;
    }
    // For a width of 1280, 793.6 is 0.62 of it and 512 is 0.4. The first has no exact binary form,
    // so it is compared with a small tolerance.
    EXPECT_DOUBLE_EQ(FreeplayLayout::scoreX(1280), 793.6);
    EXPECT_EQ(FreeplayLayout::backdropWidth(1280), 512);
}

} // namespace
