/*
 * Checks the FlxG that scripts see, a view over the engine's own FlxG. The tests evaluate short
 * programs through HostEngineTest and compare the results with the C++ side, in both directions.
 * Some view members read and write the engine directly, while others, such as random and sound,
 * are fields of the view that a script can empty without touching the engine. The engine's statics
 * outlive a single test, so a test that changes them may have to put them back.
 */
#include "HostScript.h"

#include "source/core/HscriptGlobals.h"

#include "engine/audio/FlxSound.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxRect.h"
#include "engine/fx/FlxRandom.h"
#include "engine/input/FlxMouse.h"

#include <gtest/gtest.h>

namespace {

// Headless engine services (null audio device) and a fresh FlxG view, in the fixture folder.
class ScriptFlxG : public HostEngineTest {};

} // namespace

TEST_F(ScriptFlxG, LiveMembersReadAndWriteTheEngine) {
    // These are static engine values, so they are saved here and restored on the last line to keep
    // later tests on their usual timing.
    double saved[] = {FlxG::elapsed, FlxG::timeScale, FlxG::maxElapsed};
    FlxG::elapsed = 0.25;
    EXPECT_EQ(eval("FlxG.elapsed;"), rt::Value(0.25));
    // Width and height are compared with the engine's current values, not fixed numbers, so the
    // test does not depend on the window size.
    EXPECT_EQ(eval("FlxG.width + FlxG.height;"), rt::Value(FlxG::width + FlxG::height));
    eval("FlxG.timeScale = 0.5; FlxG.maxElapsed = 0.2;");
    EXPECT_EQ(FlxG::timeScale, 0.5);
    EXPECT_EQ(FlxG::maxElapsed, 0.2);
    EXPECT_EQ(eval("FlxG.get_timeScale();"), rt::Value(0.5)); // accessors are callable by name
    eval("FlxG.set_timeScale(2);");
    EXPECT_EQ(FlxG::timeScale, 2.0);
    // The rectangle itself, so a script's change reaches the engine.
    eval("FlxG.worldBounds.x = 17;");
    EXPECT_EQ(FlxG::worldBounds->x, 17);
    FlxG::elapsed = saved[0], FlxG::timeScale = saved[1], FlxG::maxElapsed = saved[2];
}

// Reading a name the view leaves out gives null, and writing one is ignored without an error. The
// same holds for writing elapsed, which scripts may only read, and for giving camera a value that
// is no camera.
TEST_F(ScriptFlxG, WhatTheViewDoesNotListIsEmptyAndUnwritable) {
    double elapsed = FlxG::elapsed;
    struct Case {
        const char* source;
        rt::Value result;
    } cases[] = {
        {"FlxG.save;", rt::Value()},
        {"FlxG.switchState;", rt::Value()},
        {"FlxG.resetState;", rt::Value()},
        {"FlxG.nothing = 3; FlxG.nothing;", rt::Value()},
        {"FlxG.elapsed = 5; FlxG.elapsed == 5;", rt::Value(false)},
        {"FlxG.camera = 'no camera'; FlxG.camera == 'no camera';", rt::Value(false)},
        {"var e = {}; FlxG.addPostProcess(e) == e;", rt::Value(true)},
        {"FlxG.removePostProcess({});", rt::Value()},
    };
    for (auto& c : cases)
        EXPECT_EQ(eval(c.source), c.result) << c.source;
    // The script comparison above shows only what the view returns; this shows that the assignment
    // did not reach the engine either.
    EXPECT_EQ(FlxG::elapsed, elapsed);
    // Reading save gives null quietly, but calling a method on that null raises an error.
    EXPECT_THROW(eval("FlxG.save.flush();"), rt::Error);
}

TEST_F(ScriptFlxG, PostProcessingSaysOnceThatItIsNotSupported) {
    testing::internal::CaptureStdout();
    // Three calls, with two different effects and both functions, must share a single notice.
    eval("var e = {}; FlxG.addPostProcess(e); FlxG.removePostProcess(e); FlxG.addPostProcess({});");
    std::string log = testing::internal::GetCapturedStdout();
    const std::string line = "Post-processing is not supported";
    size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << log;
    // Searching again from just past the first match finds any second copy of the line.
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
}

TEST_F(ScriptFlxG, RandomIsTheEnginesGenerator) {
    EXPECT_EQ(eval("FlxG.random;").asObject(), FlxG::random);
    // Seeding with the same number before each draw restarts the sequence, so the script's draw
    // and the native one must agree. A script call served by another generator would not follow
    // this seed.
    FlxG::random->set_initialSeed(42);
    rt::Value drawn = eval("FlxG.random.int(0, 1000000);");
    FlxG::random->set_initialSeed(42);
    EXPECT_EQ(drawn, rt::Value(FlxG::random->intRange(0, 1000000, rt::Value())));

    // A value of the wrong kind empties the view's field; the engine keeps its own.
    eval("FlxG.random = 3;");
    EXPECT_TRUE(eval("FlxG.random;").isNull());
    EXPECT_NE(FlxG::random, nullptr);
    eval("FlxG.sound = 'loud';");
    EXPECT_TRUE(eval("FlxG.sound;").isNull());
    // Puts the engine's generator back into the view, since the assignment of 3 emptied that
    // field, and shows that the field can be filled again.
    HscriptGlobals::view().asObject()->setField("random", rt::Value(FlxG::random));
    EXPECT_EQ(eval("FlxG.random;").asObject(), FlxG::random);
}

TEST_F(ScriptFlxG, InitGivesANewWrapperOverTheSameFrontEnd) {
    rt::Value before = eval("FlxG.sound;");
    eval("FlxG.init();");
    rt::Value after = eval("FlxG.sound;");
    // The wrapper is replaced, yet the checks below find the same front end and mouse behind the
    // view, so init does not restart the engine's services.
    EXPECT_NE(before.asObject(), after.asObject());
    EXPECT_EQ(eval("FlxG.sound.wrapping;").asObject(), FlxG::sound);
    EXPECT_EQ(eval("FlxG.mouse;").as<FlxMouse>(), FlxG::mouse);
}

TEST_F(ScriptFlxG, SoundsAndMusicByPath) {
    // A path is read through the facade; a sound object passes unchanged.
    auto* sound = eval("FlxG.sound.play('assets/sounds/hitSound.ogg');").as<FlxSound>();
    ASSERT_NE(sound, nullptr);
    // Only a path was passed, so these are the defaults: full volume, played once, and destroyed
    // by itself when done.
    EXPECT_EQ(sound->get_volume(), 1.0);
    EXPECT_FALSE(sound->get_looped());
    EXPECT_TRUE(sound->autoDestroy);
    EXPECT_TRUE(sound->get_playing());

    eval("FlxG.sound.playMusic('assets/sounds/hitSound.ogg');");
    FlxSound* music = FlxG::sound->get_music();
    ASSERT_NE(music, nullptr);
    // Unlike play, playMusic loops by default.
    EXPECT_TRUE(music->get_looped());
    EXPECT_EQ(music->get_volume(), 1.0);
    EXPECT_EQ(eval("FlxG.sound.music;").asObject(), music);

    // Assigning music changes the front end's.
    auto* loaded = eval("var s = FlxG.sound.load('assets/sounds/hitSound.ogg', 0.5, false, 'no group'); "
                        "FlxG.sound.music = s; s;")
                       .as<FlxSound>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(FlxG::sound->get_music(), loaded);
    // Neither load nor the assignment to music starts playback. The group argument was a string,
    // and the sound was still loaded.
    EXPECT_FALSE(loaded->get_playing());
    auto* again = eval("FlxG.sound.play(QTBAssets.getSound('assets/sounds/hitSound.ogg'));").as<FlxSound>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->get_playing());
}

// The fixture folder is the limit of what scripts may read. A path that climbs out of it gets the
// scope error, while one inside it that names no file gets the error with its path.
TEST_F(ScriptFlxG, UnreadableSoundPathsRaiseTheFacadeErrors) {
    struct Case {
        const char* path;
        std::string message;
    } cases[] = {
        {"../outside.ogg", "Tried to access a file that is out of scope."},
        {"assets/sounds/none.ogg", "File assets/sounds/none.ogg doesn't exist or cannot be read."},
    };
    for (auto& c : cases) {
        try {
            eval(std::string("FlxG.sound.play('") + c.path + "');");
            ADD_FAILURE() << c.path;
        } catch (const rt::Error& e) {
            // The message is searched for rather than compared whole, because the script error may
            // add the place of the call around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
