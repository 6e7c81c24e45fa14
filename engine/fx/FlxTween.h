#pragma once

#include "engine/fx/FlxTweenManager.h"
#include "runtime/Binding.h"

class VarTween;
class ColorTween;
class NumTween;

// Kinds of tween; BACKWARD combines with the others to run from the end to the start.
class FlxTweenType {
    RT_STATIC_CLASS(FlxTweenType)
  public:
    static constexpr int32_t PERSIST = 1;
    static constexpr int32_t LOOPING = 2;
    static constexpr int32_t PINGPONG = 4;
    static constexpr int32_t ONESHOT = 8;
    static constexpr int32_t BACKWARD = 16;
};

// A value moving from a start to an end over `duration` seconds along an ease. Subclasses apply
// the eased progress `scale` to what they animate.
class FlxTween : public rt::Object {
    RT_CLASS(FlxTween)
  public:
    FlxTween(rt::Value options, FlxTweenManager* manager);

    bool active = true;
    bool finished = false;
    bool backward = false;
    double duration = 0;
    double startDelay = 0;
    double loopDelay = 0;
    int32_t type = FlxTweenType::ONESHOT;
    int32_t executions = 0;
    double scale = 0;
    rt::Value ease;
    rt::Value onStart;
    rt::Value onUpdate;
    rt::Value onComplete;
    // Weak: the manager holds its running tweens.
    rt::Weak<FlxTweenManager> manager;
    FlxTweenManager* get_manager() const { return manager.get(); }
    FlxTweenManager* set_manager(FlxTweenManager* m) {
        manager.reset(m);
        return m;
    }

    virtual void update(double elapsed);
    // Starts from the beginning (used again by looping kinds).
    FlxTween* start();
    void cancel();
    void destroy() override;
    double get_percent() const;
    double set_percent(double value);
    // Whether this tween animates the object (and, when given, one of the field paths).
    virtual bool isTweenOf(rt::Object* object, const std::vector<std::string>& fieldPaths) const;

    static VarTween* tween(rt::Object* object, rt::Value values, double duration, rt::Value options);
    static ColorTween* color(rt::Object* sprite, double duration, int32_t fromColor, int32_t toColor,
                             rt::Value options);
    static NumTween* num(double fromValue, double toValue, double duration, rt::Value options,
                         rt::Value tweenFunction);
    static void cancelTweensOf(rt::Object* object, std::vector<std::string> fieldPaths);
    static FlxTweenManager* get_globalManager();

  protected:
    // Called once the delay has run out, before the first apply.
    virtual void begin() {}
    virtual void apply() = 0;

  private:
    void call(const rt::Value& fn);
    void finish();
    double elapsed_ = 0;
    bool started_ = false;
};
