#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedSpriteGroup.h"
#include "engine/ui/FlxButton.h"

#include <string>

// A number with + and − buttons, always held in [min, max]. A click that changes it sends
// "change_numeric_stepper" with the stepper as sender; a value set from code sends nothing.
class FlxUINumericStepper : public FlxSpriteGroup {
    RT_CLASS(FlxUINumericStepper)
  public:
    static constexpr const char* CHANGE_EVENT = "change_numeric_stepper";

    FlxUINumericStepper(double x = 0, double y = 0, double step = 1, double value = 0, double min = -999,
                        double max = 999, int32_t decimals = 0);

    std::string name;
    rt::Value params;

    double get_value() const { return value_; }
    // NaN leaves the value as it was; anything else is held in [min, max].
    double set_value(double v);
    double get_stepSize() const { return step_; }
    double set_stepSize(double step);
    double get_min() const { return min_; }
    double set_min(double min);
    double get_max() const { return max_; }
    double set_max(double max);
    int32_t get_decimals() const { return decimals_; }
    int32_t set_decimals(int32_t decimals);

    void destroy() override;

  private:
    void click(double direction);
    void checkBounds();
    void show();
    // Bad settings are logged once each, naming the stepper.
    void complain(unsigned fault, const std::string& what);
    // A setting that must be a finite number: anything else is logged and the old one stays.
    void takeFinite(double& setting, double v, unsigned fault, const char* what);
    std::string describe() const;

    rt::Ref<FlxSprite> box_;
    rt::Ref<FlxText> text_;
    rt::Ref<FlxButton> plus_;
    rt::Ref<FlxButton> minus_;
    double value_ = 0;
    double step_ = 1;
    double min_ = -999;
    double max_ = 999;
    int32_t decimals_ = 0;
    unsigned logged_ = 0;
};
