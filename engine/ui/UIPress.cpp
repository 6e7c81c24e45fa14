/*
 * Turns frame-by-frame pointer state into clicks by remembering in held_ whether the press began
 * on the widget.
 */
#include "engine/ui/UIPress.h"

#include "engine/ui/UIPointer.h"

bool UIPress::update(bool over) {
    if (over && UIPointer::justPressed()) held_ = true;
    if (UIPointer::justReleased()) {
        bool clicked = over && held_;
        held_ = false;
        return clicked;
    }
    // A mouse disabled in mid-press also lands here, since pressed() then reads false.
    if (!UIPointer::pressed()) held_ = false;
    return false;
}
