#pragma once

#include "engine/fx/FlxTimerManager.h"
#include "runtime/Binding.h"

// Calls onComplete(timer) once per whole period that passes, for `loops` periods (0: endless).
class FlxTimer : public rt::Object {
    RT_CLASS(FlxTimer)
  public:
    explicit FlxTimer(FlxTimerManager* manager = nullptr);

    double time = 0;
    int32_t loops = 0;
    bool active = false;
    bool finished = false;
    rt::Value onComplete;

    // Starts (or restarts) the timer on its manager; returns itself for chaining.
    FlxTimer* start(double time, rt::Value onComplete, int32_t loops);
    // Restarts with a new period, or the current one when newTime is negative.
    FlxTimer* reset(double newTime);
    void cancel();
    void update(double elapsed);
    void destroy() override;

    double get_timeLeft() const { return time - counter_; }
    double get_elapsedTime() const { return counter_; }
    int32_t get_loopsLeft() const { return loops - loopsDone_; }
    int32_t get_elapsedLoops() const { return loopsDone_; }
    double get_progress() const { return time > 0 ? counter_ / time : 0; }

    // Weak: the manager holds its running timers.
    rt::Weak<FlxTimerManager> manager;
    FlxTimerManager* get_manager() const { return manager.get(); }
    FlxTimerManager* set_manager(FlxTimerManager* m) {
        manager.reset(m);
        return m;
    }

    static FlxTimerManager* get_globalManager();

  private:
    double counter_ = 0;
    int32_t loopsDone_ = 0;
};
