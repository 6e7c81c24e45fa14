/*
 * Drives a PlayState through the harness and checks score, health, combo, counters and the state
 * that follows. start() gives an empty note group, counters at zero and the song at 1000 ms;
 * note() adds test notes, and moving the song position decides how early or late a hit is. Keys
 * enter as SDL events, are taken in by frame(), and are judged when keyShit() or playerInput()
 * runs. Counters, judge windows and song position are static and outlive a state, so the order of
 * setting them matters: what start() resets has to be changed after it.
 */
#include "tests/play/PlayHarness.h"
#include "tests/play/TestNote.h"

#include "engine/anim/FlxAnimationController.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/save/FlxSave.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/FreeplayState.h"
#include "source/play/Judgement.h"
#include "source/play/UiPack.h"
#include "source/play/VictoryLoopState.h"
#include "source/progress/Highscore.h"
#include "source/rules/Conductor.h"
#include "source/rules/HelperFunctions.h"
#include "source/rules/Judge.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_timer.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

class Judging : public PlayHarness {
  protected:
    // Leaves the song at 1000 ms, where a note with strum time 1000 has no offset. It sets
    // accuracyMode to 0 and turns useMissStun off, so a test that needs them otherwise sets them
    // afterwards.
    PlayState& start() {
        options().set("accuracyMode", rt::Value(0));
        options().set("useMissStun", rt::Value(false));
        PlayerSettings::init();
        PlayState& s = play(chart("tutorial"));
        // A new group leaves out whatever notes the chart brought, so living() counts just those a
        // test has added.
        s.notes = rt::make<FlxTypedGroup>();
        s.generatedMusic = true;
        ModifierState::scoreMultiplier = 1;
        // These are static; without the reset a table's next row would add to the counts of the
        // row before.
        PlayState::sicks = PlayState::goods = PlayState::bads = PlayState::shits = PlayState::misses = 0;
        PlayState::ss = true;
        Conductor::songPosition = 1000;
        return s;
    }
    // Held here too: a hit note leaves the group and is destroyed, and the test still reads it.
    rt::Ref<TestNote> note(PlayState& s, double strumTime, int32_t lane = 0) {
        auto n = rt::make<TestNote>();
        n->strumTime = strumTime;
        n->noteData = lane;
        s.notes->add(n.get());
        return n;
    }
    // A key of the default note keys (D F J K) down or up, as the window would send it.
    static void key(int32_t lane, bool down, uint32_t msAgo = 0) {
        const SDL_Scancode codes[] = {SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_J, SDL_SCANCODE_K};
        scancode(codes[lane], down, msAgo);
    }
    static void scancode(SDL_Scancode code, bool down, uint32_t msAgo = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        // A timestamp of 0 stands for a press without a time of its own, which is judged at its
        // frame's position. Otherwise it is the current tick count less the age.
        e.key.timestamp = msAgo ? SDL_GetTicks() - msAgo : 0;
        FlxG::handleEvent(e);
    }
    // Moves the inputs on by a frame without updating the state, so a test picks the moment of
    // judging itself.
    static void frame() { FlxG::updateInputs(1.0 / 60); }
    static int32_t living(PlayState& s) {
        int32_t count = 0;
        for (FlxBasic* member : s.notes->members)
            count += member && member->alive;
        return count;
    }
    // The members the state gained from a call, by kind.
    template <class T> static int32_t added(PlayState& s, size_t before) {
        int32_t count = 0;
        // typeid compares the exact class, so a sprite of a derived class does not count as a
        // plain FlxSprite. The scan starts at the old size and so relies on new members going to
        // the end.
        for (size_t i = before; i < s.members.size(); ++i)
            if (FlxBasic* member = s.members[i]; member && typeid(*member) == typeid(T)) ++count;
        return count;
    }
};

} // namespace

TEST_F(Judging, RatingLadderPerJudgePreset) {
    PlayState& s = start();
    ModifierState::scoreMultiplier = 1.5;
    for (int32_t preset = 0; preset < 11; ++preset) {
        Judge::setJudge(preset);
        // Read again for each preset, since setJudge() changes the windows.
        const double edges[] = {Judge::sickJudge, Judge::goodJudge, Judge::badJudge, Judge::shitJudge,
                                Judge::wayoffJudge};
        const char* inside[] = {"sick", "good", "bad", "shit", "wayoff"};
        const char* beyond[] = {"good", "bad", "shit", "wayoff", "miss"};
        // One entry more than there are windows: index 5 is the miss beyond the last edge, reached
        // when i is 4 and past is set.
        const int32_t points[] = {350, 200, 0, -300, -400, -5};
        for (int32_t i = 0; i < 5; ++i) {
            for (double sign : {1.0, -1.0}) {
                for (bool past : {false, true}) {
                    SCOPED_TRACE(std::to_string(preset) + " edge " + std::to_string(i) +
                                 (past ? " past" : "") + (sign < 0 ? " early" : " late"));
                    rt::Ref<TestNote> n = note(s, 1000);
                    // A hit right on the edge keeps the better rating, early or late; half a
                    // millisecond further it drops one rung, at the first edge from "sick" to
                    // "good".
                    Conductor::songPosition = 1000 + sign * (edges[i] + (past ? 0.5 : 0));
                    // The scores add up over the whole test on one state, so differences are
                    // compared.
                    int32_t before = s.songScore, beforeDef = s.songScoreDef;
                    s.popUpScore(n->strumTime, n.get(), true, false);
                    EXPECT_EQ(n->rating, past ? beyond[i] : inside[i]);
                    int32_t p = points[past ? i + 1 : i];
                    // Halves round up: -5 times 1.5 is -7.5 and costs 7 points. songScoreDef takes
                    // the points without the multiplier.
                    EXPECT_EQ(s.songScore - before, int32_t(std::floor(p * 1.5 + 0.5)));
                    EXPECT_EQ(s.songScoreDef - beforeDef, p);
                }
            }
        }
    }
}

TEST_F(Judging, CountersHealthAndComboPerJudgement) {
    // The combo starts at 7 and popUpScore() leaves it there on a hit; raising it is the work of
    // goodNoteHit(). A mine at 30 ms is rated at 57 ms and so gives the health of a "good", while
    // the sustain piece gets 0.04 * 0.2 = 0.008.
    struct Case {
        const char* what;
        double offset;
        bool sustain, forced, mine, uncounted;
        int32_t sicks, goods, shits, misses, comboAfter, scoreChange;
        double healthChange, sumChange;
    } cases[] = {
        {"sick", 10, false, false, false, false, 1, 0, 0, 0, 7, 350, 0.04, 1},
        {"good", 60, false, false, false, false, 0, 1, 0, 0, 7, 200, 0.02, 0.75},
        {"shit breaks the combo", 150, false, false, false, false, 0, 0, 1, 1, 0, -300, -0.03, -1},
        {"a sustain piece is always sick, a fifth of its health, no score", 150, true, false, false, false, 1,
         0, 0, 0, 7, 0, 0.04 * 0.2, 1},
        {"a forced miss counts but keeps the combo", 250, false, true, false, false, 0, 0, 0, 1, 7, -5, -0.05,
         -1},
        {"a mine counts nothing and scores nothing; 1.9 times its offset", 30, false, false, true, false, 0,
         0, 0, 0, 7, 0, 0.02, 0},
        {"an uncounted note changes no counter nor score", 10, false, false, false, true, 0, 0, 0, 0, 7, 0,
         0.04, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState& s = start();
        s.combo = 7;
        rt::Ref<TestNote> n = note(s, 1000);
        n->isSustainNote = c.sustain;
        n->mineNote = c.mine;
        n->dontCountNote = c.uncounted;
        Conductor::songPosition = 1000 + c.offset;
        double health = s.health;
        s.popUpScore(n->strumTime, n.get(), true, c.forced);
        EXPECT_EQ(PlayState::sicks, c.sicks);
        EXPECT_EQ(PlayState::goods, c.goods);
        EXPECT_EQ(PlayState::shits, c.shits);
        EXPECT_EQ(PlayState::misses, c.misses);
        EXPECT_EQ(s.combo, c.comboAfter);
        EXPECT_EQ(s.songScore, c.scoreChange);
        EXPECT_NEAR(s.health - health, c.healthChange, 1e-9);
        EXPECT_DOUBLE_EQ(s.totalNotesHit, c.sumChange);
        EXPECT_EQ(s.totalPlayed, 1) << "every judgement updates the accuracy";
    }
}

TEST_F(Judging, ANukeTakenIsDeathAndNoScore) {
    // Health starts at 1. A nuke taken puts it at -69 for player one and at 69 for player two; one
    // let through costs just the 0.05 of a miss.
    struct Case {
        bool playerOne, forced;
        double health;
    } cases[] = {{true, false, -69}, {false, false, 69}, {true, true, 1 - 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playerOne) + (c.forced ? " let through" : " taken"));
        PlayState& s = start();
        rt::Ref<TestNote> n = note(s, 1000);
        n->nukeNote = true;
        Conductor::songPosition = 1010; // rated at 30 ms: "sick"
        s.popUpScore(n->strumTime, n.get(), c.playerOne, c.forced);
        // The note keeps the rating of its timing in the forced row too: forcing changes the
        // judgement, not the rating stored on the note.
        EXPECT_EQ(n->rating, "sick");
        EXPECT_DOUBLE_EQ(s.health, c.health);
        EXPECT_EQ(s.songScore, 0);
        EXPECT_EQ(PlayState::sicks + PlayState::misses, 0);
    }
}

TEST_F(Judging, AccuracyModesWeighEarlyAsLate) {
    // In mode 1 an offset of 30 either way gives erf((65 - 30) / 22.7), close to 1, while 100
    // gives a negative weight of about -1.67. Mode 2 gives 1 for a hit at 80 ms. Mode -1 adds
    // nothing, yet the note counts as played.
    struct Case {
        int32_t mode;
        double offset, sum;
    } cases[] = {{1, -30, HelperFunctions::erf(35 / 22.7)},
                 {1, 30, HelperFunctions::erf(35 / 22.7)},
                 {1, 100, (100 - 65) * -5.5 / 115},
                 {2, 80, 1},
                 {-1, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " at " + std::to_string(c.offset));
        PlayState& s = start();
        // Has to come after start(), which sets the mode to 0.
        options().set("accuracyMode", rt::Value(c.mode));
        rt::Ref<TestNote> n = note(s, 1000);
        Conductor::songPosition = 1000 + c.offset;
        s.popUpScore(n->strumTime, n.get(), true, false);
        EXPECT_NEAR(s.totalNotesHit, c.sum, 1e-9);
        EXPECT_EQ(s.totalPlayed, 1);
    }
}

TEST_F(Judging, ComboDigitsPopUpFromEveryDecimalPlace) {
    // A combo of 5 brings no digits, but 0 brings three, and from 1000 on there is one sprite per
    // decimal place.
    struct Case {
        int32_t combo, digits;
    } cases[] = {{0, 3}, {5, 0}, {57, 3}, {1000, 4}, {12345, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        PlayState& s = start();
        s.combo = c.combo;
        rt::Ref<TestNote> n = note(s, 1000);
        size_t before = s.members.size();
        s.popUpScore(n->strumTime, n.get(), true, false);
        EXPECT_EQ(added<FlxSprite>(s, before), c.digits);
        EXPECT_EQ(added<Judgement>(s, before), 1);
        ASSERT_TRUE(s.currentTimingShown);
        EXPECT_EQ(s.currentTimingShown->get_text(), "0ms");
        // The pop-up ends through its tweens without errors, also for a pack without rating art.
        game->step(120);
    }
}

TEST_F(Judging, NegativeNoteDataFlashesNoLane) {
    options().set("showComboBreaks", rt::Value(true));
    PlayState& s = start();
    ASSERT_TRUE(s.playerComboBreak);
    for (int32_t lane = s.playerComboBreak->get_length(); lane < 4; ++lane) { // the strum lines' lane sprites
        auto mark = rt::make<FlxSprite>();
        s.playerComboBreak->add(mark.get());
    }
    // Hidden beforehand, so that a visible mark afterwards means a flash.
    for (FlxBasic* lane : s.playerComboBreak->members)
        lane->visible = false;
    rt::Ref<TestNote> n = note(s, 1000, -1);
    Conductor::songPosition = 1000;
    s.popUpScore(n->strumTime, n.get(), true, true);
    // -5 is tried besides -1 because a remainder keeps the sign in C++: -5 % 4 is -1, which is no
    // index either.
    s.comboBreak(-5, true, "miss");
    for (FlxBasic* lane : s.playerComboBreak->members)
        EXPECT_FALSE(lane->visible);
    // A clean hit on such a note is judged without a lane to splash over.
    rt::Ref<TestNote> clean = note(s, 1000, -2);
    s.popUpScore(clean->strumTime, clean.get(), true, false);
    EXPECT_EQ(clean->rating, "sick");
    // 6 wraps round the four lanes to 2, the mark that has to light up.
    s.comboBreak(6, true, "shit");
    EXPECT_TRUE(s.playerComboBreak->members[2]->visible);
}

TEST_F(Judging, HitsAndMisses) {
    PlayState& s = start();
    rt::Ref<TestNote> n = note(s, 1000);
    s.goodNoteHit(n.get(), true);
    EXPECT_TRUE(n->wasGoodHit);
    EXPECT_EQ(s.combo, 1);
    EXPECT_EQ(s.notesPassing, 1);
    EXPECT_EQ(living(s), 0) << "the hit note leaves the group";
    // rfind from position 0 tests for a prefix, so a suffix on the animation's name is allowed.
    EXPECT_EQ(s.boyfriend->animation->get_name().rfind("singLEFT", 0), 0u);

    rt::Ref<TestNote> late = note(s, 1000);
    // A note marked too late is turned away even with the song right at its time.
    late->tooLate = true;
    s.goodNoteHit(late.get(), true);
    EXPECT_FALSE(late->wasGoodHit);

    // The players share one health value: the same miss takes 0.04 for player one and adds it for
    // player two. Practice spares songScore, while trueScore still falls by 5. The girlfriend's
    // reaction goes by the combo before it is cleared: 6 saddens her although the combo ends at 0.
    struct Case {
        const char* what;
        bool playerOne, practice;
        int32_t combo, epic;
        double health;
        int32_t score;
        bool sad;
    } cases[] = {
        {"player one loses health", true, false, 0, 0, 1 - 0.04, -5, false},
        {"player two raises it", false, false, 0, 0, 1 + 0.04, -5, false},
        {"practice keeps the score", true, true, 0, 0, 1 - 0.04, 0, false},
        {"a combo above 5 saddens an epic girlfriend", true, false, 6, 2, 1 - 0.04, -5, true},
        {"exactly 5 does not", true, false, 5, 2, 1 - 0.04, -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState& m = start();
        m.practiceMode = c.practice;
        m.combo = c.combo;
        m.gf->gfEpicLevel = c.epic;
        // A known animation first, so that "sad" can come from nothing but the miss.
        m.gf->playAnim("danceLeft");
        m.noteMiss(2, c.playerOne, nullptr);
        EXPECT_EQ(PlayState::misses, 1);
        EXPECT_DOUBLE_EQ(m.health, c.health);
        EXPECT_EQ(m.songScore, c.score);
        EXPECT_EQ(m.trueScore, -5);
        EXPECT_EQ(m.combo, 0);
        EXPECT_EQ(m.gf->animation->get_name() == "sad", c.sad);
    }
}

TEST_F(Judging, InputCases) {
    // hit holds indices into notes, and left is the number still alive in the group. A duplicate
    // goes without being hit: of 1005 and 1000 the first is hit, the second destroyed and none are
    // left, while of 1010 and 1000 the later one stays. At 5 mashes two stray keys cost one miss
    // together, not one each.
    struct Case {
        const char* what;
        std::vector<std::pair<double, int32_t>> notes; // strum time, lane
        std::vector<int32_t> pressed;
        bool ghost;
        int32_t mashBefore;
        std::vector<size_t> hit;
        int32_t misses, mashAfter, left;
    } cases[] = {
        {"a press takes the lane's note", {{1000, 0}}, {0}, false, 0, {0}, 0, 0, 0},
        {"less than 10 ms apart: the first met is hit, the other destroyed",
         {{1005, 0}, {1000, 0}},
         {0},
         false,
         0,
         {0},
         0,
         0,
         0},
        {"10 ms apart: only the earlier", {{1010, 0}, {1000, 0}}, {0}, false, 0, {1}, 0, 0, 1},
        {"a stray key with ghost tapping off: no hit, a miss per key",
         {{1000, 0}},
         {0, 3},
         false,
         0,
         {},
         2,
         0,
         1},
        {"with ghost tapping on: no hit, no miss, the mash counter rises",
         {{1000, 0}},
         {0, 3},
         true,
         0,
         {},
         0,
         1,
         1},
        {"no note anywhere with ghost tapping: nothing", {}, {2}, true, 0, {}, 0, 0, 0},
        {"from 5 mashes, a miss", {{1000, 0}}, {0, 3}, true, 5, {}, 1, 5, 1},
        {"a hit lowers the mash counter", {{1000, 1}}, {1}, true, 3, {0}, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState& s = start();
        s.useCustomInput = c.ghost;
        s.mashViolations = c.mashBefore;
        std::vector<rt::Ref<TestNote>> made;
        for (auto [time, lane] : c.notes)
            made.push_back(note(s, time, lane));
        for (int32_t lane : c.pressed)
            key(lane, true);
        // The press has to be taken in by a frame before keyShit() can see it.
        frame();
        s.keyShit(true);
        for (int32_t lane : c.pressed)
            key(lane, false);
        // The keys are let go and a frame passes, so the next row starts with none of them held.
        frame();
        for (size_t i = 0; i < made.size(); ++i) {
            // Checked both ways, since a destroyed duplicate must not be marked as hit.
            bool expectHit = std::find(c.hit.begin(), c.hit.end(), i) != c.hit.end();
            EXPECT_EQ(made[i]->wasGoodHit, expectHit) << "note " << i;
        }
        EXPECT_EQ(PlayState::misses, c.misses);
        EXPECT_EQ(s.mashViolations, c.mashAfter);
        EXPECT_EQ(living(s), c.left);
    }
}

TEST_F(Judging, LiftNotesHoldsAndStun) {
    PlayState& s = start();
    rt::Ref<TestNote> lift = note(s, 1000, 1);
    lift->isLiftNote = true;
    key(1, true);
    frame();
    s.keyShit(true);
    EXPECT_FALSE(lift->wasGoodHit) << "a press never takes a lift note";
    // The press left the note in the group, so the release can still take it.
    key(1, false);
    frame();
    s.keyShit(true);
    EXPECT_TRUE(lift->wasGoodHit);
    EXPECT_EQ(PlayState::misses, 1) << "only the press over no plain note missed";

    // A held sustain piece is taken only while it rates "sick".
    rt::Ref<TestNote> piece = note(s, 1000, 2);
    piece->isSustainNote = true;
    Conductor::songPosition = 1000 + Judge::sickJudge + 1;
    key(2, true);
    frame();
    // The second frame turns the fresh press into a held key, so the piece is judged by the hold.
    frame();
    s.keyShit(true);
    EXPECT_FALSE(piece->wasGoodHit);
    // The edge itself is still "sick". The key is still down, so moving the song back is enough.
    Conductor::songPosition = 1000 + Judge::sickJudge;
    s.keyShit(true);
    EXPECT_TRUE(piece->wasGoodHit);
    key(2, false);
    frame();

    // While stunned (the option on, right after a miss) presses do nothing.
    options().set("useMissStun", rt::Value(true));
    // The miss has to come before the press, since it starts the stun.
    s.noteMiss(0, true, nullptr);
    rt::Ref<TestNote> plain = note(s, 1000, 3);
    key(3, true);
    frame();
    s.keyShit(true);
    EXPECT_FALSE(plain->wasGoodHit);
    key(3, false);
    frame();
}

TEST_F(Judging, PressesAreJudgedWhenTheKeyWentDown) {
    Judge::setJudge(9);
    // Without a time of its own the press counts at 1100, 100 ms off the note and "bad". With an
    // age of 90 it counts at 1010, 10 ms off and "sick". An age of 500 would give 600, but the
    // previous frame holds it at 990, again 10 ms off.
    struct Case {
        const char* what;
        uint32_t msAgo;
        const char* rating;
    } cases[] = {{"a scripted press counts at its frame", 0, "bad"},
                 {"a press 90 ms before the update counts then", 90, "sick"},
                 {"never before the previous frame", 500, "sick"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState& s = start();
        Conductor::songPosition = 990;
        key(0, false);
        frame();
        s.playerInput(); // the previous frame stood at 990
        rt::Ref<TestNote> n = note(s, 1000);
        Conductor::songPosition = 1100;
        key(0, true, c.msAgo);
        frame();
        s.playerInput();
        ASSERT_TRUE(n->wasGoodHit);
        EXPECT_EQ(n->rating, c.rating);
        key(0, false);
        frame();
    }
}

TEST_F(Judging, DuoPlayersPressesAreJudgedAlike) {
    Judge::setJudge(9);
    // Player one's left is A, player two's the left arrow; both pressed 90 ms before the update.
    for (uint32_t msAgo : {0u, 90u, 500u}) {
        SCOPED_TRACE(std::to_string(msAgo) + " ms before the update");
        PlayState& s = start();
        PlayState::duoMode = true;
        PlayerSettings::player1->controls->setKeyboardScheme(KeyboardScheme::Duo(true), true);
        Conductor::songPosition = 990;
        frame();
        s.playerInput(); // the previous frame stood at 990, for both players
        rt::Ref<TestNote> one = note(s, 1000);
        rt::Ref<TestNote> two = note(s, 1000);
        // Same lane and time as the first note, yet no duplicate of it: with mustPress off it
        // belongs to the other player, whose keys are judged apart.
        two->mustPress = false;
        Conductor::songPosition = 1100;
        scancode(SDL_SCANCODE_A, true, msAgo);
        scancode(SDL_SCANCODE_LEFT, true, msAgo);
        frame();
        s.playerInput();
        ASSERT_TRUE(one->wasGoodHit && two->wasGoodHit);
        EXPECT_EQ(one->rating, msAgo ? "sick" : "bad");
        EXPECT_EQ(two->rating, one->rating);
        scancode(SDL_SCANCODE_A, false);
        scancode(SDL_SCANCODE_LEFT, false);
        frame();
        // Duo mode and player one's keyboard scheme outlive this state, so both go back before the
        // next round.
        PlayState::duoMode = false;
        PlayerSettings::player1->controls->setKeyboardScheme(KeyboardScheme::Solo(false), true);
    }
}

TEST_F(Judging, NotesPerSecondFallsOnceTheHitsAreOld) {
    PlayState& s = start();
    // Clears the chart's waiting notes, so that none turn up and get judged while the game steps.
    s.unspawnNotes->items().clear();
    ASSERT_TRUE(FlxG::save);
    FlxG::save->data->set("fpsCap", rt::Value(60)); // the figure is worked out every 60 frames
    for (int i = 0; i < 4; ++i) {
        rt::Ref<TestNote> hit = note(s, Conductor::songPosition);
        s.goodNoteHit(hit.get(), true);
    }
    // 61 steps take in a 60th frame wherever the count stood before. Four hits over two seconds
    // make 2.
    for (int i = 0; i < 61; ++i)
        game->step();
    EXPECT_EQ(s.nps, 2) << "four hits within the last two seconds";
    // Three more seconds put the hits outside the two-second window.
    for (int i = 0; i < 3 * 60; ++i)
        game->step();
    EXPECT_EQ(s.nps, 0) << "three seconds later";
}

TEST_F(Judging, TimingTextFadesAndGoesAtAnyUpdateRate) {
    for (int fps : {30, 120}) {
        SCOPED_TRACE(std::to_string(fps) + " updates a second");
        FlxG::set_updateFramerate(fps);
        PlayState& s = start();
        s.unspawnNotes->items().clear();
        rt::Ref<TestNote> n = note(s, Conductor::songPosition);
        s.popUpScore(n->strumTime, n.get(), true, false);
        ASSERT_TRUE(s.currentTimingShown);
        // This reference keeps the text readable after the state has dropped it.
        rt::Ref<FlxText> shown = s.currentTimingShown;
        for (int i = 0; i < fps * 2; ++i)
            game->step();
        EXPECT_FALSE(s.currentTimingShown) << "taken off once its fade is over";
        // Two fades of 0.2 s each take 0.02 a 60th of a second: 0.48 in all, at 60 updates too.
        EXPECT_NEAR(shown->get_alpha(), 0.52, 0.1);
        // Counted in 60ths of a second, not in updates: 0.4 s is 24 at either rate, where counting
        // updates would give 12 at 30 and 48 at 120.
        EXPECT_NEAR(s.timeShown, 24, 4);
        FlxG::set_updateFramerate(60);
    }
}

namespace {
// Adds save files to the judging fixture, so that a record written by endSong() can be read back.
// They live in a temporary folder that lasts for one test, and bindSave() moves on to a new slot
// within it.
class EndOfSong : public Judging {
  protected:
    // A fresh slot each time, so no case sees another's records.
    void bindSave() {
        ASSERT_TRUE(FlxG::save->bind("save" + std::to_string(++slot), "Pendrix"));
        // Loaded after the bind, so that the scores come from the new slot and not from the one
        // before.
        Highscore::load();
    }
    // The game's own save object binds beneath a temporary per-user data folder.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quovel-judging-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable string.
        root = mkdtemp(pattern.data());
        // Set before the base fixture starts, so that a save opened there already lands in the new
        // folder.
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        Judging::SetUp();
    }
    void TearDown() override {
        // The base fixture ends first, while the folder its saves are in still exists.
        Judging::TearDown();
        unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        // The error_code form does not throw, so a file that cannot be removed does not fail the
        // test.
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
    int32_t slot = 0;
};
} // namespace

TEST_F(EndOfSong, Branches) {
    // The playlist still holds the song just played, and endSong() takes it off: two entries leave
    // one to play, and a single entry ends the week.
    struct Case {
        const char* what;
        bool story;
        std::vector<std::string> playlist;
        bool victory, demo;
        double multiplier;
        const char* nextState;
        bool songSaved, weekSaved;
    } cases[] = {
        {"free play to the results", false, {}, true, false, 1, "VictoryLoopState", true, false},
        {"free play without results", false, {}, false, false, 1, "FreeplayState", true, false},
        {"story: the next song", true, {"tutorial", "tutorial"}, true, false, 1, "PlayState", true, false},
        {"story end to the results", true, {"tutorial"}, true, false, 1, "VictoryLoopState", true, true},
        {"demo saves nothing", true, {"tutorial"}, true, true, 1, "VictoryLoopState", false, false},
        {"a multiplier of 0 saves nothing", false, {}, true, false, 0, "VictoryLoopState", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState& s = start();
        bindSave();
        PlayState::isStoryMode = c.story;
        PlayState::storyPlaylist = rt::make<rt::Array>();
        for (const std::string& song : c.playlist)
            PlayState::storyPlaylist->push(rt::Value(song));
        // With a length of 0 the accuracy sum is not divided, so 87.5 stays 87.5 instead of
        // turning infinite.
        PlayState::defaultPlaylistLength = 0; // a story run the menu did not set up
        PlayState::campaignScore = 0;
        PlayState::campaignAccuracy = 0;
        s.useVictoryScreen = c.victory;
        s.demoMode = c.demo;
        s.songScore = 1234;
        s.accuracy = 87.5;
        ModifierState::scoreMultiplier = c.multiplier;
        s.endSong();
        EXPECT_TRUE(s.endingSong);
        EXPECT_FALSE(s.canPause);
        // The switch that endSong() asked for takes place in this step.
        game->step();
        ASSERT_TRUE(FlxG::game->state);
        EXPECT_EQ(FlxG::game->state->classInfo()->name, c.nextState);
        // A fresh slot reads 0, so 0 here means that nothing was written.
        EXPECT_EQ(Highscore::getScore("tutorial", 1), c.songSaved ? 1234 : 0);
        EXPECT_EQ(Highscore::getWeekScore(0, 1), c.weekSaved ? 1234 : 0);
        if (c.story) {
            EXPECT_EQ(PlayState::campaignScore, 1234) << "the totals change in any case";
            EXPECT_FALSE(std::isnan(PlayState::campaignAccuracy));
            if (c.playlist.size() == 1) {
                EXPECT_DOUBLE_EQ(PlayState::campaignAccuracy, 87.5);
            }
        }
        state = nullptr;
    }
}

TEST_F(Judging, ResultsScreen) {
    start();
    PlayState::isStoryMode = false;
    // 64.99 lies just below the limit of 65, so the music is the meh one at 100 bpm, not the good
    // one at 150.
    auto screen = rt::make<VictoryLoopState>(770, 450, 400, 130, 64.99, 4321, 100, 100);
    FlxG::switchState(screen);
    game->step();
    ASSERT_EQ(FlxG::game->state.get(), screen.get());
    EXPECT_DOUBLE_EQ(Conductor::bpm, 100);
    EXPECT_TRUE(screen->victoryTxt->visible);
    EXPECT_FALSE(screen->scoreTxt->visible || screen->rating->visible || screen->retryTxt->visible);
    EXPECT_EQ(screen->accuracyTxt->get_text(), "ACCURACY: 64.99%");
    EXPECT_FALSE(screen->selectingRetry);
    // The camera's window position stays; its scroll centres on the focus point.
    EXPECT_DOUBLE_EQ(FlxG::camera->x, 0);
    EXPECT_DOUBLE_EQ(FlxG::camera->y, 0);
    // The scroll is the view's top left corner; adding half the size gives its centre.
    EXPECT_NEAR(FlxG::camera->scroll->x + FlxG::camera->width / 2.0, screen->camFollow->x + 0.5, 1);
    EXPECT_NEAR(FlxG::camera->scroll->y + FlxG::camera->height / 2.0, screen->camFollow->y + 0.5, 1);
    for (int32_t beat = 1; beat <= 8; ++beat) {
        // beatHit() reveals by the number in curBeat, so the beats are gone through one by one:
        // score, rating and choices come at 3, 5 and 8.
        screen->curBeat = beat;
        screen->beatHit();
    }
    EXPECT_TRUE(screen->scoreTxt->visible && screen->rating->visible && screen->retryTxt->visible);
    EXPECT_EQ(screen->bf->animation->get_name().rfind("sing", 0), 0u);

    // A story replay on the empty finished playlist keeps the current chart.
    PlayState::isStoryMode = true;
    PlayState::storyPlaylist = rt::make<rt::Array>();
    // Kept for comparison: with no song left to load, the replay must not replace the chart.
    rt::Value chartBefore = PlayState::SONG;
    screen->endBullshit();
    EXPECT_TRUE(screen->isEnding);
    EXPECT_TRUE(PlayState::SONG.equals(chartBefore));
    screen->endBullshit(); // a second start does nothing
    PlayState::isStoryMode = false;
}

TEST(JudgementSprite, SheetCellsAndFallback) {
    // Rows run from "sick" at 0 to "miss" at 5. With two columns the cell is the row times 2, plus
    // 1 when late: a late "bad" is 2 * 2 + 1 = 5. With one column it is the row itself, early or
    // not, and the unknown rating falls to row 0.
    struct Case {
        const char* rating;
        int32_t columns;
        bool early;
        int32_t cell;
    } cases[] = {{"sick", 1, false, 0}, {"miss", 1, true, 5},   {"bad", 2, false, 5},
                 {"miss", 2, true, 10}, {"miss", 2, false, 11}, {"other", 2, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Judgement::sheetCell(c.rating, c.columns, c.early), c.cell) << c.rating;
}

TEST_F(Judging, JudgementImagesFallThroughMissingSources) {
    start();
    // The image the first two rows should end up with; its frame size is their expected result.
    auto fallback = rt::make<FlxSprite>();
    fallback->loadGraphic(rt::Value("assets/images/judgements/normal/good.png"));
    // The table is shared by everything that draws the UI, so it is kept here and put back at the
    // end.
    rt::Value savedTable = UiPack::uiJson;
    // A UI pack that claims its own rating art but has none, over a judgement pack that is missing.
    UiPack::uiJson = rt::Value(
        rt::Record::of({{"default", rt::Value(rt::Record::of({{"uses", rt::Value("nowhere")},
                                                              {"builtInJudgement", rt::Value(true)}}))}}));
    PlayState::SONG.asRecord()->set("uiType", rt::Value("default"));
    struct Case {
        const char* pack;
        const char* rating;
        bool blank;
    } cases[] = {{"nowhere", "good", false}, {"normal", "good", false}, {"normal", "perfect", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pack) + " " + c.rating);
        // No source has a "perfect" image, and the sprite then has a size of 0 instead of raising
        // an error.
        auto sprite = rt::make<Judgement>(0, 0, c.rating, c.pack, false, false);
        EXPECT_EQ(sprite->frameWidth, c.blank ? 0 : fallback->frameWidth);
        EXPECT_EQ(sprite->frameHeight, c.blank ? 0 : fallback->frameHeight);
    }
    UiPack::uiJson = savedTable;
}

TEST_F(Judging, WithMissStunOnlyTheFirstStrayKeyMisses) {
    options().set("useMissStun", rt::Value(true));
    PlayState& s = start();
    // start() has just turned the option off, so it has to go on again.
    options().set("useMissStun", rt::Value(true));
    rt::Ref<TestNote> n = note(s, 1000, 0);
    key(0, true);
    key(3, true);
    frame();
    s.keyShit(true);
    EXPECT_FALSE(n->wasGoodHit);
    // The same two keys cost two misses in InputCases, where the stun is off.
    EXPECT_EQ(PlayState::misses, 1) << "the first miss stuns the singer";
    key(0, false);
    key(3, false);
    frame();
}

TEST_F(Judging, ResultsChoices) {
    // The first S moves from continue to replay, the second moves back. In the last row the replay
    // has been accepted but waits for its timer, and the later choice of continue has to win.
    struct Case {
        const char* what;
        bool story;
        std::vector<const char*> keys; // ENTER accepts, S moves the choice
        const char* next;
    } cases[] = {
        {"accepting at once leaves to the menu", false, {"ENTER"}, "FreeplayState"},
        {"replay plays the song again", false, {"S", "ENTER"}, "PlayState"},
        {"after replay, continue still leaves", false, {"S", "ENTER", "S", "ENTER"}, "FreeplayState"},
    };
    // The song as free play started it: the menu has it to list again.
    FreeplayState::currentSongList = rt::make<rt::Array>();
    FreeplayState::currentSongList->push(rt::Value("tutorial"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        PlayState::isStoryMode = c.story;
        auto screen = rt::make<VictoryLoopState>(770, 450, 400, 130, 90, 100, 100, 100);
        FlxG::switchState(screen);
        game->step();
        for (const char* name : c.keys) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.scancode = std::string(name) == "S" ? SDL_SCANCODE_S : SDL_SCANCODE_RETURN;
            FlxG::handleEvent(e);
            game->step();
            // Press and release get a step each; a key that stayed down would not count as pressed
            // anew the second time.
            e.type = SDL_KEYUP;
            FlxG::handleEvent(e);
            game->step();
        }
        game->step(int(3 * 60)); // the replay's timer and fade
        EXPECT_EQ(FlxG::game->state->classInfo()->name, c.next);
    }
}
