/*
 * Gives screens a default event handler that does nothing, and ties keyboard focus to the state's
 * lifetime. The focused field is shared program-wide, so create() and destroy() each clear it
 * before the base class runs.
 */
#include "engine/ui/FlxUIState.h"

#include "engine/core/SceneProxy.h"
#include "engine/ui/FlxUIInputText.h"

void FlxUIState::getEvent(const std::string&, rt::Object*, rt::Value, rt::Value) {}

bool FlxUIState::get_inputFocused() const {
    return FlxUIInputText::get_focus() != nullptr;
}

// A field of the state before keeps no focus into this one.
void FlxUIState::create() {
    if (auto* field = FlxUIInputText::get_focus()) field->set_hasFocus(false);
    FlxTransitionableState::create();
}

void FlxUIState::destroy() {
    // The focused field may belong to this state, so it lets go of the keyboard before the base
    // teardown.
    if (auto* field = FlxUIInputText::get_focus()) field->set_hasFocus(false);
    FlxTransitionableState::destroy();
}

RT_REFLECT(FlxUIState, "FlxUIState", "flixel.addons.ui.FlxUIState") {
    using T = FlxUIState;
    b.parent<FlxTransitionableState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .extensible<StateProxy<FlxUIState>, TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .property("inputFocused", &T::get_inputFocused)
        .method("getEvent", &T::getEvent, {rt::Value(), rt::Value()});
}
