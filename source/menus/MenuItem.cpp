/*
 * Shows a week's title image, from a sheet or a plain picture, and moves it toward its row on
 * every update. Both constructors end in build, which fills week; update reads targetY afresh each
 * time.
 */
#include "source/menus/MenuItem.h"

#include "engine/anim/FlxAnimationController.h"
#include "source/core/CoolUtil.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"
#include "source/progress/WeekList.h"

MenuItem::MenuItem(double x, double y, int32_t weekNum) : FlxTypedSpriteGroup(x, y) {
    build(weekNum, WeekList::week(WeekList::readOrLog(), weekNum).animation);
}

MenuItem::MenuItem(double x, double y, int32_t weekNum, const std::string& prefix)
    : FlxTypedSpriteGroup(x, y) {
    build(weekNum, prefix);
}

void MenuItem::build(int32_t weekNum, const std::string& prefix) {
    std::string base = artBase + std::to_string(weekNum);
    week = rt::make<FlxSprite>(0, 0);
    if (!QTBAssets::exists(base + ".xml")) {
        // No sheet: the image whole, unanimated.
        OptionalContent::loadImage(*week, base + ".png");
    } else {
        week->set_frames(OptionalContent::sparrow(base + ".png", base + ".xml"));
        week->animation->addByPrefix("default", prefix, 24, true, false, false);
        week->animation->play("default", false, false, 0);
        // Played, then paused at once, so the title stands on its first frame.
        week->animation->pause();
    }
    add(week.get());
    week->updateHitbox();
}

void MenuItem::update(double elapsed) {
    FlxTypedSpriteGroup::update(elapsed);
    // The share of the way covered per update: 0.17 at 60 fps, 0.085 at 120, so the glide takes
    // about the same time.
    double rate = 0.17 / (CoolUtil::fps / 60.0);
    // From 480 with targetY 1 the goal is 600, and a first step at 60 fps lands on 500.4.
    set_y(y + rate * ((targetY * rowHeight + restY) - y));
}

RT_REFLECT(MenuItem, "MenuItem", "MenuItem") {
    b.parent<FlxTypedSpriteGroup>()
        .ctor<double, double, int32_t>({0.0, 0.0, 0})
        .field("targetY", &MenuItem::targetY)
        .field("week", &MenuItem::week)
        .method("update", &MenuItem::update);
}
