#pragma once

#include "engine/fx/FlxTween.h"

// Runs a number from one value to another, handing each step to a function.
class NumTween : public FlxTween {
    RT_CLASS(NumTween)
  public:
    using FlxTween::FlxTween;

    double value = 0;

    void tween(double fromValue, double toValue, double duration, rt::Value tweenFunction);
    void destroy() override;

  protected:
    void apply() override;

  private:
    double from_ = 0;
    double to_ = 0;
    rt::Value function_;
};
