#pragma once

#include "runtime/Binding.h"

// Something FlxG.inputs updates at the start of every frame.
class FlxInputManager : public rt::Object {
    RT_CLASS(FlxInputManager)
  public:
    virtual void update() {}
    virtual void reset() {}
};
