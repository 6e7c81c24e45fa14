#pragma once

#include "engine/scene/FlxTypedSpriteGroup.h"

#include <string>

// One week's title art in the story menu, gliding to its row: targetY 0 rests at y 480, each row
// 120 pixels from the next.
class MenuItem : public FlxTypedSpriteGroup {
    RT_CLASS(MenuItem)
  public:
    static constexpr const char* artBase = "assets/images/campaign-ui-week/week";
    static constexpr double rowHeight = 120;
    static constexpr double restY = 480;

    // Reads the week list for the week's animation prefix.
    explicit MenuItem(double x = 0, double y = 0, int32_t weekNum = 0);
    // With the prefix already read, for a menu that builds many items from one reading.
    MenuItem(double x, double y, int32_t weekNum, const std::string& prefix);

    double targetY = 0;
    rt::Ref<FlxSprite> week;

    void update(double elapsed) override;

  private:
    void build(int32_t weekNum, const std::string& prefix);
};
