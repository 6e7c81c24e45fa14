#pragma once

#include "engine/core/FlxState.h"
#include "engine/core/Transition.h"

// A state that plays transIn when it starts and transOut before the game leaves it.
class FlxTransitionableState : public FlxState {
    RT_CLASS(FlxTransitionableState)
  public:
    // Null transitions take the defaults at construction.
    explicit FlxTransitionableState(rt::Ref<TransitionData> transIn = nullptr,
                                    rt::Ref<TransitionData> transOut = nullptr);

    static rt::Ref<TransitionData> defaultTransIn;
    static rt::Ref<TransitionData> defaultTransOut;
    static bool skipNextTransIn;
    static bool skipNextTransOut;

    rt::Ref<TransitionData> transIn;
    rt::Ref<TransitionData> transOut;

    void create() override;
    bool switchTo(FlxState* nextState) override;
    void destroy() override;
    void transitionIn();
    void transitionOut(rt::Value onExit);
    bool get_hasTransIn() const { return transIn && transIn->type != "none"; }
    bool get_hasTransOut() const { return transOut && transOut->type != "none"; }
    bool get_transOutFinished() const { return transOutFinished_; }

  private:
    void finishTransIn();
    void finishTransOut();

    bool exiting_ = false;
    bool transOutFinished_ = false;
    rt::Value onExit_;
};
