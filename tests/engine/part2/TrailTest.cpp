/*
 * Tests how FlxTrail makes its copies follow a sprite. The target is moved by hand between
 * updates; the trail takes its place every few updates and shows the stored places on its member
 * sprites, newest first. Changing the length adds or removes members, and a reset hides what is
 * shown.
 */
#include "../part1/HeadlessGame.h"

#include "engine/core/FlxState.h"
#include "engine/fx/FlxTrail.h"

#include <gtest/gtest.h>

namespace {

struct Trail : ::testing::Test {
    // Declared before target, so the game exists when target's initializer makes graphics and is
    // still there when target is released.
    HeadlessGame g{new FlxState()};
    rt::Ref<FlxSprite> target = [] {
        auto sheet = rt::make<FlxSprite>();
        sheet->makeGraphic(128, 32, int32_t(0xFF00FF00), true);
        auto s = rt::make<FlxSprite>();
        s->loadGraphic(rt::Value(sheet->get_graphic()), true, 32, 32); // four frames
        return s;
    }();
    // The index must be below the trail's current length, and the member must be a sprite, as the
    // cast result is dereferenced unchecked.
    static FlxSprite& copy(FlxTrail& t, int i) {
        return *dynamic_cast<FlxSprite*>(t.get_members()[size_t(i)]);
    }
};

TEST_F(Trail, CopiesShowWhereTheTargetWasFadingAlong) {
    // Three copies, a place taken every second update, alpha 0.4 for the newest and 0.05 less for
    // each older one.
    auto trail = rt::make<FlxTrail>(target.get(), rt::Value(), 3, 2, 0.4, 0.05);
    ASSERT_EQ(trail->get_length(), 3);
    for (int frame = 1; frame <= 8; ++frame) {
        target->x = frame * 10;
        target->angle = frame;
        target->animation->set_frameIndex(frame % 4);
        trail->update(1.0 / 60);
        if (frame == 2) {
            EXPECT_TRUE(copy(*trail, 0).visible);
            EXPECT_FALSE(copy(*trail, 1).visible); // nothing taken for it yet
        }
    }
    // Places were taken at frames 8, 6, 4: newest first, each fainter.
    double expectX[] = {80, 60, 40};
    for (int i = 0; i < 3; ++i) {
        FlxSprite& c = copy(*trail, i);
        EXPECT_TRUE(c.visible);
        EXPECT_EQ(c.x, expectX[i]);
        EXPECT_EQ(c.angle, expectX[i] / 10);
        // The frame index belongs to the stored place too: frames 8, 6 and 4 give 0, 2 and 0.
        EXPECT_EQ(c.animation->get_frameIndex(), int(expectX[i] / 10) % 4);
        EXPECT_NEAR(c.get_alpha(), 0.4 - 0.05 * i, 1e-9);
    }
}

TEST_F(Trail, LengthChangesAndReset) {
    auto trail = rt::make<FlxTrail>(target.get(), rt::Value(), 2, 1, 0.5, 0.1);
    trail->changeValuesEnabled(false, false, true, true); // x stays where the copy was
    target->x = 30;
    trail->update(0);
    EXPECT_EQ(copy(*trail, 0).x, 0);
    // 2 + 2 = 4 and then 4 - 3 = 1; the trail length and the number of group members must change
    // together.
    trail->increaseLength(2);
    EXPECT_EQ(trail->get_trailLength(), 4);
    EXPECT_EQ(trail->get_length(), 4);
    trail->decreaseLength(3);
    EXPECT_EQ(trail->get_trailLength(), 1);
    EXPECT_EQ(trail->get_length(), 1);
    trail->resetTrail();
    EXPECT_FALSE(copy(*trail, 0).visible);
    EXPECT_NE(rt::Registry::findClass("FlxTrail"), nullptr);
}

} // namespace
