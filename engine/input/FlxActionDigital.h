#pragma once

#include "engine/input/FlxActionInput.h"

#include <string>
#include <vector>

// A named action that is triggered while any of its inputs is in its trigger state. The answer
// is worked out once per frame, so every read within a frame agrees.
class FlxActionDigital : public rt::Object {
    RT_CLASS(FlxActionDigital)
  public:
    explicit FlxActionDigital(std::string name = "", rt::Value callback = rt::Value());

    std::string name;
    // Called with the action in each frame it is triggered, from update().
    rt::Value callback;
    rt::ListOf<FlxActionInput> inputs;

    FlxActionDigital* addKey(int32_t key, int32_t trigger);
    FlxActionDigital* addGamepad(int32_t inputID, int32_t trigger, int32_t gamepadID);
    FlxActionDigital* addMouse(int32_t buttonID, int32_t trigger);
    // Adds an input unless the action already holds that very input.
    FlxActionDigital* add(FlxActionInput* input);
    // Takes an input out; destroys it only when asked, since sets may share inputs.
    FlxActionDigital* remove(FlxActionInput* input, bool destroy);
    void removeAll(bool destroy);
    bool check();
    bool get_triggered() { return check(); }
    void update();
    void destroy() override;

    const rt::ListOf<FlxActionInput>& get_inputs() const { return inputs; }

  private:
    uint64_t checkedTick_ = ~uint64_t(0);
    bool triggered_ = false;
};
