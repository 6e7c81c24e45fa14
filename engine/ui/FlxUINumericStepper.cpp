/*
 * Holds a number between two bounds and shows it with a fixed count of decimals. Values from code
 * enter through set_value(), those from the two buttons through click(); both clamp and then
 * refresh the text, but only click() sends the event. Changing a bound clamps the current value
 * again through checkBounds(). Numbers that are not finite are kept out of the settings and logged
 * by complain().
 */
#include "engine/ui/FlxUINumericStepper.h"

#include "engine/core/SceneProxy.h"
#include "engine/ui/FlxUI.h"
#include "engine/ui/UISkin.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int32_t kBoxWidth = 56;
constexpr int32_t kHeight = 18;

// Each fault is a separate bit, so logged_ can remember any mix of them; a new one needs the next
// power of two.
enum Fault : unsigned {
    kBadValue = 1,
    kBadStep = 2,
    kBadMin = 4,
    kBadMax = 8,
    kMinAboveMax = 16,
    kInfiniteValue = 32,
};

} // namespace

FlxUINumericStepper::FlxUINumericStepper(double x, double y, double step, double value, double min,
                                         double max, int32_t decimals)
    : FlxSpriteGroup(x, y, 0) {
    box_ = rt::make<FlxSprite>(0, 0);
    box_->loadGraphic(rt::Value(UISkin::field(kBoxWidth, kHeight)), true, kBoxWidth, kHeight);
    text_ = rt::make<FlxText>(0, 1, kBoxWidth, "", UISkin::LABEL_SIZE);
    text_->set_color(UISkin::TEXT_COLOR);
    text_->set_alignment("right");
    // The buttons belong to the stepper and hold these functions; a strong reference here would
    // form a cycle that keeps all of them alive.
    rt::Weak<FlxUINumericStepper> self(this);
    auto stepBy = [self](double direction) {
        return rt::Value(rt::makeFunction("step", [self, direction](const rt::Args&) {
            if (auto* s = self.get()) s->click(direction);
            return rt::Value();
        }));
    };
    plus_ = rt::make<FlxButton>(kBoxWidth, 0, "", stepBy(1));
    plus_->setLook(UISkin::stepButton(kHeight, 1), kHeight, kHeight);
    minus_ = rt::make<FlxButton>(kBoxWidth + kHeight, 0, "", stepBy(-1));
    minus_->setLook(UISkin::stepButton(kHeight, -1), kHeight, kHeight);
    add(box_.get());
    add(text_.get());
    add(plus_.get());
    add(minus_.get());
    set_decimals(decimals);
    set_stepSize(step);
    set_min(min);
    set_max(max);
    // Starts from the number nearest to 0 within the bounds, so a NaN passed to set_value() below
    // leaves a valid value in place.
    value_ = std::max(min_, std::min(0.0, max_));
    set_value(value);
}

std::string FlxUINumericStepper::describe() const {
    if (!name.empty()) return "FlxUINumericStepper \"" + name + "\"";
    return "FlxUINumericStepper at (" + rt::floatToString(x) + ", " + rt::floatToString(y) + ")";
}

void FlxUINumericStepper::complain(unsigned fault, const std::string& what) {
    if (logged_ & fault) return;
    logged_ |= fault;
    RT_LOG(describe() + ": " + what);
}

double FlxUINumericStepper::set_value(double v) {
    if (std::isnan(v)) {
        complain(kBadValue, "value NaN ignored; it stays " + rt::floatToString(value_));
        return value_;
    }
    // Infinity goes on to the clamp: with bounds -999 and 999, positive infinity becomes 999.
    if (std::isinf(v)) complain(kInfiniteValue, "value " + rt::floatToString(v) + " taken as its bound");
    // With min above max this holds min.
    value_ = std::max(min_, std::min(v, max_));
    show();
    return value_;
}

// `setting` refers to one of the stepper's own members and is written only when v is finite, so
// the clamps never compare against a NaN bound.
void FlxUINumericStepper::takeFinite(double& setting, double v, unsigned fault, const char* what) {
    if (std::isfinite(v)) {
        setting = v;
        return;
    }
    complain(fault, std::string(what) + " " + rt::floatToString(v) + " ignored; it stays " +
                        rt::floatToString(setting));
}

double FlxUINumericStepper::set_stepSize(double step) {
    takeFinite(step_, step, kBadStep, "step");
    return step_;
}

double FlxUINumericStepper::set_min(double min) {
    takeFinite(min_, min, kBadMin, "min");
    checkBounds();
    return min_;
}

double FlxUINumericStepper::set_max(double max) {
    takeFinite(max_, max, kBadMax, "max");
    checkBounds();
    return max_;
}

int32_t FlxUINumericStepper::set_decimals(int32_t decimals) {
    decimals_ = std::clamp(decimals, 0, 15);
    show();
    return decimals_;
}

// Called after either bound is set. Crossed bounds are logged, not rejected, and the clamp then
// yields min. A value moved by this is redrawn, but no event goes out.
void FlxUINumericStepper::checkBounds() {
    if (min_ > max_)
        complain(kMinAboveMax, "min " + rt::floatToString(min_) + " is above max " + rt::floatToString(max_) +
                                   "; it holds min");
    double held = std::max(min_, std::min(value_, max_));
    if (held != value_) {
        value_ = held;
        show();
    }
}

void FlxUINumericStepper::show() {
    if (!text_) return;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", int(decimals_), value_);
    // Leave a little room from the buttons.
    text_->set_text(std::string(buffer) + " ");
}

void FlxUINumericStepper::click(double direction) {
    double next = std::max(min_, std::min(value_ + direction * step_, max_));
    // Repeated steps of a tenth would drift; keep the value on the decimals shown when it is that close.
    double scale = std::pow(10.0, decimals_);
    // With one decimal, 0.2 + 0.1 gives 0.30000000000000004 and shown is 0.3; the gap is far below
    // 1e-9, so 0.3 is kept. A step of 0.25 from 0 has shown at 0.3, a gap of 0.05, so the value
    // stays 0.25.
    double shown = std::round(next * scale) / scale;
    if (std::abs(next - shown) < 1e-9 * std::max(1.0, std::abs(next))) next = shown;
    // At a bound the clamp returns the same value, so further clicks that way send nothing.
    if (next == value_) return;
    value_ = next;
    show();
    // An event handler may release the stepper; this holds it until the call returns.
    rt::Ref<FlxUINumericStepper> keep(this);
    FlxUI::event(CHANGE_EVENT, this, rt::Value(value_), params);
}

void FlxUINumericStepper::destroy() {
    params = rt::Value();
    FlxSpriteGroup::destroy();
}

RT_REFLECT(FlxUINumericStepper, "FlxUINumericStepper", "flixel.addons.ui.FlxUINumericStepper") {
    using T = FlxUINumericStepper;
    b.parent<FlxSpriteGroup>()
        .ctor<double, double, double, double, double, double, int32_t>({0.0, 0.0, 1.0, 0.0, -999.0, 999.0, 0})
        .field("name", &T::name)
        .field("params", &T::params)
        .property("value", &T::get_value, &T::set_value)
        .property("stepSize", &T::get_stepSize, &T::set_stepSize)
        .property("min", &T::get_min, &T::set_min)
        .property("max", &T::get_max, &T::set_max)
        .property("decimals", &T::get_decimals, &T::set_decimals)
        .staticProperty("CHANGE_EVENT", [] { return std::string(T::CHANGE_EVENT); });
}
