/*
 * Checks which grid cell a health icon shows for a character and state, and how it mirrors,
 * follows another sprite and shares its image. The fixture starts a headless game first, since
 * icons load their graphics through FlxG. Setting a state moves the animation frame, and the tests
 * read the cell back from the animation rather than from the stored state.
 */
#include "source/play/HealthIcon.h"
#include "engine/core/FlxState.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "source/core/Main.h"
#include "tests/engine/part1/HeadlessGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Icons read the pack's lists and images from the repository root.
class HealthIconTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FlxG::headless = true;
        game = std::make_unique<HeadlessGame>(new FlxState());
    }
    std::unique_ptr<HeadlessGame> game;
};

int32_t cellShown(const HealthIcon& icon) {
    return icon.animation->get_frameIndex();
}

} // namespace

TEST_F(HealthIconTest, StatesPickTheFacesOfTheList) {
    // Cells come from the character's list and not from a base plus the state: dad's state 3 is
    // cell 11, three after its normal 8, but face shows 12 for state 3 and 13 for state 1.
    struct Case {
        const char* character;
        int32_t state;
        int32_t cell;
    } cases[] = {{"bf", 0, 0},    {"bf", 1, 1},    {"bf", 2, 2},    {"bf", 3, 3},
                 {"face", 1, 13}, {"face", 3, 12}, {"face", 2, 14}, {"dad", 3, 11}};
    for (const Case& c : cases) {
        auto icon = rt::make<HealthIcon>(rt::Value(c.character));
        EXPECT_EQ(icon->set_iconState(c.state), c.state);
        EXPECT_EQ(cellShown(*icon), c.cell) << c.character << " state " << c.state;
    }
}

TEST_F(HealthIconTest, UnknownStatesAreStoredWithoutMovingTheFrame) {
    auto icon = rt::make<HealthIcon>(rt::Value("gf"));
    icon->set_iconState(1);
    // State 7 has no face, so the cell stays at 5, where state 1 put it, although the getter now
    // returns 7.
    icon->set_iconState(7);
    EXPECT_EQ(icon->get_iconState(), 7);
    EXPECT_EQ(cellShown(*icon), 5);
}

TEST_F(HealthIconTest, UnlistedAndEmptyNamesShowTheFirstGridCell) {
    for (const char* character : {"nobody", ""}) {
        auto icon = rt::make<HealthIcon>(rt::Value(character));
        for (int32_t state : {0, 1, 2, 3}) {
            icon->set_iconState(state);
            EXPECT_EQ(cellShown(*icon), 0) << "'" << character << "' state " << state;
        }
        EXPECT_EQ(icon->frameWidth, HealthIcon::cellSize);
    }
}

TEST_F(HealthIconTest, PlayerIconsAreMirroredAcrossSwitches) {
    auto plain = rt::make<HealthIcon>();
    EXPECT_FALSE(plain->animation->getByName("icon")->flipX);
    EXPECT_EQ(cellShown(*plain), 0) << "bf by default";
    auto mine = rt::make<HealthIcon>(rt::Value("bf"), true);
    mine->set_iconState(1);
    mine->switchAnim(rt::Value("dad"));
    EXPECT_TRUE(mine->animation->getByName("icon")->flipX);
    EXPECT_EQ(cellShown(*mine), 8) << "a switch shows the normal face";
    // The stored state survives the switch, so until a state is set again it says 1 while the
    // normal face shows.
    EXPECT_EQ(mine->get_iconState(), 1);
    EXPECT_DOUBLE_EQ(mine->scrollFactor->x, 0);
    EXPECT_TRUE(mine->antialiasing);
}

TEST_F(HealthIconTest, FollowsItsTracker) {
    auto icon = rt::make<HealthIcon>();
    auto tracker = rt::make<FlxSprite>(100, 200);
    tracker->makeGraphic(40, 10);
    icon->setField("sprTracker", rt::Value(tracker));
    icon->update(0);
    // The icon sits 10 to the right of the tracker's right edge and 30 above its top: 100 + 40 +
    // 10 = 150 and 200 - 30 = 170.
    EXPECT_DOUBLE_EQ(icon->x, 150);
    EXPECT_DOUBLE_EQ(icon->y, 170);
    // A value that is not a sprite clears the tracker instead of leaving the old one in place.
    icon->setField("sprTracker", rt::Value("not a sprite"));
    EXPECT_FALSE(icon->sprTracker);
}

TEST_F(HealthIconTest, IconsWithoutTheirOwnImageShareTheOneGrid) {
    auto first = rt::make<HealthIcon>(rt::Value("dad"));
    auto second = rt::make<HealthIcon>(rt::Value("nobody"));
    auto record = rt::make<HealthIcon>(rt::Value("bf"));
    record->switchAnim(rt::Value("gf"));
    // Without this check, two null graphics would compare equal below and the test would pass.
    ASSERT_TRUE(first->get_graphic());
    EXPECT_EQ(first->get_graphic(), second->get_graphic());
    EXPECT_EQ(first->get_graphic(), record->get_graphic()) << "a switch decodes nothing again";
    EXPECT_EQ(first->get_graphic(), FlxG::bitmap->get(HealthIcon::gridPath));
}
