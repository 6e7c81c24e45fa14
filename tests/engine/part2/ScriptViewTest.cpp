/*
 * Looks at the engine the way a script does: classes and enums are found by string in the
 * registry, and a timer and a tween are created, started and read through reflected calls and
 * field names. Time moves when the test calls update on the global timer or tween manager, so each
 * expected value follows from the seconds handed in. Names that give access to files or programs
 * are checked to be missing from the same registry.
 */
#include "engine/fx/FlxTimerManager.h"
#include "engine/fx/FlxTweenManager.h"
#include "runtime/Record.h"
#include "runtime/Registry.h"

#include <gtest/gtest.h>

namespace {

// Both the short name and the full package path have to resolve. EXPECT rather than ASSERT lets
// one run report each missing name.
TEST(ScriptView, ClassesResolveUnderTheNamesScriptsUse) {
    for (const char* name : {"FlxTimer",
                             "FlxTween",
                             "FlxEase",
                             "FlxFlicker",
                             "FlxMath",
                             "FlxAngle",
                             "FlxRandom",
                             "FlxColor",
                             "FlxSort",
                             "FlxKey",
                             "FlxKeyboard",
                             "FlxMouse",
                             "FlxGamepad",
                             "FlxGamepadInputID",
                             "FlxGamepadManager",
                             "FlxActionSet",
                             "FlxActionDigital",
                             "FlxActionInput",
                             "FlxActionManager",
                             "FlxInputState",
                             "FlxSound",
                             "FlxSoundGroup",
                             "FlxSave",
                             "flixel.util.FlxTimer",
                             "flixel.tweens.FlxEase",
                             "flixel.input.actions.FlxActionDigital"})
        EXPECT_NE(rt::Registry::findClass(name), nullptr) << name;
    // Enums have a lookup of their own, so the class loop above would not notice a missing one.
    EXPECT_NE(rt::Registry::findEnum("FlxInputDevice"), nullptr);
    // Nothing that reaches files or programs by itself is offered to scripts.
    for (const char* hidden : {"FileSystem", "UrlOpener", "FileDialog", "Process", "AtomicFile"})
        EXPECT_EQ(rt::Registry::findClass(hidden), nullptr) << hidden;
}

TEST(ScriptView, ATimerAndATweenDrivenByName) {
    auto timerClass = rt::Registry::classValue(*rt::Registry::findClass("FlxTimer"));
    auto timer = rt::Registry::findClass("FlxTimer")->createInstance({});
    int fired = 0;
    // A period of 0.5 s with two loops. The callback holds fired by reference, which works because
    // the timer finishes before this test returns.
    timer->callMethod("start", {0.5,
                                rt::Value(rt::makeFunction("cb",
                                                           [&](const rt::Args&) {
                                                               ++fired;
                                                               return rt::Value();
                                                           })),
                                2});
    // One frame of 1.0 s holds two periods of 0.5 s, so a single update has to call back twice and
    // then finish the timer.
    FlxTimerManager::global().update(1.0);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(timer->getField("finished").truthy());
    // Compares addresses: the manager a script reads must be the very object C++ code updates.
    EXPECT_EQ(timerClass.get("globalManager").asObject(), &FlxTimerManager::global());

    auto target = rt::Record::of({{"alpha", 1.0}});
    auto ease = rt::Registry::classValue(*rt::Registry::findClass("FlxEase")).get("quadOut");
    auto tweenClass = rt::Registry::classValue(*rt::Registry::findClass("FlxTween"));
    tweenClass.asObject()->callMethod("tween",
                                      {rt::Value(target), rt::Value(rt::Record::of({{"alpha", 0.0}})), 0.4,
                                       rt::Value(rt::Record::of({{"ease", ease}}))});
    FlxTweenManager::global().update(0.2);
    EXPECT_NEAR(target->get("alpha").asFloat(), 0.25, 1e-9); // quadOut at half time: 0.75 of the way
    FlxTweenManager::global().update(0.2);
    // Compared exactly, since a finished tween has to land on its end value, not just near it.
    EXPECT_EQ(target->get("alpha").asFloat(), 0);
    EXPECT_EQ(tweenClass.get("PINGPONG").asInt(), 4);
}

} // namespace
