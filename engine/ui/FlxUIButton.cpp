/*
 * Adds to the plain button a width that fits its text, free resizing and a toggled look. Each
 * resize builds a new strip of looks and hands it to setLook.
 */
#include "engine/ui/FlxUIButton.h"

#include "engine/core/SceneProxy.h"
#include "engine/ui/UISkin.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPadding = 8;
}

FlxUIButton::FlxUIButton(double x, double y, const std::string& text, rt::Value click)
    : FlxButton(x, y, text, std::move(click)) {
    // As wide as the label needs, never narrower than a plain button.
    label->set_fieldWidth(0);
    // Measured while the field width is 0, before resize fixes it again. A label 90.3 wide needs
    // 98.3, so 99; one 50 wide needs 58 and gets the default 80.
    double needed = std::ceil(label->width + kPadding);
    resize(std::max<double>(DEFAULT_WIDTH, needed), DEFAULT_HEIGHT);
}

void FlxUIButton::resize(double w, double h) {
    // Rounded to whole pixels and kept at 4 or more, so a width of 2 becomes 4.
    int32_t iw = std::max(4, int32_t(std::lround(w))), ih = std::max(4, int32_t(std::lround(h)));
    setLook(UISkin::button(iw, ih), iw, ih);
}

bool FlxUIButton::set_toggled(bool on) {
    toggled_ = on;
    // An open tab stands on the panel's face: its label takes the panel's text colour.
    if (label) label->set_color(on ? UISkin::PANEL_TEXT_COLOR : UISkin::TEXT_COLOR);
    // Must follow the change of toggled_, which lookFrame reads.
    showFrame(lookFrame());
    return on;
}

int32_t FlxUIButton::lookFrame() const {
    // Frames 0 to 2 follow status; while toggled, the fourth frame shows whatever the pointer
    // does.
    return toggled_ ? 3 : status;
}

RT_REFLECT(FlxUIButton, "FlxUIButton", "flixel.addons.ui.FlxUIButton") {
    using T = FlxUIButton;
    b.parent<FlxButton>()
        .ctor<double, double, std::string, rt::Value>({0.0, 0.0, "", rt::Value()})
        .extensible<SceneProxy<FlxUIButton>, double, double, std::string, rt::Value>(
            {0.0, 0.0, "", rt::Value()})
        .field("name", &T::name)
        .property("toggled", &T::get_toggled, &T::set_toggled)
        .method("resize", &T::resize)
        .method("getLabel", &T::getLabel);
}
