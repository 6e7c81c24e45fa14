#pragma once

#include "engine/scene/FlxSprite.h"

enum class FlxBarFillDirection {
    LEFT_TO_RIGHT,
    RIGHT_TO_LEFT,
    TOP_TO_BOTTOM,
    BOTTOM_TO_TOP,
    HORIZONTAL_INSIDE_OUT,
    HORIZONTAL_OUTSIDE_IN,
    VERTICAL_INSIDE_OUT,
    VERTICAL_OUTSIDE_IN
};
const rt::EnumInfo& flxBarFillDirectionEnum();

// A bar filled in proportion to a value between min and max, optionally read every frame from a
// field of a parent object.
class FlxBar : public FlxSprite {
    RT_CLASS(FlxBar)
  public:
    FlxBar(double x = 0, double y = 0, rt::Value direction = rt::Value(), int32_t width = 100,
           int32_t height = 10, rt::Value parentRef = rt::Value(), const std::string& variable = "",
           double min = 0, double max = 100, bool showBorder = false);

    rt::Value parent;
    std::string parentVariable;
    int32_t barWidth;
    int32_t barHeight;
    // How finely the fill moves: 100 steps over the whole range by default.
    int32_t numDivisions = 100;

    void update(double elapsed) override;
    void destroy() override;

    FlxBar* createFilledBar(int32_t empty, int32_t fill, bool showBorder = false, int32_t border = -1);
    FlxBar* createColoredEmptyBar(int32_t empty, bool showBorder = false, int32_t border = -1);
    FlxBar* createColoredFilledBar(int32_t fill, bool showBorder = false, int32_t border = -1);
    void setRange(double min, double max);
    void setParent(rt::Value parentRef, const std::string& variable);

    double get_value() const { return value_; }
    double set_value(double v);
    double get_min() const { return min_; }
    double get_max() const { return max_; }
    double get_range() const { return max_ - min_; }
    double get_percent() const;
    double set_percent(double p);
    rt::Value get_fillDirection() const;
    rt::Value set_fillDirection(rt::Value direction);
    // Pixels of the bar's length that are filled now.
    int32_t filledLength() const;

  private:
    rt::Ref<BitmapData> makeBar(int32_t color, bool showBorder, int32_t border) const;
    void redraw();

    FlxBarFillDirection direction_ = FlxBarFillDirection::LEFT_TO_RIGHT;
    double min_, max_, value_;
    rt::Ref<BitmapData> empty_, filled_;
    rt::Ref<BitmapData> canvas_;
    int32_t shownLength_ = -1;
};
