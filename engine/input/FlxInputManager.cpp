/*
 * Binds the virtual update and reset for use from scripts.
 */
#include "engine/input/FlxInputManager.h"

RT_REFLECT(FlxInputManager, "FlxInputManager", "flixel.input.IFlxInputManager") {
    b.method("update", &FlxInputManager::update).method("reset", &FlxInputManager::reset);
}
