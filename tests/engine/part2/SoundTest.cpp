/*
 * Exercises sound loading, playback, fades, groups and focus handling without a real audio device.
 * Tests start sounds directly or through FlxG::sound, move the clock with step, and then compare
 * position, volume and callback counts. Steps are in seconds while positions and lengths are in
 * milliseconds, so step(0.25) moves a playing sound by 250. Several tests share the front end's
 * current music, which playMusic sets and a state switch leaves alone.
 */
#include "InputFixture.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/audio/Sound.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"
#include "runtime/Error.h"

#include <algorithm>

namespace {

// Headless services: the null device's clock follows the time given to each frame.
struct Sounds : InputFixture {
    static void step(double seconds) { FlxG::updateServices(seconds); }
    static rt::Value tone() { return rt::Value("sounds/tone1s.ogg"); }
    // The callback keeps a reference to n, so the caller's int must still exist whenever the sound
    // may call it.
    static rt::Value counter(int& n) {
        return rt::Value(rt::makeFunction("count", [&n](const rt::Args&) {
            ++n;
            return rt::Value();
        }));
    }
};

TEST(SoundFile, ReadsOggAndNamesTheFileOnErrors) {
    auto tone = Sound::fromFile("sounds/tone1s.ogg");
    EXPECT_EQ(tone->channels, 2);
    EXPECT_EQ(tone->sampleRate, 44100);
    EXPECT_DOUBLE_EQ(tone->get_length(), 1000);
    auto blip = Sound::fromFile("sounds/blip.ogg");
    EXPECT_EQ(blip->channels, 1);
    // 5512 / 22050 s is about 249.98 ms, hence the tolerance instead of an exact 250.
    EXPECT_NEAR(blip->get_length(), 250, 0.1); // 5512 frames at 22050 Hz
    try {
        // Raw bytes carry no path, so the second argument is what the error message can name.
        Sound::fromBytes({}, "empty.ogg");
        ADD_FAILURE() << "an empty sound decoded";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "empty.ogg: the sound file is empty");
    }
    // Either failure must mention the path; searching for it leaves the rest of the wording free
    // to change.
    for (const char* bad : {"sounds/broken.ogg", "sounds/missing.ogg"}) {
        try {
            Sound::fromFile(bad);
            ADD_FAILURE() << bad;
        } catch (const rt::Error& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

// This sound is not added to FlxG::sound->list, yet its time moves with each step.
TEST_F(Sounds, TimeFollowsPlayPauseSeekAndStop) {
    auto s = rt::make<FlxSound>();
    s->loadEmbedded(tone(), false, false, {});
    EXPECT_DOUBLE_EQ(s->get_length(), 1000);
    s->play(false, 0);
    step(0.25);
    EXPECT_NEAR(s->get_time(), 250, 1e-6);
    s->pause();
    // Half a second passes while paused and must not count, so the position stays at 250.
    step(0.5);
    EXPECT_NEAR(s->get_time(), 250, 1e-6);
    s->set_time(600); // also while paused
    EXPECT_NEAR(s->get_time(), 600, 1e-6);
    s->play(false, 0); // a paused sound resumes
    // Resuming continues from the position set during the pause: 600 + 125 = 725.
    step(0.125);
    EXPECT_NEAR(s->get_time(), 725, 1e-6);
    s->play(false, 0); // already playing: nothing
    EXPECT_NEAR(s->get_time(), 725, 1e-6);
    // With true the call restarts a playing sound, here at 200 ms, where false left it at 725.
    s->play(true, 200);
    EXPECT_NEAR(s->get_time(), 200, 1e-6);
    s->stop();
    EXPECT_FALSE(s->get_playing());
    // Unlike pause, stop gives up the position and goes back to 0.
    EXPECT_EQ(s->get_time(), 0);
}

TEST_F(Sounds, OnCompleteOncePerLoopAndAtTheEnd) {
    int loops = 0, ends = 0;
    auto looped = rt::make<FlxSound>(), once = rt::make<FlxSound>();
    looped->loadEmbedded(tone(), true, false, counter(loops));
    once->loadEmbedded(tone(), false, false, counter(ends));
    FlxG::sound->list->add(looped.get());
    FlxG::sound->list->add(once.get());
    looped->play(false, 0);
    once->play(false, 0);
    for (int i = 0; i < 5; ++i)
        step(0.5); // 2.5 s
    // 2.5 s of a one-second loop passes its end at 1 s and 2 s, giving two calls and a position of
    // 500 ms. The sound that does not loop ends at 1 s, calls back once and rewinds.
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(looped->get_playing());
    EXPECT_NEAR(looped->get_time(), 500, 1e-6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(once->get_playing());
    EXPECT_EQ(once->get_time(), 0);
    // Runs from 2.5 s to 4.5 s, crossing the ends at 3 s and 4 s, so the count goes from 2 to 4.
    step(2.0); // one long frame over two loops fires twice
    EXPECT_EQ(loops, 4);
}

TEST_F(Sounds, OneShotsFreeThemselvesAndMusicSurvivesStateSwitch) {
    int done = 0;
    auto& fe = *FlxG::sound;
    FlxSound* shot = fe.play(rt::Value("sounds/blip.ogg"), 0.4, false, nullptr, true, counter(done));
    // The reference keeps the object readable after the front end has let go of it, so isDestroyed
    // can still be asked below.
    rt::Ref<FlxSound> keepShot(shot);
    EXPECT_TRUE(fe.list->contains(shot));
    EXPECT_DOUBLE_EQ(shot->get_volume(), 0.4);
    EXPECT_EQ(shot->get_group(), fe.defaultSoundGroup.get());
    fe.playMusic(tone(), 1.0, true, nullptr);
    rt::Ref<FlxSound> music = fe.get_music();
    EXPECT_EQ(music->get_group(), fe.defaultMusicGroup.get());
    // 0.3 s outlasts the blip of about 250 ms: it completes, calls back, is destroyed and leaves
    // the list in this one step.
    step(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(shot->isDestroyed());
    EXPECT_FALSE(fe.list->contains(shot));
    auto level = fe.load(tone(), 1.0, false, nullptr, false, true, {}, {}, {});
    rt::Ref<FlxSound> keepLevel(level);
    // A state switch destroys the ordinary loaded sound, while the music must remain the same
    // object, not a restarted replacement.
    FlxG::onStateSwitch();
    EXPECT_TRUE(level->isDestroyed());
    EXPECT_EQ(fe.get_music(), music.get());
    step(0.2);
    EXPECT_NEAR(music->get_time(), 500, 1e-6); // the music kept time through the switch
}

TEST_F(Sounds, FadesRunOnTheSoundsOwnClock) {
    auto& fe = *FlxG::sound;
    fe.playMusic(tone(), 1.0, true, nullptr);
    int faded = 0;
    fe.get_music()->fadeOut(1.0, 0.0, counter(faded));
    // Half of a one-second fade from 1 to 0 leaves the volume at 0.5.
    step(0.5);
    EXPECT_NEAR(fe.get_music()->get_volume(), 0.5, 1e-9);
    FlxG::onStateSwitch(); // timers and tweens go, the music's fade does not
    step(0.5);
    EXPECT_NEAR(fe.get_music()->get_volume(), 0, 1e-9);
    EXPECT_EQ(faded, 1);
    auto s = rt::make<FlxSound>();
    s->loadEmbedded(tone(), false, false, {});
    fe.list->add(s.get());
    s->fadeIn(1.0, 0.0, 0.8, {}); // starts a stopped sound
    EXPECT_TRUE(s->get_playing());
    // A quarter of the way from 0 to 0.8 is 0.2.
    step(0.25);
    EXPECT_NEAR(s->get_volume(), 0.2, 1e-9);
}

// playMusic loads the new track into the existing music object. A fade left over from the old
// track would go on pulling the volume to 0 and would call the old callback.
TEST_F(Sounds, NewMusicOnTheReusedSoundDropsARunningFade) {
    auto& fe = *FlxG::sound;
    fe.playMusic(tone(), 1.0, true, nullptr);
    int faded = 0;
    fe.get_music()->fadeOut(1.0, 0.0, counter(faded));
    step(0.5);
    fe.playMusic(tone(), 0.9, true, nullptr);
    // Long enough for the old fade, half done by now, to have finished had it survived.
    step(1.0);
    EXPECT_NEAR(fe.get_music()->get_volume(), 0.9, 1e-9);
    EXPECT_EQ(faded, 0);
}

TEST_F(Sounds, APathThatNamesNoSoundIsSilentWithOneLogLine) {
    auto& fe = *FlxG::sound;
    for (const char* bad : {"sounds/missing.ogg", "sounds/broken.ogg"}) {
        // Capturing covers both loads and the following step, so a message repeated during the
        // update would be counted as well.
        testing::internal::CaptureStdout();
        FlxSound* shot = nullptr;
        EXPECT_NO_THROW(shot = fe.play(rt::Value(bad), 1.0, false, nullptr, false, {}));
        EXPECT_NO_THROW(fe.playMusic(rt::Value(bad), 1.0, true, nullptr));
        step(0.1);
        std::string log = testing::internal::GetCapturedStdout();
        // A failed load still returns a sound object, so callers can use the result without a null
        // check; it simply does not play.
        ASSERT_NE(shot, nullptr);
        EXPECT_FALSE(shot->get_playing());
        EXPECT_FALSE(fe.get_music()->get_playing());
        // One line for each of the two loads, naming the file.
        size_t first = log.find(bad), second = first == std::string::npos ? first : log.find(bad, first + 1);
        // When the first search fails, second takes over npos, because npos + 1 would wrap to 0
        // and search from the beginning again.
        EXPECT_NE(second, std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    }
}

// With nothing loaded, the playback calls must do no harm, and play, pause and resume still return
// the sound so that they can be chained.
TEST_F(Sounds, EmptySoundAcceptsEveryCall) {
    auto s = rt::make<FlxSound>();
    s->play(true, 100)->pause()->resume()->stop();
    s->set_time(500);
    s->set_volume(3); // clamped
    s->set_looped(true);
    s->fadeIn(1, 0, 1, {});
    s->update(0.5);
    EXPECT_EQ(s->get_time(), 0);
    EXPECT_EQ(s->get_length(), 0);
    EXPECT_FALSE(s->get_playing());
    // The reflected call has no arguments, so play must fill in its defaults; it returns the same
    // object as the typed call.
    EXPECT_EQ(s->callMethod("play", {}).asObject(), s.get());
    // A value of the wrong kind throws, whereas a path that cannot be loaded is logged and stays
    // silent.
    EXPECT_THROW(s->loadEmbedded(rt::Value(3), false, false, {}), rt::Error);
}

TEST_F(Sounds, VolumeGroupsAndMute) {
    auto& fe = *FlxG::sound;
    fe.set_volume(2);
    EXPECT_EQ(fe.get_volume(), 1);
    // Muting brings the gain to 0 without losing the volume: after the second toggle, 1 - 0.25
    // gives 0.75.
    fe.toggleMuted();
    EXPECT_EQ(fe.masterGain(), 0);
    fe.toggleMuted();
    fe.changeVolume(-0.25);
    EXPECT_EQ(fe.masterGain(), 0.75);
    auto group = rt::make<FlxSoundGroup>(0.5);
    auto s = rt::make<FlxSound>();
    s->set_group(group.get());
    EXPECT_EQ(s->get_group(), group.get());
    // A sound belongs to one group at a time, so adding it here has to take it out of the old
    // group too.
    fe.defaultSoundGroup->add(s.get()); // moves it
    EXPECT_TRUE(group->sounds().empty());
    EXPECT_EQ(s->get_group(), fe.defaultSoundGroup.get());
}

TEST_F(Sounds, FocusGainResumesOnlyTheSoundsTheLossPaused) {
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(rt::make<FlxState>()));
    auto& fe = *FlxG::sound;
    fe.playMusic(tone(), 1, true, nullptr);
    FlxSound* music = fe.get_music();
    FlxSound* playing = fe.play(tone(), 1, true, nullptr, false, {});
    FlxSound* heldByHand = fe.play(tone(), 1, true, nullptr, false, {});
    heldByHand->pause(); // an editor's playback stopped with a key before the window went away
    // Both passes lose focus with autoPause on; they differ in its value when focus returns.
    // Resuming must depend on what the loss paused, not on the flag at that moment.
    for (bool autoPause : {true, false}) {
        FlxG::autoPause = true;
        game->focusChanged(false);
        EXPECT_FALSE(music->get_playing());
        EXPECT_FALSE(playing->get_playing());
        FlxG::autoPause = autoPause; // turned off while away: what the loss paused still comes back
        game->focusChanged(true);
        EXPECT_TRUE(music->get_playing()) << autoPause;
        EXPECT_TRUE(playing->get_playing()) << autoPause;
        EXPECT_FALSE(heldByHand->get_playing()) << autoPause;
        EXPECT_TRUE(heldByHand->get_paused()) << autoPause;
    }
    // Paused by hand while away: it stays paused when the window comes back.
    game->focusChanged(false);
    music->pause();
    game->focusChanged(true);
    EXPECT_FALSE(music->get_playing());
    EXPECT_TRUE(playing->get_playing());
    // autoPause is static, so the false left by the loop would otherwise carry over into later
    // tests.
    FlxG::autoPause = true;
}

} // namespace
