#pragma once

#include "engine/scene/FlxTypedGroup.h"

class FlxSubState;

// A screen of the game: a group the game updates and draws, with an optional substate on top.
class FlxState : public FlxGroup {
    RT_CLASS(FlxState)
  public:
    explicit FlxState(int32_t maxSize = 0);
    ~FlxState() override;

    // Update and draw this state while a substate is open.
    bool persistentUpdate = false;
    bool persistentDraw = true;
    bool destroySubStates = true;
    rt::Ref<FlxSubState> subState;

    virtual void create();
    void draw() override;
    void destroy() override;
    // Asked before the game leaves this state; false postpones the switch (an outro plays).
    virtual bool switchTo(FlxState* nextState);
    virtual void openSubState(FlxSubState* sub);
    virtual void closeSubState();
    // Applies a pending open or close now.
    void resetSubState();
    virtual void onFocus() {}
    virtual void onFocusLost() {}
    virtual void onResize(int32_t, int32_t) {}

    int32_t get_bgColor() const;
    int32_t set_bgColor(int32_t color);

    // The game's per-frame entry: update unless a substate holds it, then the substate's.
    void tryUpdate(double elapsed);

  private:
    rt::Ref<FlxSubState> requestedSubState_;
    bool requestSubStateReset_ = false;
};
