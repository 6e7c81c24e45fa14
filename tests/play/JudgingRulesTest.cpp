/*
 * Checks the rules of judging, input, song end and results as plain functions: numbers, names and
 * flags go in and a decision comes out, with no play state or window. Most tests run a table of
 * cases and name the row that fails. Where a rule has to know which files exist, the test hands it
 * a lookup in a set of paths. The tables stand on the edges of the rules, so a changed threshold
 * or comparison shows up at its own row.
 */
#include "source/play/ComboDigits.h"
#include "source/play/EndSongRules.h"
#include "source/play/HitJudging.h"
#include "source/play/InputRules.h"
#include "source/play/ResultsRules.h"
#include "source/play/SetupRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(HitJudging, JudgementOfSustainsAndForcedMisses) {
    // A forced miss wins over the sustain flag, as the last row shows with both set; a sustain
    // that is not forced counts as "sick" whatever its rating.
    struct Case {
        const char* rating;
        bool sustain, forced;
        const char* judgement;
    } cases[] = {{"bad", false, false, "bad"},
                 {"bad", true, false, "sick"},
                 {"sick", false, true, "miss"},
                 {"shit", true, true, "miss"}};
    for (const Case& c : cases)
        EXPECT_EQ(HitJudging::judgement(c.rating, c.sustain, c.forced), c.judgement) << c.rating;
    // The sign is dropped, then the first flag stretches the distance by 1.9 (20 becomes 38) and
    // the second by 3 (20 becomes 60), so the same offset can rate lower.
    EXPECT_DOUBLE_EQ(HitJudging::ratedDistance(-20, false, false), 20);
    EXPECT_DOUBLE_EQ(HitJudging::ratedDistance(20, true, false), 38);
    EXPECT_DOUBLE_EQ(HitJudging::ratedDistance(-20, false, true), 60);
}

TEST(HitJudging, CountersAndComboBreaks) {
    struct Case {
        const char* judgement;
        // "shit" and "wayoff" share a counter and add a miss as well; "miss" raises misses alone
        // and does not break the combo here. The unknown judgement changes nothing, which also
        // shows that fresh counters start with ss true.
        HitJudging::Counters after; // sicks goods bads shits misses ss
        bool breaks;
    } cases[] = {
        {"sick", {1, 0, 0, 0, 0, true}, false},   {"good", {0, 1, 0, 0, 0, false}, false},
        {"bad", {0, 0, 1, 0, 0, false}, false},   {"shit", {0, 0, 0, 1, 1, false}, true},
        {"wayoff", {0, 0, 0, 1, 1, false}, true}, {"miss", {0, 0, 0, 0, 1, false}, false},
        {"other", {0, 0, 0, 0, 0, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.judgement);
        HitJudging::Counters counters;
        HitJudging::count(counters, c.judgement);
        EXPECT_EQ(counters.sicks, c.after.sicks);
        EXPECT_EQ(counters.goods, c.after.goods);
        EXPECT_EQ(counters.bads, c.after.bads);
        EXPECT_EQ(counters.shits, c.after.shits);
        EXPECT_EQ(counters.misses, c.after.misses);
        EXPECT_EQ(counters.ss, c.after.ss);
        EXPECT_EQ(HitJudging::breaksCombo(c.judgement), c.breaks);
    }
}

TEST(HitJudging, AccuracyGainPerMode) {
    const double wife = 0.97;
    struct Case {
        const char* judgement;
        double simple, binary;
    } cases[] = {{"sick", 1, 1},  {"good", 0.75, 1}, {"bad", 0.5, 1},
                 {"shit", -1, 0}, {"wayoff", -1, 0}, {"miss", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.judgement);
        // Mode 0 uses the graded table, mode 2 the one of ones and zeros, and mode 1 hands back
        // the weight passed in, whatever the judgement. The unknown mode -1 gains 0.
        EXPECT_DOUBLE_EQ(HitJudging::accuracyGain(c.judgement, 0, wife, true), c.simple);
        EXPECT_DOUBLE_EQ(HitJudging::accuracyGain(c.judgement, 2, wife, true), c.binary);
        EXPECT_DOUBLE_EQ(HitJudging::accuracyGain(c.judgement, 1, wife, true), wife);
        EXPECT_DOUBLE_EQ(HitJudging::accuracyGain(c.judgement, -1, wife, true), 0);
        // Mines and uncounted notes add nothing in the tabled modes, and the weight in mode 1.
        EXPECT_DOUBLE_EQ(HitJudging::accuracyGain(c.judgement, 0, wife, false), 0);
        EXPECT_DOUBLE_EQ(HitJudging::accuracyGain(c.judgement, 1, wife, false), wife);
    }
}

TEST(HitJudging, PointsRoundHalfUpAndColours) {
    EXPECT_EQ(HitJudging::points(350, 1), 350);
    EXPECT_EQ(HitJudging::points(5, 0.5), 3); // 2.5 rounds up
    EXPECT_EQ(HitJudging::points(-300, 1.15), -345);
    // Halves go towards plus infinity, as floor(x + 0.5) does; std::round would give -3.
    EXPECT_EQ(HitJudging::points(-5, 0.5), -2); // -2.5 rounds up
    EXPECT_EQ(HitJudging::points(200, 0), 0);
    // The colours are held in a signed 32-bit number, whose range these literals exceed, hence the
    // casts.
    EXPECT_EQ(HitJudging::timingColor("sick"), int32_t(0xFF00FFFF));
    EXPECT_EQ(HitJudging::timingColor("good"), int32_t(0xFF008000));
    EXPECT_EQ(HitJudging::timingColor("wayoff"), int32_t(0xFFFF0000));
    EXPECT_EQ(HitJudging::timingColor("miss"), int32_t(0xFFFF00FF));
}

TEST(ComboDigits, EveryDigitFromAThousand) {
    // The digits are padded to three places and grow from 1000 on. A lone digit such as 7 is not
    // shown, yet 0 is, as 000.
    struct Case {
        int32_t combo;
        std::vector<int32_t> digits;
        bool shown;
    } cases[] = {{0, {0, 0, 0}, true},
                 {7, {0, 0, 7}, false},
                 {57, {0, 5, 7}, true},
                 {999, {9, 9, 9}, true},
                 {1000, {1, 0, 0, 0}, true},
                 {1234, {1, 2, 3, 4}, true},
                 {123456, {1, 2, 3, 4, 5, 6}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ComboDigits::digits(c.combo), c.digits) << c.combo;
        EXPECT_EQ(ComboDigits::shown(c.combo), c.shown) << c.combo;
    }
    // The places stand 43 apart: for 700 the first digit is at 610 and the fourth at 739.
    for (int32_t place = 0; place < 4; ++place)
        EXPECT_DOUBLE_EQ(ComboDigits::x(700, place), 700 + 43 * place - 90);
}

namespace {
std::vector<size_t> chosen(const std::vector<InputRules::Hittable>& notes) {
    return InputRules::choose(notes).candidates;
}
} // namespace

TEST(InputRules, CandidatesPerLane) {
    using H = InputRules::Hittable;
    // A note is a strum time, a lane and, if given, a sustain flag. The results are indices into
    // notes, with the candidates sorted by strum time: 300, 100, 200 gives 1, 2, 0.
    struct Case {
        const char* what;
        std::vector<H> notes;
        std::vector<size_t> candidates, duplicates;
    } cases[] = {
        {"one per lane, earliest first", {{300, 2}, {100, 0}, {200, 1}}, {1, 2, 0}, {}},
        {"closer than 10 ms: the first met stays, the other is a duplicate", {{105, 0}, {100, 0}}, {0}, {1}},
        {"10 ms apart: only the earlier", {{110, 0}, {100, 0}}, {1}, {}},
        {"an earlier note replaces the lane's candidate", {{400, 0}, {200, 1}, {300, 0}}, {1, 2}, {}},
        {"lanes outside the group do nothing", {{100, -1}, {100, 4}, {150, 3}}, {2}, {}},
        // Same strum time in two lanes: the order they became candidates holds.
        {"ties stay in group order", {{100, 3}, {100, 0}, {100.4, 1}, {100, 2}}, {0, 1, 3, 2}, {}},
        // A hold's piece never destroys a head lying on it; the press takes the head.
        {"a head on a sustain piece", {{100, 0, true}, {104, 0}}, {1}, {}},
        {"a sustain piece on a head", {{104, 0}, {100, 0, true}}, {0}, {}},
        {"pieces duplicate pieces", {{100, 0, true}, {105, 0, true}}, {0}, {1}},
    };
    // Of two notes in a lane at 110 and 100, the later ends up in neither list and is left alone.
    // Less than 10 ms apart, the one met second is a duplicate even if it is earlier in time, as
    // 100 after 105 is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputRules::Choice choice = InputRules::choose(c.notes);
        EXPECT_EQ(choice.candidates, c.candidates);
        EXPECT_EQ(choice.duplicates, c.duplicates);
    }
    EXPECT_TRUE(chosen({}).empty());
}

TEST(InputRules, OutcomeOfAPass) {
    using H = InputRules::Hittable;
    // The rows point at these two choices, so both have to live until the loop is over.
    InputRules::Choice leftNote = InputRules::choose({H{100, 0}});
    InputRules::Choice none = InputRules::choose({});
    // Lanes 0 and 3 are pressed while just lane 0 has a note; the one stray key turns down the
    // whole press, the good key included.
    std::array<bool, 4> left{true, false, false, false}, leftRight{true, false, false, true};
    struct Case {
        const char* what;
        std::array<bool, 4> keyed;
        const InputRules::Choice* choice;
        bool ghost, demo, release;
        // The counter before this frame: at 4 a stray press still raises it, at 5 it brings the
        // penalty and is raised no further.
        int32_t mash;
        bool hit, missEvery, raise, penalty;
    } cases[] = {
        {"a press on the note hits it", left, &leftNote, false, false, false, 0, true, false, false, false},
        {"a stray press with ghost tapping off misses every key", leftRight, &leftNote, false, false, false,
         0, false, true, false, false},
        {"a stray press with ghost tapping on raises the mash counter", leftRight, &leftNote, true, false,
         false, 0, false, false, true, false},
        {"at 4 it still only rises", leftRight, &leftNote, true, false, false, 4, false, false, true, false},
        {"from 5 every stray frame is a penalty", leftRight, &leftNote, true, false, false, 5, false, false,
         false, true},
        {"no note anywhere with ghost tapping changes nothing", left, &none, true, false, false, 0, false,
         false, false, false},
        {"no note anywhere without ghost tapping is a miss", left, &none, false, false, false, 0, false, true,
         false, false},
        {"the demo never mashes", leftRight, &leftNote, true, true, false, 5, false, false, false, false},
        {"a stray release is never a miss", left, &none, false, false, true, 0, false, false, false, false},
        {"stray releases mash too", leftRight, &leftNote, true, false, true, 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mash count goes before the release flag, the other way round from the table. A swap
        // would still compile, since bool and int32_t convert to each other.
        InputRules::Outcome o = InputRules::decide(c.keyed, *c.choice, c.ghost, c.demo, c.mash, c.release);
        EXPECT_EQ(o.hit, c.hit);
        EXPECT_EQ(o.missEveryKey, c.missEvery);
        EXPECT_EQ(o.raiseMash, c.raise);
        EXPECT_EQ(o.mashPenalty, c.penalty);
    }
}

TEST(InputRules, KeyEventsAreJudgedWhenTheyHappened) {
    // The position is the frame's minus the event's age, held at the previous frame's: 1000 - 40
    // is 960 and becomes 983.3. A previous position ahead of the frame, such as 5000 against -200,
    // sets no floor.
    struct Case {
        double frame, previous, age, position;
    } cases[] = {
        {1000, 983.3, 0, 1000},   // a scripted press carries its frame's time
        {1000, 983.3, 10, 990},   // 10 ms before the update
        {1000, 983.3, 40, 983.3}, // never before the previous frame
        {1000, 983.3, -5, 1000},  // a clock that ran backwards adds nothing
        {-200, 5000, 10, -210},   // after a restart the old position is no floor
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(InputRules::eventPosition(c.frame, c.previous, c.age), c.position) << c.age;
}

TEST(EndSongRules, Branches) {
    using Next = EndSongRules::Next;
    // In a story, songs that are left win over the results flag; the flag picks the screen once
    // none are.
    struct Case {
        const char* what;
        bool story;
        int32_t left;
        bool victory;
        Next next;
    } cases[] = {
        {"free play with results", false, 0, true, Next::Results},
        {"free play without", false, 0, false, Next::Freeplay},
        {"story, songs left", true, 2, true, Next::NextSong},
        {"story end with results", true, 0, true, Next::Results},
        {"story end without", true, 0, false, Next::StoryMenu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EndSongRules::next(c.story, c.left, c.victory), c.next) << c.what;
    // A record needs a run that is not the demo and a multiplier above 0; 0.1 is enough.
    struct Save {
        bool demo;
        double multiplier;
        bool saves;
    } saves[] = {
        {false, 1, true}, {true, 1, false}, {false, 0, false}, {false, -0.5, false}, {false, 0.1, true}};
    for (const Save& s : saves)
        EXPECT_EQ(EndSongRules::savesRecords(s.demo, s.multiplier), s.saves) << s.demo << " " << s.multiplier;
}

TEST(EndSongRules, WeekAccuracyNeverDividesByZero) {
    // 240 over 3 songs is 80. With a count of 0 or below the sum comes back undivided.
    EXPECT_DOUBLE_EQ(EndSongRules::weekAccuracy(90 + 80 + 70, 3), 80);
    EXPECT_DOUBLE_EQ(EndSongRules::weekAccuracy(85, 0), 85);
    EXPECT_DOUBLE_EQ(EndSongRules::weekAccuracy(85, -2), 85);
    EXPECT_DOUBLE_EQ(EndSongRules::weekAccuracy(0, 0), 0);
}

TEST(EndSongRules, NextChartAndPresence) {
    // Just the hard chart exists. The "-easy" request falls back to the plain name although the
    // set has no such file either.
    std::set<std::string> files{"assets/data/bopeebo/bopeebo-hard.json"};
    auto exists = [&](const std::string& path) { return files.count(path) > 0; };
    EXPECT_EQ(EndSongRules::nextChart("bopeebo", "-hard", exists), "bopeebo-hard");
    EXPECT_EQ(EndSongRules::nextChart("bopeebo", "-easy", exists), "bopeebo");
    EXPECT_EQ(EndSongRules::presenceDetails("Tutorial", "NORMAL", "(MFC) AAAAA"),
              "Reviewing Score -- Tutorial (NORMAL) (MFC) AAAAA");
}

TEST(ResultsRules, MusicGirlfriendAndPoses) {
    // Both limits belong to the higher group: 65 still gets the good music and 50 the meh one. The
    // cheer goes by the same limit of 65.
    struct Case {
        double accuracy;
        const char* music;
        double bpm;
        bool cheers;
    } cases[] = {{100, "assets/music/goodScore", 150, true},
                 {65, "assets/music/goodScore", 150, true},
                 {64.99, "assets/music/mehScore", 100, false},
                 {50, "assets/music/mehScore", 100, false},
                 {49.99, "assets/music/badScore", 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accuracy);
        EXPECT_STREQ(ResultsRules::music(c.accuracy).file, c.music);
        EXPECT_DOUBLE_EQ(ResultsRules::music(c.accuracy).bpm, c.bpm);
        EXPECT_EQ(ResultsRules::gfCheers(c.accuracy), c.cheers);
    }
    struct Pose {
        const char* current;
        double accuracy;
        // Read as lanes (0 left, 1 down, 2 up, 3 right), the poses at 90 go round: idle to up,
        // right, down, left and up again. At 40 the "miss" names are followed instead, and a name
        // outside the ring in use gives no value.
        std::optional<int32_t> next;
    } poses[] = {
        {"idle", 90, 2},         {"singUP", 90, 3},           {"singRIGHT", 90, 1}, {"singDOWN", 90, 0},
        {"singLEFT", 90, 2},     {"hey", 90, std::nullopt},   {"idle", 40, 2},      {"singUPmiss", 40, 3},
        {"singLEFTmiss", 40, 2}, {"singUP", 40, std::nullopt}};
    for (const Pose& p : poses)
        EXPECT_EQ(ResultsRules::nextPose(p.current, p.accuracy), p.next) << p.current << " " << p.accuracy;
    // A beat answers for itself, not for what is out already: the score comes at 3, and at 4 its
    // flag is down again. A caller that skips a beat would lose what it reveals.
    EXPECT_TRUE(ResultsRules::reveal(3).score);
    EXPECT_TRUE(ResultsRules::reveal(5).rating);
    EXPECT_TRUE(ResultsRules::reveal(8).choices);
    EXPECT_FALSE(ResultsRules::reveal(4).score || ResultsRules::reveal(4).rating ||
                 ResultsRules::reveal(4).choices);
}

TEST(EndSongRules, EndDialogueKeepsToTheFirstPlainFile) {
    std::set<std::string> files{"assets/data/sunrise/dialog-end.txt",
                                "assets/data/sunrise/dialog-end-love.txt",
                                "assets/data/sunrise/dialogue-end-scared.txt"};
    // Captures by reference, so the erase further down changes what the rule sees.
    auto exists = [&](const std::string& path) { return files.count(path) > 0; };
    EXPECT_EQ(SetupRules::dialogueFile("bf", "dad", "sunrise", "-love", exists, "-end"),
              "assets/data/sunrise/dialog-end-love.txt");
    EXPECT_EQ(SetupRules::dialogueFile("bf", "dad", "sunrise", "", exists, "-end"),
              "assets/data/sunrise/dialog-end.txt");
    // Without the plain end dialogue no mood file is looked for.
    files.erase("assets/data/sunrise/dialog-end.txt");
    // The "scared" file is still in the set; the absence of the plain one decides.
    EXPECT_EQ(SetupRules::dialogueFile("bf", "dad", "sunrise", "-scared", exists, "-end"), std::nullopt);
}
