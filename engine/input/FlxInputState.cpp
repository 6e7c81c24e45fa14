/*
 * Publishes the four state numbers to scripts under their C++ names.
 */
#include "engine/input/FlxInputState.h"

RT_REFLECT(FlxInputState, "FlxInputState", "flixel.input.FlxInput.FlxInputState") {
    b.staticField("JUST_RELEASED", &FlxInputState::JUST_RELEASED)
        .staticField("RELEASED", &FlxInputState::RELEASED)
        .staticField("PRESSED", &FlxInputState::PRESSED)
        .staticField("JUST_PRESSED", &FlxInputState::JUST_PRESSED);
}
