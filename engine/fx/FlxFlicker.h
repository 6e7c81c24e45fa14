#pragma once

#include "runtime/Binding.h"

class FlxTimer;

// Blinks an object's `visible` on a timer, then leaves it at endVisibility.
class FlxFlicker : public rt::Object {
    RT_CLASS(FlxFlicker)
  public:
    rt::Ref<rt::Object> object;
    bool endVisibility = true;
    double duration = 0;
    double interval = 0;
    rt::Ref<FlxTimer> timer;
    rt::Value completionCallback;
    rt::Value progressCallback;

    // duration 0 flickers until stopped. Without forceRestart, a running flicker is kept.
    static FlxFlicker* flicker(rt::Object* object, double duration, double interval, bool endVisibility,
                               bool forceRestart, rt::Value completionCallback, rt::Value progressCallback);
    static bool isFlickering(rt::Object* object);
    static void stopFlickering(rt::Object* object);
    // Forgets every flicker (their timers go with the state).
    static void clearAll();

    void stop();
    void destroy() override;

  private:
    void tick(FlxTimer& t);
    void settle();
};
