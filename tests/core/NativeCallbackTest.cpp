#include "source/core/NativeCallback.h"

#include "engine/scene/FlxSprite.h"

#include <gtest/gtest.h>

namespace {

// A callback stored past its object (a timer's, a button's) fires only while that object lives.
TEST(WeakCallbackTest, RunsOnlyOnAnObjectThatIsNeitherDestroyedNorFreed) {
    enum Fate { Alive, Destroyed, Freed };
    for (Fate fate : {Alive, Destroyed, Freed}) {
        auto sprite = rt::make<FlxSprite>(0, 0);
        int runs = 0;
        rt::Value callback = weakCallback(*sprite, "move", [&runs](FlxSprite& s) {
            s.x += 1;
            ++runs;
        });
        if (fate != Alive) sprite->destroy();
        if (fate == Freed) sprite = nullptr;
        rt::callValue(callback, {});
        EXPECT_EQ(runs, fate == Alive ? 1 : 0) << "fate " << fate;
    }
}

} // namespace
