#pragma once

#include "engine/input/FlxActionDigital.h"

// A named group of actions, updated together while active.
class FlxActionSet : public rt::Object {
    RT_CLASS(FlxActionSet)
  public:
    explicit FlxActionSet(std::string name = "", std::vector<rt::Ref<FlxActionDigital>> digital = {});

    std::string name;
    bool active = true;
    std::vector<rt::Ref<FlxActionDigital>> digitalActions;

    // False when the action is already in the set.
    bool add(FlxActionDigital* action);
    bool remove(FlxActionDigital* action, bool destroy);
    virtual void update();
    void destroy() override;

    rt::Value get_digitalActions() const;
    // Analog actions are not supported; the list stays empty.
    rt::Value get_analogActions() const;
};
