#pragma once

#include "engine/input/FlxInputManager.h"

// FlxG.inputs: every input manager, updated at the start of each frame.
class FlxInputFrontEnd : public rt::Object {
    RT_CLASS(FlxInputFrontEnd)
  public:
    rt::ListOf<FlxInputManager> list;

    FlxInputManager* add(FlxInputManager* input);
    bool remove(FlxInputManager* input);
    FlxInputManager* replace(FlxInputManager* oldInput, FlxInputManager* newInput);
    void reset();
    // Moves the frame clock on, then updates every manager.
    void update();

    // The input frame clock: actions work themselves out once per value.
    static uint64_t tick();

    const rt::ListOf<FlxInputManager>& get_list() const { return list; }
};
