/*
 * Answers the widgets' questions about the mouse, with false to each of them while there is no
 * mouse or it is disabled.
 */
#include "engine/ui/UIPointer.h"

#include "engine/core/FlxG.h"
#include "engine/core/FlxObject.h"
#include "engine/input/FlxMouse.h"
#include "engine/scene/FlxCamera.h"

bool UIPointer::over(FlxObject& object) {
    if (!FlxG::mouse || !FlxG::mouse->enabled) return false;
    // One overlapping camera is enough, and null entries in the list are skipped.
    for (FlxCamera* camera : object.getCameras())
        if (camera && FlxG::mouse->overlaps(&object, camera)) return true;
    return false;
}

bool UIPointer::justPressed() {
    return FlxG::mouse && FlxG::mouse->enabled && FlxG::mouse->get_justPressed();
}

bool UIPointer::pressed() {
    return FlxG::mouse && FlxG::mouse->enabled && FlxG::mouse->get_pressed();
}

bool UIPointer::justReleased() {
    return FlxG::mouse && FlxG::mouse->enabled && FlxG::mouse->get_justReleased();
}
