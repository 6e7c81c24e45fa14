/*
 * Checks the rules of a play stage as plain functions, without a game running: where the camera
 * looks, who dances on a beat, what a countdown tick shows and plays, and which alternate
 * animation a note takes. State comes in as arguments, including the test for whether a file
 * exists, so a case is a table row or a single call. Character sections and interface packs are
 * given as parsed JSON.
 */
#include "source/core/CoolUtil.h"
#include "source/play/AltAnim.h"
#include "source/play/BeatRules.h"
#include "source/play/Countdown.h"
#include "source/play/SectionCamera.h"

#include <gtest/gtest.h>

#include <set>

TEST(SectionCamera, TargetsBySideCharacterAndStage) {
    SectionCamera::Singer dad{{100, 200}, 7, 9, false};
    SectionCamera::Singer bf{{800, 500}, 10, 20, false};
    auto at = [](SectionCamera::Point p) { return std::pair{p.x, p.y}; };
    // An opponent that is not custom gets fixed offsets: 100 + 150 and 200 - 100. Its own 7 and 9
    // are left out.
    EXPECT_EQ(at(SectionCamera::target(false, dad, bf, "")), (std::pair{250.0, 100.0}));
    dad.isCustom = true;
    // For a custom opponent its own offsets replace the fixed ones: 100 + 7 and 200 + 9.
    EXPECT_EQ(at(SectionCamera::target(false, dad, bf, "")), (std::pair{107.0, 209.0}));
    // The boyfriend's own offsets count although isCustom is false: 800 - 100 + 10 and 500 - 100 +
    // 20. The two school stages take off 200 instead of 100.
    EXPECT_EQ(at(SectionCamera::target(true, dad, bf, "stage")), (std::pair{710.0, 420.0}));
    EXPECT_EQ(at(SectionCamera::target(true, dad, bf, "school")), (std::pair{610.0, 320.0}));
    EXPECT_EQ(at(SectionCamera::target(true, dad, bf, "schoolEvil")), (std::pair{610.0, 320.0}));
    // A section is 16 steps and the division rounds toward zero: -15 still gives 0, -16 gives -1,
    // and 47 gives 2.
    for (auto [step, section] : {std::pair{-15, 0}, {15, 0}, {16, 1}, {-16, -1}, {47, 2}})
        EXPECT_EQ(SectionCamera::sectionAt(step), section) << step;
}

TEST(BeatRules, WhoDancesByMode) {
    // With section set, both sides dance in these rows. Without it the mode decides: the boyfriend
    // alone by default, both in duo, the opponent alone when opponentPlayer is set, even together
    // with duoMode, and nobody in demo.
    struct Row {
        BeatRules::Modes modes;
        bool section;
        bool dad, bf;
    } rows[] = {
        {{false, false, false}, true, true, true},   {{false, false, false}, false, false, true},
        {{true, false, false}, false, true, true},   {{false, true, false}, false, true, false},
        {{false, true, false}, true, true, true},    {{true, true, false}, false, true, false},
        {{false, false, true}, false, false, false}, {{true, true, true}, true, true, true},
    };
    for (const Row& r : rows) {
        auto d = BeatRules::dancers(3, r.section, 1, r.modes, false, false, true);
        EXPECT_EQ(d.dad, r.dad) << r.modes.duoMode << r.modes.opponentPlayer << r.modes.demoMode << r.section;
        EXPECT_EQ(d.boyfriend, r.bf) << r.modes.duoMode << r.modes.opponentPlayer << r.modes.demoMode
                                     << r.section;
        // The same rows with both sides marked as singing: singing outweighs mode and section, so
        // a dance does not cut off a sung note.
        auto singing = BeatRules::dancers(3, r.section, 1, r.modes, true, true, true);
        EXPECT_FALSE(singing.dad || singing.boyfriend);
    }
    // Without a current animation the opponent is taken as not singing but skips the every-beat dance.
    EXPECT_FALSE(BeatRules::dancers(3, false, 1, {true, false, false}, false, false, false).dad);
}

TEST(BeatRules, GirlfriendSpeedAndCameraBump) {
    // With a speed of 2 she dances on the beats that 2 divides. Collecting them in a set shows
    // missing and extra beats in one comparison.
    std::set<int> beats;
    for (int beat = 1; beat <= 8; ++beat)
        if (BeatRules::dancers(beat, true, 2, {}, false, false, true).gf) beats.insert(beat);
    EXPECT_EQ(beats, (std::set<int>{2, 4, 6, 8}));
    // A script's gfSpeed of 0: no dance, no division.
    for (int beat = 0; beat <= 4; ++beat)
        EXPECT_FALSE(BeatRules::dancers(beat, true, 0, {}, false, false, true).gf);
    // The first call meets all the conditions, and each of the next four breaks one: a zoom past
    // the limit, which lies between 1.34 and 1.355, an off beat, the first flag off, the second
    // flag on. The zoom of 1.0 keeps the limit out of the last three.
    EXPECT_TRUE(BeatRules::cameraBump(4, true, false, 1.34));
    EXPECT_FALSE(BeatRules::cameraBump(4, true, false, 1.355));
    EXPECT_FALSE(BeatRules::cameraBump(5, true, false, 1.0));
    EXPECT_FALSE(BeatRules::cameraBump(4, false, false, 1.0));
    EXPECT_FALSE(BeatRules::cameraBump(4, true, true, 1.0));
    // During the countdown the opponent and the girlfriend dance by default, and duo leaves only
    // the girlfriend. Adding opponentPlayer to duo makes both sides dance, so it outweighs duoMode
    // here too.
    auto plain = BeatRules::countdownDancers({});
    EXPECT_TRUE(plain.dad && !plain.boyfriend && plain.gf);
    auto duo = BeatRules::countdownDancers({true, false, false});
    EXPECT_TRUE(!duo.dad && !duo.boyfriend && duo.gf);
    auto opp = BeatRules::countdownDancers({true, true, false});
    EXPECT_TRUE(opp.dad && opp.boyfriend);
}

TEST(Countdown, TicksImagesAndSounds) {
    const std::pair<int, int> none{-1, -1};
    // An empty optional becomes -1, which cannot be mistaken for an index, as those start at 0.
    // The image runs one behind the sound: counter 1 shows image 0 and plays sound 1, so counter 0
    // has a sound but no image.
    auto at = [](int counter) {
        Countdown::Tick t = Countdown::tick(counter);
        return std::pair{t.image.value_or(-1), t.sound.value_or(-1)};
    };
    EXPECT_EQ(at(0), (std::pair{-1, 0}));
    EXPECT_EQ(at(1), (std::pair{0, 1}));
    EXPECT_EQ(at(2), (std::pair{1, 2}));
    EXPECT_EQ(at(3), (std::pair{2, 3}));
    EXPECT_EQ(at(4), none);

    rt::Value ui =
        CoolUtil::parseJson(R"({"default": {"uses": "normal"}, "pixel": {"uses": "px", "isPixel": true}})");
    const std::string pack = "assets/images/custom_ui/ui_packs/";
    // Plays the part of the disk: just the listed paths exist. The set is copied into the returned
    // function, which outlives the argument.
    auto only = [](std::set<std::string> files) {
        return [files](const std::string& p) { return files.count(p) > 0; };
    };
    // The name leads to its entry, whose "uses" names the folder: "pixel" looks in px. Each image
    // is looked up by itself, so one missing file does not discard the others.
    auto px = Countdown::images(ui, "pixel", only({pack + "px/ready-pixel.png", pack + "px/date-pixel.png"}));
    EXPECT_EQ(px[0], pack + "px/ready-pixel.png");
    EXPECT_EQ(px[1], "assets/images/set.png"); // missing in the pack: the built-in one
    EXPECT_EQ(px[2], pack + "px/date-pixel.png");
    // An unknown name takes the "default" entry and so the folder normal, where go.png is the one
    // file found.
    auto fallback = Countdown::images(ui, "unknown", only({pack + "normal/go.png"}));
    EXPECT_EQ(fallback[0], "assets/images/ready.png");
    EXPECT_EQ(fallback[2], pack + "normal/go.png");
    auto bare = Countdown::images(CoolUtil::parseJson("{}"), "pixel", only({}));
    EXPECT_EQ(bare[1], "assets/images/set.png");

    EXPECT_TRUE(Countdown::pixelSuffix(ui, "pixel", true));
    EXPECT_FALSE(Countdown::pixelSuffix(ui, "unknown", true));
    // intro3 decides for the whole set: introGo-pixel.ogg is returned although only
    // intro3-pixel.ogg exists. Without the pixel flag the plain intro3.ogg is looked for, is
    // missing, and the built-in sounds are used.
    auto own = Countdown::sounds("px", true, only({pack + "px/intro3-pixel.ogg"}));
    EXPECT_EQ(own[3], pack + "px/introGo-pixel.ogg");
    auto builtIn = Countdown::sounds("px", false, only({pack + "px/intro3-pixel.ogg"}));
    EXPECT_EQ(builtIn[0], "assets/sounds/intro3.ogg");
}

TEST(AltAnim, NoteAndSectionNumbers) {
    rt::Value none;
    rt::Value three = CoolUtil::parseJson(R"({"altAnimNum": 3})");
    rt::Value alt = CoolUtil::parseJson(R"({"altAnim": true, "altAnimNum": 3})");
    rt::Value plain = CoolUtil::parseJson(R"({"altAnim": false, "altAnimNum": 0})");
    // The suffix follows from altNum: 0 gives none, 1 gives "-alt", 2 gives "-2alt". A section
    // number above 0 replaces the note's own, but an alt note in such a section, or altAnim on the
    // section, gives 1: {true, 2, three} ends as 1, neither 2 nor 3. A section number of 0 leaves
    // the note's 2 standing.
    struct Row {
        bool altNote;
        int32_t num;
        rt::Value section;
        int32_t altNum;
        const char* suffix;
    } rows[] = {
        {false, 0, none, 0, ""},       {true, 1, none, 1, "-alt"},  {true, 2, none, 2, "-2alt"},
        {false, 0, three, 3, "-3alt"}, {true, 2, three, 1, "-alt"}, {false, 0, alt, 1, "-alt"},
        {false, 2, plain, 2, "-2alt"},
    };
    for (const Row& r : rows) {
        AltAnim::Choice c = AltAnim::forNote(r.altNote, r.num, r.section);
        EXPECT_EQ(c.altNum, r.altNum) << r.section.toString();
        EXPECT_EQ(c.suffix, r.suffix) << r.section.toString();
    }
}
