/*
 * Draws a button from a strip of looks and runs a callback on a click. Each update turns the
 * pointer's position and the press state into a status, which picks the frame through lookFrame.
 * The label is not a group member: the button sizes, draws and destroys it itself.
 */
#include "engine/ui/FlxButton.h"

#include "engine/core/SceneProxy.h"
#include "engine/ui/UIDecal.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UISkin.h"

FlxButton::FlxButton(double x, double y, const std::string& text, rt::Value click)
    : FlxSprite(x, y), onClick(std::move(click)) {
    // Made before setLook, which fits the label's field to the button's width.
    label = rt::make<FlxText>(x, y, DEFAULT_WIDTH, text, UISkin::LABEL_SIZE);
    label->set_color(UISkin::TEXT_COLOR);
    label->set_alignment("center");
    setLook(UISkin::button(DEFAULT_WIDTH, DEFAULT_HEIGHT), DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

void FlxButton::setLook(rt::Ref<BitmapData> frames, int32_t w, int32_t h) {
    loadGraphic(rt::Value(frames), true, w, h);
    if (label) label->set_fieldWidth(w);
    showFrame(lookFrame());
}

std::string FlxButton::set_text(const std::string& text) {
    if (label) label->set_text(text);
    return text;
}

void FlxButton::update(double elapsed) {
    FlxSprite::update(elapsed);
    if (!visible) {
        // Forgets a press begun before the button was hidden, so it cannot end as a click once the
        // button shows again.
        press_.reset();
        status = NORMAL;
        showFrame(lookFrame());
        return;
    }
    bool over = UIPointer::over(*this);
    bool clicked = press_.update(over);
    status = over ? (press_.held() ? PRESSED : HIGHLIGHT) : NORMAL;
    showFrame(lookFrame());
    if (clicked && !onClick.isNull()) {
        // The callback may drop the last reference to this button or replace onClick, so both are
        // held until the call returns.
        rt::Ref<FlxButton> keep(this);
        rt::Value callback = onClick;
        rt::callValue(callback, {});
    }
}

void FlxButton::draw() {
    FlxSprite::draw();
    if (!label || label->get_text().empty()) return;
    // The label's place is worked out from the button at each draw: a label 14 high on a button 20
    // high sits 3 below its top.
    UIDecal::drawOver(*label, *this, x, y + (height - label->height) / 2);
}

void FlxButton::destroy() {
    // Lets go of whatever the callback holds before the label and sprite are torn down.
    onClick = rt::Value();
    if (label) label->destroy();
    FlxSprite::destroy();
}

RT_REFLECT(FlxButton, "FlxButton", "flixel.ui.FlxButton") {
    using T = FlxButton;
    b.parent<FlxSprite>()
        .ctor<double, double, std::string, rt::Value>({0.0, 0.0, "", rt::Value()})
        .extensible<SceneProxy<FlxButton>, double, double, std::string, rt::Value>(
            {0.0, 0.0, "", rt::Value()})
        .field("label", &T::label)
        .field("onClick", &T::onClick)
        .field("status", &T::status)
        .property("text", &T::get_text, &T::set_text)
        .staticProperty("NORMAL", [] { return T::NORMAL; })
        .staticProperty("HIGHLIGHT", [] { return T::HIGHLIGHT; })
        .staticProperty("PRESSED", [] { return T::PRESSED; });
}
