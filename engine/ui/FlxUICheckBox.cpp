/*
 * Draws a tickable box with its label and turns a click on either into a toggle. Each update
 * hit-tests box and label through UIPointer and feeds the result to press_, which decides when a
 * click is complete; then the state flips, the callback runs, and the event goes out last. The
 * tick itself is painted in draw(), after the group's own members.
 */
#include "engine/ui/FlxUICheckBox.h"

#include "engine/core/SceneProxy.h"
#include "engine/ui/FlxUI.h"
#include "engine/ui/UIDecal.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UISkin.h"

#include <algorithm>

namespace {
constexpr double kLabelGap = 4;
}

FlxUICheckBox::FlxUICheckBox(double x, double y, rt::Value, rt::Value, const std::string& text,
                             int32_t labelWidth, rt::Value params_, rt::Value callback_)
    : FlxSpriteGroup(x, y, 0), params(std::move(params_)), callback(std::move(callback_)) {
    box_ = rt::make<FlxSprite>(0, 0);
    box_->loadGraphic(rt::Value(UISkin::checkBox(BOX_SIZE)), true, BOX_SIZE, BOX_SIZE);
    mark_ = rt::make<FlxSprite>(0, 0);
    mark_->loadGraphic(rt::Value(UISkin::checkMark(BOX_SIZE)));
    label_ = rt::make<FlxText>(BOX_SIZE + kLabelGap, 0, std::max(1, labelWidth), text, UISkin::LABEL_SIZE);
    label_->set_color(UISkin::PANEL_TEXT_COLOR);
    // A line of the label is a little taller than the box: its first line centred beside it.
    label_->y = -1;
    add(box_.get());
    add(label_.get());
}

bool FlxUICheckBox::set_checked(bool on) {
    return checked_ = on;
}

std::string FlxUICheckBox::get_text() const {
    return label_ ? label_->get_text() : std::string();
}

std::string FlxUICheckBox::set_text(const std::string& text) {
    if (label_) label_->set_text(text);
    return text;
}

void FlxUICheckBox::update(double elapsed) {
    FlxSpriteGroup::update(elapsed);
    if (!visible || isDestroyed()) {
        // Drops a press begun before the box was hidden, so it cannot finish as a click once the
        // box is shown again.
        press_.reset();
        return;
    }
    bool over = UIPointer::over(*box_) || UIPointer::over(*label_);
    box_->showFrame(over ? 1 : 0);
    if (!press_.update(over)) return;
    // The callback or an event handler may release the last other reference; this one keeps the
    // object valid until the function returns.
    rt::Ref<FlxUICheckBox> keep(this);
    checked_ = !checked_;
    if (!callback.isNull()) {
        // Runs a copy, since the callback may replace or clear this field, as destroy() does,
        // while it is still running.
        rt::Value fn = callback;
        rt::callValue(fn, {});
        if (isDestroyed()) return;
    }
    // Reads checked_ after the callback, so a state the callback set itself is the one sent.
    FlxUI::event(CLICK_EVENT, this, rt::Value(checked_), params);
}

void FlxUICheckBox::draw() {
    FlxSpriteGroup::draw();
    if (!checked_ || !box_->visible) return;
    // The tick is no member: the group's visibility changes would show it unticked.
    UIDecal::drawOver(*mark_, *box_, box_->x, box_->y);
}

void FlxUICheckBox::destroy() {
    callback = rt::Value();
    params = rt::Value();
    // The group does not hold mark_, so its own destroy would not reach it.
    if (mark_) mark_->destroy();
    FlxSpriteGroup::destroy();
}

RT_REFLECT(FlxUICheckBox, "FlxUICheckBox", "flixel.addons.ui.FlxUICheckBox") {
    using T = FlxUICheckBox;
    b.parent<FlxSpriteGroup>()
        .ctor<double, double, rt::Value, rt::Value, std::string, int32_t, rt::Value, rt::Value>(
            {0.0, 0.0, rt::Value(), rt::Value(), "", 100, rt::Value(), rt::Value()})
        .field("name", &T::name)
        .field("params", &T::params)
        .field("callback", &T::callback)
        .property("checked", &T::get_checked, &T::set_checked)
        .property("text", &T::get_text, &T::set_text)
        .method("getLabel", &T::getLabel)
        .staticProperty("CLICK_EVENT", [] { return std::string(T::CLICK_EVENT); });
}
