#pragma once

#include "engine/core/FlxTransitionableState.h"

#include <string>

// A state whose UI widgets report to it: check boxes, steppers and fields send their events to
// getEvent as the user works them.
class FlxUIState : public FlxTransitionableState {
    RT_CLASS(FlxUIState)
  public:
    explicit FlxUIState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : FlxTransitionableState(transIn, transOut) {}

    // One UI event: id ("click_check_box", "change_numeric_stepper", ...), the widget that sent
    // it, the value it carries and the widget's params. Does nothing here; screens override it.
    virtual void getEvent(const std::string& id, rt::Object* sender, rt::Value data, rt::Value params);

    // Whether an input field has the keyboard focus, so a screen keeps its shortcut keys quiet.
    bool get_inputFocused() const;

    void create() override;
    void destroy() override;
};
