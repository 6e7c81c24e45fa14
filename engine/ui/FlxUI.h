#pragma once

#include "engine/scene/FlxTypedSpriteGroup.h"

#include <string>

// A group of UI widgets placed relative to it (a tab's contents in a tab menu). Its members are
// visited over a copy, so a widget's callback may remove or destroy widgets of the group.
class FlxUI : public FlxSpriteGroup {
    RT_CLASS(FlxUI)
  public:
    // data and superIndex are accepted for the script form `new FlxUI(null, tabMenu)`; layouts
    // from data are not read.
    explicit FlxUI(rt::Value data = rt::Value(), rt::Object* superIndex = nullptr);

    std::string name;

    void update(double elapsed) override;

    // Sends a UI event to the current state's getEvent when that state is a FlxUIState.
    static void event(const std::string& id, rt::Object* sender, rt::Value data,
                      rt::Value params = rt::Value());
};
