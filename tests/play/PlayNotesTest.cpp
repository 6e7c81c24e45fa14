// The play state's notes, strum lines, countdown, beats and frame update on a windowless game over
// the committed pack.
#include "tests/play/PlayHarness.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/audio/FlxSoundList.h"
#include "engine/scene/FlxCamera.h"
#include "runtime/Array.h"
#include "source/core/CoolUtil.h"
#include "source/play/ByName.h"
#include "source/play/NoteSplash.h"
#include "source/rules/Conductor.h"

#include <cmath>
#include <map>
#include <set>

namespace {

class PlayNotes : public PlayHarness {
  protected:
    // The tutorial chart with its sections replaced: each section a list of note arrays.
    static rt::Value chartWith(const std::string& sectionsJson, const std::string& extra = "") {
        rt::Value song = chart("tutorial");
        rt::Value sections = CoolUtil::parseJson(sectionsJson);
        song.asRecord()->set("notes", sections);
        rt::Value overrides = CoolUtil::parseJson(extra.empty() ? "{}" : extra);
        for (auto& [key, value] : overrides.asRecord()->fields())
            song.asRecord()->set(key, value);
        return song;
    }
    // Steps until the song position reaches ms (at most a minute of game time).
    void runTo(double ms) {
        for (int i = 0; i < 60 * 120 && Conductor::songPosition < ms; ++i)
            game->step();
    }
    static std::vector<Note*> waiting(PlayState& s) {
        std::vector<Note*> out;
        for (const rt::Value& v : s.unspawnNotes->items())
            out.push_back(v.as<Note>());
        return out;
    }
};

} // namespace

TEST_F(PlayNotes, ReceptorsOfBothSidesInTheirColumns) {
    PlayState& s = play(chart("tutorial"));
    ASSERT_EQ(s.strumLineNotes->members.size(), 8u);
    const double xs[] = {50, 162, 274, 386, 690, 802, 914, 1026};
    for (size_t i = 0; i < 8; ++i) {
        auto* receptor = s.strumLineNotes->memberAt<FlxSprite>(i);
        ASSERT_NE(receptor, nullptr);
        EXPECT_EQ(receptor->ID, int32_t(i % 4));
        EXPECT_EQ(receptor->animation->get_name(), "static");
        // The drawn image is shifted by the hitbox update; the receptor's place is x plus that shift.
        EXPECT_DOUBLE_EQ(receptor->x, xs[i]) << i;
    }
    EXPECT_EQ(s.playerStrums->members.size(), 4u);
    EXPECT_EQ(s.enemyStrums->members.size(), 4u);
    auto* lane = s.playerComboBreak->memberAt<FlxSprite>(0);
    ASSERT_NE(lane, nullptr);
    EXPECT_FALSE(lane->visible);
    EXPECT_EQ(lane->height, 720);
    // Outside story mode the receptors fade in from 10 pixels up.
    EXPECT_LT(s.playerStrums->memberAt<FlxSprite>(0)->get_alpha(), 1);
}

TEST_F(PlayNotes, NotesWaitInTimeOrderWithTheirSides) {
    PlayState& s =
        play(chartWith(R"([{"mustHitSection": true, "sectionNotes": [[900, 0], [600, 5, 300], [600, 1]]}])"));
    std::vector<Note*> notes = waiting(s);
    ASSERT_EQ(notes.size(), 5u); // three heads and two pieces of the held note (300 ms = 2 steps)
    std::vector<double> times;
    for (Note* n : notes)
        times.push_back(n->strumTime);
    EXPECT_EQ(times, (std::vector<double>{600, 600, 750, 900, 900}));
    EXPECT_FALSE(notes[0]->mustPress) << "data 5 is the other side";
    EXPECT_TRUE(notes[1]->mustPress);
    EXPECT_TRUE(notes[2]->isSustainNote);
    EXPECT_EQ(notes[2]->get_prevNote(), notes[0]);
    EXPECT_EQ(notes[0]->noteData, 1);
    EXPECT_GE(notes[1]->x, 640) << "the player's notes stand on the right half";
    EXPECT_GT(s.defaultNoteWidth, 0);
    EXPECT_TRUE(s.generatedMusic);
}

TEST_F(PlayNotes, MinesTurnIntoNukesWithoutTouchingTheChart) {
    rt::Value song = chartWith(R"([{"mustHitSection": true, "sectionNotes": [[600, 9]]}])",
                               R"({"convertMineToNuke": true})");
    PlayState& s = play(song);
    ASSERT_EQ(s.unspawnNotes->size(), 1u);
    EXPECT_TRUE(waiting(s)[0]->nukeNote);
    EXPECT_EQ(PlayState::SONG.get("notes")
                  .asArray()
                  ->at(0)
                  .get("sectionNotes")
                  .asArray()
                  ->at(0)
                  .asArray()
                  ->at(1)
                  .asInt(),
              9)
        << "a chart saved from the editor after a test play keeps its mine";
}

TEST_F(PlayNotes, BrokenChartsPlayOn) {
    // A hold of a billion milliseconds stops at the chart's length; non-finite numbers never get here
    // from JSON, the rules' tests cover them.
    PlayState& s = play(chartWith(R"([{"sectionNotes": [[600, 0, 1000000000]]}, {"sectionNotes": []}])"));
    EXPECT_EQ(s.notesToCome(), 1 + 32);
    TearDown();

    // No notes at all, and voices asked for but missing.
    rt::Value empty = chartWith("[]", R"({"song": "no-such-song", "needsVoices": true})");
    PlayState& quiet = play(empty);
    EXPECT_TRUE(quiet.generatedMusic);
    EXPECT_GT(quiet.defaultNoteWidth, 0) << "the width of a plain note of the skin";
    ASSERT_TRUE(quiet.vocals);
    game->step(300);
    EXPECT_EQ(quiet.vocals->get_time(), 0);
    EXPECT_FALSE(quiet.startingSong) << "the song started without music or voices";
    TearDown();

    // Notes too far off to be built with the first frames: the first of them is built all the same,
    // for the lane width, even where one millisecond more is the same number.
    for (double time : {1e17, 1e300}) {
        SCOPED_TRACE(time);
        rt::Value far = chartWith(R"([{"sectionNotes": [[0, 0], [0, 1]]}])");
        for (const rt::Value& note : far.get("notes").asArray()->at(0).get("sectionNotes").asArray()->items())
            note.asArray()->items()[0] = rt::Value(time);
        PlayState& s = play(far);
        ASSERT_EQ(s.unspawnNotes->size(), 2u);
        EXPECT_EQ(waiting(s)[0]->strumTime, time);
        EXPECT_GT(s.defaultNoteWidth, 0);
        TearDown();
    }
}

TEST_F(PlayNotes, ASecondCountdownStartIsIgnored) {
    PlayState& s = play(chart("tutorial"));
    game->step(30);
    double position = Conductor::songPosition;
    s.startCountdown();
    EXPECT_EQ(s.strumLineNotes->members.size(), 8u);
    EXPECT_EQ(Conductor::songPosition, position);
}

TEST_F(PlayNotes, CountdownTicksByBeat) {
    PlayState& s = play(chart("tutorial"));
    // 100 BPM: a beat is 600 ms and the song position starts at -3000; a tick falls on each of
    // the next four beats. Record when each sound and image first shows up. Every object seen is
    // kept alive, so a new one can never reuse a freed one's address.
    std::map<rt::Object*, rt::Ref<rt::Object>> seen;
    auto firstSight = [&](rt::Object* o) { return seen.emplace(o, rt::Ref<rt::Object>(o)).second; };
    for (size_t i = 0; i < s.members.size(); ++i)
        firstSight(s.members[i]);
    for (FlxSound* sound : FlxG::sound->list->get_members())
        firstSight(sound);
    std::vector<double> sounds, images;
    while (Conductor::songPosition < 1000) {
        game->step();
        if (!s.startingSong) break; // the song bar is built again from here
        for (FlxSound* sound : FlxG::sound->list->get_members())
            if (firstSight(sound)) sounds.push_back(Conductor::songPosition);
        for (size_t i = 0; i < s.members.size(); ++i)
            if (auto* sprite = dynamic_cast<FlxSprite*>(s.members[i]); sprite && firstSight(sprite))
                images.push_back(Conductor::songPosition);
    }
    // The first frame after a tick: at most a frame (17 ms) past its beat.
    auto onBeats = [](const std::vector<double>& times, std::vector<double> beats) {
        if (times.size() != beats.size()) return false;
        for (size_t i = 0; i < times.size(); ++i)
            if (times[i] < beats[i] - 1e-6 || times[i] > beats[i] + 17) return false;
        return true;
    };
    EXPECT_TRUE(onBeats(sounds, {-2400, -1800, -1200, -600})) << ::testing::PrintToString(sounds);
    EXPECT_TRUE(onBeats(images, {-1800, -1200, -600})) << ::testing::PrintToString(images);
    EXPECT_FALSE(s.startingSong);
    EXPECT_TRUE(FlxG::sound->get_music() && FlxG::sound->get_music()->get_playing());
}

TEST_F(PlayNotes, TempoChangesAndCameraBumpsOnBeats) {
    PlayState& s = play(chartWith(R"([{"mustHitSection": false, "sectionNotes": []},
                                      {"mustHitSection": true, "changeBPM": true, "bpm": 150, "sectionNotes": []},
                                      {"mustHitSection": true, "sectionNotes": []}])"));
    s.camZooming = true;
    runTo(0);
    EXPECT_DOUBLE_EQ(Conductor::bpm, 100);
    runTo(4 * 600 + 20); // beat 4, the first of section 1
    EXPECT_DOUBLE_EQ(Conductor::bpm, 150);
    EXPECT_GT(s.camGame->get_zoom(), s.defaultCamZoom) << "beat 4 bumps the camera";
    // The camera follows the section's side.
    runTo(4 * 600 + 400);
    EXPECT_GT(s.camFollow->x, 400) << "the player's section looks at the player";
}

TEST_F(PlayNotes, AGirlfriendSpeedOfZeroStopsHerDanceWithoutAnError) {
    PlayState& s = play(chart("tutorial"));
    runTo(600 * 2);
    std::string other;
    for (const std::string& name : s.gf->animation->getNameList())
        if (name.find("dance") == std::string::npos && name != "idle" && name.rfind("sing", 0) != 0)
            other = name;
    ASSERT_FALSE(other.empty());
    s.gf->animation->play(other, true, false, 0);
    s.gfSpeed = 0;
    EXPECT_NO_THROW(runTo(600 * 6 + 10));
    EXPECT_EQ(s.gf->animation->get_name(), other) << "no dance on any beat";
    s.gfSpeed = 1;
    runTo(600 * 7 + 10);
    EXPECT_NE(s.gf->animation->get_name(), other) << "a dance on the next beat";
}

TEST_F(PlayNotes, ASplashReusedManyTimesKeepsItsRate) {
    play(chart("tutorial"));
    auto splash = rt::make<NoteSplash>(0, 0, 1);
    for (int i = 0; i < 200; ++i) {
        splash->setupNoteSplash(10, 20, i % 4);
        double rate = splash->animation->get_curAnim()->get_frameRate();
        ASSERT_GE(rate, 22);
        ASSERT_LE(rate, 26);
    }
    EXPECT_EQ(splash->get_alpha(), 0.6);
    EXPECT_NE(splash->animation->get_name().find("note3-"), std::string::npos);
}

TEST_F(PlayNotes, AMissingNameIsLoggedOncePerScreenVisit) {
    play(chart("tutorial"));
    testing::internal::CaptureStdout();
    ByName::create("NoSuchScreen");
    ByName::create("NoSuchScreen");
    FlxG::switchState(rt::make<PlayState>()); // a second song
    game->step();
    ByName::create("NoSuchScreen");
    ByName::create("NoSuchScreen");
    std::string log = testing::internal::GetCapturedStdout();
    size_t lines = 0;
    for (size_t at = log.find("NoSuchScreen is not available yet"); at != std::string::npos;
         at = log.find("NoSuchScreen is not available yet", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << log;
}

TEST_F(PlayNotes, ANoteRemovedTwiceGoesOnce) {
    PlayState& s = play(chart("tutorial"));
    // Notes are built as they come near: step until the first two are in the group.
    std::vector<Note*> live;
    for (int i = 0; i < 60 * 120 && live.size() < 2; ++i) {
        game->step();
        live.clear();
        s.notes->each<Note>([&](Note& n) { live.push_back(&n); });
    }
    ASSERT_GE(live.size(), 2u) << "notes spawn 1.5 s ahead";
    rt::Ref<Note> first(live[0]);
    const size_t before = s.notes->members.size();
    s.removeNote(*first);
    s.removeNote(*first);
    EXPECT_EQ(s.notes->members.size(), before - 1);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(s.notes->contains(live[1])) << "the second call takes no other note";
    game->step();
}

TEST_F(PlayNotes, DriftsMatchAtSixtyAndOneHundredTwentyUpdates) {
    // Half a second of regeneration at 6000 (or drain at 7000): 0.01 health a 60th of a second,
    // 0.3 in all, well inside the clamp; counted per update it would be 0.6 at 120.
    struct Case {
        const char* modifier;
        double amount, startHealth, change;
    } cases[] = {{"regen", 6000, 0.5, 0.3}, {"degen", 7000, 1.5, -0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifier);
        auto run = [&](int fps) {
            FlxG::set_updateFramerate(fps);
            setModifier("regen", false);
            setModifier("degen", false);
            setModifier(c.modifier, true, c.amount);
            PlayState& s = play(chart("tutorial"));
            s.camZooming = true;
            s.practiceMode = true; // the drain through the countdown would end the song
            runTo(0);
            s.health = c.startHealth;
            s.camGame->set_zoom(1.3);
            double start = Conductor::songPosition;
            runTo(start + 500);
            std::pair<double, double> out{s.health - c.startHealth, s.camGame->get_zoom()};
            TearDown();
            FlxG::set_updateFramerate(60);
            return out;
        };
        auto sixty = run(60);
        auto fast = run(120);
        EXPECT_NEAR(sixty.first, c.change, 0.02);
        EXPECT_NEAR(fast.first, c.change, 0.02);
        EXPECT_NEAR(sixty.second, fast.second, 0.002);
        EXPECT_LT(sixty.second, 1.3);
    }
}

TEST_F(PlayNotes, DemoPlaysEveryNoteOfBothSides) {
    setModifier("demo", true);
    PlayState& s = play(chart("tutorial"));
    const size_t total = size_t(s.notesToCome());
    // Notes are built as they come near: each is counted as it enters play, and held so that no
    // address is reused. A note that leaves the group unhit is a miss.
    std::map<Note*, rt::Ref<Note>> seen;
    size_t playerNotes = 0, hitPlayer = 0, hitOpponent = 0, missed = 0;
    std::set<Note*> live;
    for (int frame = 0; frame < 60 * 120 && (s.notesToCome() > 0 || s.notes->countLiving() > 0); ++frame) {
        game->step();
        std::set<Note*> now;
        s.notes->each<Note>([&](Note& n) {
            now.insert(&n);
            if (seen.emplace(&n, rt::Ref<Note>(&n)).second && n.mustPress) ++playerNotes;
        });
        for (Note* n : live)
            if (!now.count(n)) (n->wasGoodHit ? (n->mustPress ? hitPlayer : hitOpponent) : missed)++;
        live = now;
    }
    EXPECT_EQ(seen.size(), total);
    EXPECT_GT(playerNotes, 0u);
    EXPECT_LT(playerNotes, total);
    EXPECT_EQ(missed, 0u);
    EXPECT_EQ(hitPlayer, playerNotes);
    EXPECT_EQ(hitOpponent, total - playerNotes);
    EXPECT_EQ(s.notesToCome(), 0);
    EXPECT_EQ(PlayState::misses, 0);
    EXPECT_EQ(FlxG::state, &s) << "the play state plays on to the end of the music";
}
