/*
 * Checks how a hit's timing offset becomes a rating and then points, and how the miss and hit
 * counters and the accuracy become a combo tag, a letter rank and the score line. The code under
 * test reads global state: the Judge windows, the options, the modifiers, the save data, the
 * counters of PlayState and Conductor::safeFrames. The fixture therefore sets a known start and
 * puts the globals back after each test. A test changes the globals first and calls Ratings or
 * ConvertScore afterwards.
 */
#include "source/play/Ratings.h"
#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "runtime/Record.h"
#include "source/core/OptionsHandler.h"
#include "source/play/ConvertScore.h"
#include "source/play/PlayState.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Conductor.h"
#include "source/rules/Judge.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct Counters {
    int32_t misses, shits, bads, goods;
};

class RatingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setCounters({0, 0, 0, 0});
        FlxG::save = save_.get();
    }
    // These globals outlive the fixture. FlxG::save is cleared because the save object it was
    // given belongs to this one test.
    void TearDown() override {
        Judge::resetJudge();
        ModifierState::namedModifiers = rt::make<rt::Record>();
        Conductor::safeFrames = 10;
        setCounters({0, 0, 0, 0});
        setOptions(rt::make<rt::Record>());
        FlxG::save = nullptr;
    }
    void setSaveKeys(bool botplay, bool npsDisplay) {
        save_->data = rt::Record::of({{"botplay", botplay}, {"npsDisplay", npsDisplay}});
    }
    // Installs the record as the current options. The refresh flag is cleared along with it so
    // that the record set here is the one the rating code sees.
    static void setOptions(rt::Ref<rt::Record> options) {
        OptionsHandler::lastOptions = std::move(options);
        OptionsHandler::needToRefresh = false;
    }
    rt::Ref<FlxSave> save_ = rt::make<FlxSave>();
    static void setCounters(Counters c) {
        PlayState::misses = c.misses;
        PlayState::shits = c.shits;
        PlayState::bads = c.bads;
        PlayState::goods = c.goods;
    }
};

struct Rated {
    double offset;
    const char* rating;
};

} // namespace

TEST_F(RatingsTest, LadderUnderPresetNine) {
    // The upper edge of a window belongs to it: 45 is still sick and 45.001 is good. Only the
    // distance counts, so -100 rates like 100, past good at 90 and within bad at 135.
    for (Rated r : {Rated{0, "sick"}, Rated{45, "sick"}, Rated{45.001, "good"}, Rated{90, "good"},
                    Rated{135, "bad"}, Rated{166, "shit"}, Rated{166.5, "wayoff"}, Rated{203, "wayoff"},
                    Rated{203.5, "miss"}, Rated{-100, "bad"}, Rated{-203.5, "miss"}})
        EXPECT_EQ(Ratings::CalculateRating(r.offset, 166), r.rating) << r.offset;
}

TEST_F(RatingsTest, LadderUnderPresetEight) {
    // The same ladder has to follow the narrower windows of preset 8 (4, 9, 18, 27, 36), where an
    // offset of 30 is already wayoff.
    Judge::setJudge(8);
    for (Rated r : {Rated{4, "sick"}, Rated{9, "good"}, Rated{18, "bad"}, Rated{27, "shit"},
                    Rated{30, "wayoff"}, Rated{36, "wayoff"}, Rated{36.5, "miss"}, Rated{100, "miss"}})
        EXPECT_EQ(Ratings::CalculateRating(r.offset, 0), r.rating) << r.offset;
}

TEST_F(RatingsTest, IgnoreVileTurnsTheWayoffWindowIntoMisses) {
    setOptions(rt::Record::of({{"ignoreVile", true}}));
    for (Rated r : {Rated{166, "shit"}, Rated{166.5, "miss"}, Rated{203, "miss"}, Rated{-180, "miss"}})
        EXPECT_EQ(Ratings::CalculateRating(r.offset, 166), r.rating) << r.offset;
    // With ignoreVile on, 180 is a miss and gives -5. Without it the same offset is wayoff and
    // gives -400, as the score test below shows.
    EXPECT_EQ(ConvertScore::convertScore(180), -5);
    Judge::setJudge(8);
    EXPECT_EQ(Ratings::CalculateRating(30, 0), "miss");
    setOptions(rt::Record::of({{"ignoreVile", "yes"}})); // only true counts
    EXPECT_EQ(Ratings::CalculateRating(30, 0), "wayoff");
}

TEST_F(RatingsTest, ScorePointsFollowTheRating) {
    struct Row {
        double offset;
        int32_t points;
    };
    // One offset for each step of the ladder under preset 9. The points do not fall steadily: a
    // miss gives -5, far less of a loss than the -300 of shit or the -400 of wayoff.
    for (Row r : {Row{10, 350}, Row{60, 200}, Row{100, 0}, Row{150, -300}, Row{180, -400}, Row{300, -5}})
        EXPECT_EQ(ConvertScore::convertScore(r.offset), r.points) << r.offset;
}

TEST_F(RatingsTest, DemoModifierRatesEveryHitGood) {
    // The modifier wins over the windows, so even an offset of 1000 is good and gives 200 points.
    // An entry whose value is false counts as off.
    ModifierState::namedModifiers->set("demo", rt::Value(rt::Record::of({{"value", true}})));
    EXPECT_EQ(Ratings::CalculateRating(1000, 0), "good");
    EXPECT_EQ(ConvertScore::convertScore(1000), 200);
    ModifierState::namedModifiers->set("demo", rt::Value(rt::Record::of({{"value", false}})));
    EXPECT_EQ(Ratings::CalculateRating(1000, 0), "miss");
    ModifierState::namedModifiers = nullptr; // a script may clear the registry
    EXPECT_EQ(Ratings::CalculateRating(10, 0), "sick");
}

TEST_F(RatingsTest, FullComboLevels) {
    struct Row {
        Counters counters;
        int32_t level;
        const char* tag;
        // A level holds for the numbers from 1 up to itself. At level 3, for example, 1, 2 and 3
        // are true, while 0 and 4 to 6 are false; 0 is false even at level 0.
        std::array<bool, 7> holds; // CalculateFullCombo for 0 to 6
    };
    // The worst kind of hit decides the level. Levels 3 and 2 share the tag "(FC)" and differ only
    // in whether there are shits. Up to 9 misses keep "(SDCB)", and the tenth gives "(Clear)".
    const Row rows[] = {
        {{0, 0, 0, 0}, 5, "(MFC)", {false, true, true, true, true, true, false}},
        {{0, 0, 0, 3}, 4, "(GFC)", {false, true, true, true, true, false, false}},
        {{0, 0, 2, 5}, 3, "(FC)", {false, true, true, true, false, false, false}},
        {{0, 1, 2, 5}, 2, "(FC)", {false, true, true, false, false, false, false}},
        {{9, 0, 0, 0}, 1, "(SDCB)", {false, true, false, false, false, false, false}},
        {{10, 0, 0, 0}, 0, "(Clear)", {false, false, false, false, false, false, false}},
    };
    for (const Row& r : rows) {
        setCounters(r.counters);
        EXPECT_EQ(Ratings::CalculateFCRating(), r.level) << r.tag;
        // An accuracy of 50 is in the D range, so only the tag in front changes from row to row.
        EXPECT_EQ(Ratings::GenerateLetterRank(50), std::string(r.tag) + " D");
        for (int32_t n = 0; n <= 6; ++n)
            EXPECT_EQ(Ratings::CalculateFullCombo(n), r.holds[size_t(n)])
                << "level " << r.level << ", asked " << n;
    }
}

TEST_F(RatingsTest, LetterRankLadder) {
    struct Row {
        double accuracy;
        const char* text;
    };
    // The counters are all 0 here, hence the fixed "(MFC)" in front. Most rows sit exactly on the
    // lower bound of a rank, which belongs to that rank: 80 is A and 79.99 is B.
    for (Row r : {Row{100, " AAAAA"}, Row{99.9935, " AAAAA"}, Row{99.99, " AAAA:"}, Row{99.975, " AAAA."},
                  Row{99.96, " AAAA"}, Row{99.95, " AAA:"}, Row{99.85, " AAA."}, Row{99.75, " AAA"},
                  Row{99.5, " AA:"}, Row{96.5, " AA."}, Row{95, " AA"}, Row{90, " A:"}, Row{85, " A."},
                  Row{80, " A"}, Row{79.99, " B"}, Row{60, " C"}, Row{59.99, " D"}, Row{-5, " D"}})
        EXPECT_EQ(Ratings::GenerateLetterRank(r.accuracy), std::string("(MFC)") + r.text) << r.accuracy;
    setCounters({0, 0, 2, 5});
    EXPECT_EQ(Ratings::GenerateLetterRank(96.5), "(FC) AA.");
    setCounters({12, 0, 0, 0});
    // An accuracy of exactly 0 means no rank yet, so the result has neither tag nor letter, even
    // with 12 misses.
    EXPECT_EQ(Ratings::GenerateLetterRank(0), "N/A");
    // NaN compares false with any number, so it matches neither the 0 case nor a letter, D
    // included, and the tag is left alone.
    EXPECT_EQ(Ratings::GenerateLetterRank(NAN), "(Clear)");
}

TEST_F(RatingsTest, ScoreLine) {
    EXPECT_EQ(Ratings::CalculateRanking(0, 0, 0, 0), "Score:0 | Combo Breaks:0 | Accuracy:0 % | N/A");
    setCounters({3, 0, 0, 0});
    // The accuracy is rounded to two decimals, 97.456 to 97.46, and trailing zeros are not
    // printed. The third argument, 4, stays out of the line because the npsDisplay key is not set.
    EXPECT_EQ(Ratings::CalculateRanking(1500, 1500, 4, 97.456),
              "Score:1500 | Combo Breaks:3 | Accuracy:97.46 % | (SDCB) AA.");
    EXPECT_EQ(Ratings::CalculateRanking(-20, -20, 0, 100),
              "Score:-20 | Combo Breaks:3 | Accuracy:100 % | (SDCB) AAAAA");
    // With safeFrames at 5 instead of 10 and two different scores, the second score follows the
    // first in brackets.
    Conductor::safeFrames = 5;
    EXPECT_EQ(Ratings::CalculateRanking(1200, 1000, 0, 97.5),
              "Score:1200 (1000) | Combo Breaks:3 | Accuracy:97.5 % | (SDCB) AA.");
}

TEST_F(RatingsTest, SaveKeysChangeTheScoreLineAndRank) {
    setCounters({1, 0, 0, 0});
    setSaveKeys(false, true);
    EXPECT_EQ(Ratings::CalculateRanking(100, 100, 7, 50),
              "NPS: 7 | Score:100 | Combo Breaks:1 | Accuracy:50 % | (SDCB) D");
    // The bot hides the score, combo breaks, accuracy and rank, which leaves only the NPS part.
    // With npsDisplay off as well, the line is empty.
    setSaveKeys(true, true);
    EXPECT_EQ(Ratings::CalculateRanking(100, 100, 7, 50), "NPS: 7");
    EXPECT_EQ(Ratings::GenerateLetterRank(50), "BotPlay");
    EXPECT_EQ(Ratings::GenerateLetterRank(0), "N/A") << "no accuracy wins over the bot";
    setSaveKeys(true, false);
    EXPECT_EQ(Ratings::CalculateRanking(100, 100, 7, 50), "");
    FlxG::save = nullptr; // before the services start, every key is off
    // The counters do not come from the save, so the one miss set above is still shown.
    EXPECT_EQ(Ratings::CalculateRanking(0, 0, 0, 0), "Score:0 | Combo Breaks:1 | Accuracy:0 % | N/A");
}

TEST_F(RatingsTest, ReachableByName) {
    rt::Value cls = rt::Registry::classValue(*rt::Registry::findClass("Ratings"));
    // By name the second argument can be left out. 50 lies between the sick window of 45 and the
    // good window of 90.
    EXPECT_EQ(cls.asObject()->callMethod("CalculateRating", {50}).asString(), "good");
    EXPECT_EQ(cls.asObject()->callMethod("CalculateFCRating", {}).asInt(), 5);
    rt::Value score = rt::Registry::classValue(*rt::Registry::findClass("ConvertScore"));
    EXPECT_EQ(score.asObject()->callMethod("convertScore", {10}).asInt(), 350);
}
