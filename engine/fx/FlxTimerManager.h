#pragma once

#include "runtime/Binding.h"

#include <vector>

class FlxTimer;

// Runs its timers once per frame; cleared when the state changes.
class FlxTimerManager : public rt::Object {
    RT_CLASS(FlxTimerManager)
  public:
    bool active = true;

    void add(FlxTimer* timer);
    void remove(FlxTimer* timer);
    void update(double elapsed);
    void clear();
    // Calls fn(timer) for every running timer.
    void forEach(rt::Value fn);
    // Finishes every timer at once, firing each remaining loop.
    void completeAll();
    int32_t get_length() const { return int32_t(timers_.size()); }
    bool contains(const FlxTimer* timer) const;

    static FlxTimerManager& global();

  private:
    std::vector<rt::Ref<FlxTimer>> timers_;
};
