#pragma once

#include "engine/input/FlxActionDigital.h"

// A named group of actions, updated together while active.
class FlxActionSet : public rt::Object {
    RT_CLASS(FlxActionSet)
  public:
    explicit FlxActionSet(std::string name = "", std::vector<rt::Ref<FlxActionDigital>> digital = {});

    std::string name;
    bool active = true;
    rt::ListOf<FlxActionDigital> digitalActions;

    // False when the action is already in the set.
    bool add(FlxActionDigital* action);
    bool remove(FlxActionDigital* action, bool destroy);
    virtual void update();
    void destroy() override;

    const rt::ListOf<FlxActionDigital>& get_digitalActions() const { return digitalActions; }
    // Analog actions are not supported; the list stays empty.
    rt::Value get_analogActions() const;
};
