/*
 * Runs the clock shared by the tween kinds: delay, eased progress, repeats and callbacks. The
 * static makers build a subclass object, give it its values and start it, which registers it with
 * the global manager. From then on update() turns elapsed time into `scale`, and the subclass's
 * apply() uses it. finish() decides whether the tween runs again, stays listed or leaves the
 * manager.
 */
#include "engine/fx/FlxTween.h"

#include "engine/fx/ColorTween.h"
#include "engine/fx/FlxTweenManager.h"
#include "engine/fx/NumTween.h"
#include "engine/fx/VarTween.h"

#include <algorithm>

FlxTween::FlxTween(rt::Value options, FlxTweenManager* manager)
    : manager(manager ? manager : &FlxTweenManager::global()) {
    // Without options the field defaults hold: one run, no delay, no ease.
    if (options.isNull()) return;
    auto opt = [&](const char* name) { return options.get(name); };
    // An option that is not a number is ignored and the default stays.
    if (opt("type").isNumber()) type = opt("type").asInt();
    if (opt("startDelay").isNumber()) startDelay = opt("startDelay").asFloat();
    if (opt("loopDelay").isNumber()) loopDelay = opt("loopDelay").asFloat();
    ease = opt("ease");
    onStart = opt("onStart");
    onUpdate = opt("onUpdate");
    onComplete = opt("onComplete");
    // Type 20 is PINGPONG with BACKWARD, so it starts in reverse. The flag is read once here;
    // changing type later does not alter it.
    backward = (type & FlxTweenType::BACKWARD) != 0;
}

FlxTweenManager* FlxTween::get_globalManager() {
    return &FlxTweenManager::global();
}

void FlxTween::call(const rt::Value& fn) {
    if (!fn.isNull()) rt::callValue(fn, {rt::Value(this)});
}

FlxTween* FlxTween::start() {
    // executions and started_ are kept, so a tween started again after a full run waits loopDelay
    // and does not repeat begin() or onStart.
    elapsed_ = 0;
    finished = false;
    active = true;
    if (auto* m = manager.get()) m->add(this);
    return this;
}

void FlxTween::update(double elapsed) {
    if (!active || finished) return;
    elapsed_ += elapsed;
    // The first run waits startDelay, later ones loopDelay; finish() and the percent accessors
    // have to make the same choice.
    double delay = executions > 0 ? loopDelay : startDelay;
    if (elapsed_ < delay) return;
    if (!started_) {
        started_ = true;
        begin();
        call(onStart);
    }
    // With a delay of 1 and a duration of 2, an elapsed time of 2 gives 0.5. A zero duration is
    // complete as soon as the delay is over.
    double t = duration > 0 ? std::min((elapsed_ - delay) / duration, 1.0) : 1.0;
    scale = ease.isNull() ? t : rt::callValue(ease, {t}).asFloat();
    // Reversed after easing, so an eased 0.25 becomes 0.75 and the curve itself is mirrored.
    if (backward) scale = 1 - scale;
    apply();
    call(onUpdate);
    // onUpdate may have cancelled the tween, and then finish() and its onComplete are skipped.
    if (t >= 1 && !finished) finish();
}

void FlxTween::finish() {
    ++executions;
    // BACKWARD is masked off so that the kind can be compared; BACKWARD alone leaves 0 and runs
    // once.
    int32_t kind = type & ~FlxTweenType::BACKWARD;
    if (kind == FlxTweenType::LOOPING || kind == FlxTweenType::PINGPONG) {
        // executions has already been raised, so 1 here means that the run just ended was the
        // first. With startDelay 1, duration 2 and 3.25 elapsed, 0.25 carries over.
        double delay = executions > 1 ? loopDelay : startDelay;
        // The time past the end carries into the next run, so loops keep their beat.
        elapsed_ = std::max(0.0, elapsed_ - delay - duration);
        if (kind == FlxTweenType::PINGPONG) backward = !backward;
        call(onComplete);
        return;
    }
    finished = true;
    active = false;
    call(onComplete);
    // PERSIST stays in the manager's list after its run, inactive, until it is started again or
    // removed.
    if (kind != FlxTweenType::PERSIST && manager) manager->remove(this);
}

void FlxTween::cancel() {
    // Ends the tween where it stands, without calling onComplete.
    active = false;
    finished = true;
    if (auto* m = manager.get()) m->remove(this);
}

void FlxTween::destroy() {
    ease = onStart = onUpdate = onComplete = rt::Value();
    cancel();
    rt::Object::destroy();
}

double FlxTween::get_percent() const {
    double delay = executions > 0 ? loopDelay : startDelay;
    // Progress before easing; the clamp holds it at 0 during the delay.
    return duration > 0 ? std::clamp((elapsed_ - delay) / duration, 0.0, 1.0) : 1.0;
}

double FlxTween::set_percent(double value) {
    double delay = executions > 0 ? loopDelay : startDelay;
    // Only the clock moves; the animated value follows at the next update. With delay 1 and
    // duration 4, a value of 0.5 sets it to 3.
    elapsed_ = delay + duration * value;
    return value;
}

bool FlxTween::isTweenOf(rt::Object*, const std::vector<std::string>&) const {
    // A subclass that does not override this is passed over by cancelTweensOf().
    return false;
}

VarTween* FlxTween::tween(rt::Object* object, rt::Value values, double duration, rt::Value options) {
    auto t = rt::make<VarTween>(options, nullptr);
    t->tween(object, values, duration);
    t->start();
    // The manager's reference taken in start() keeps the tween alive once the local one is gone.
    return t.get();
}

ColorTween* FlxTween::color(rt::Object* sprite, double duration, int32_t fromColor, int32_t toColor,
                            rt::Value options) {
    auto t = rt::make<ColorTween>(options, nullptr);
    t->tween(duration, fromColor, toColor, sprite);
    t->start();
    return t.get();
}

NumTween* FlxTween::num(double fromValue, double toValue, double duration, rt::Value options,
                        rt::Value tweenFunction) {
    auto t = rt::make<NumTween>(options, nullptr);
    t->tween(fromValue, toValue, duration, tweenFunction);
    t->start();
    return t.get();
}

void FlxTween::cancelTweensOf(rt::Object* object, std::vector<std::string> fieldPaths) {
    // Reaches the global manager alone; tweens on another manager carry on.
    FlxTweenManager::global().cancelTweensOf(object, fieldPaths);
}

namespace {
// FlxTween carries the kinds too, as FlxTween.PINGPONG.
template <class T> void addTypeConstants(rt::ClassBuilder<T>& b) {
    // A template, because the two classes have builders of different types.
    b.staticField("PERSIST", &FlxTweenType::PERSIST)
        .staticField("LOOPING", &FlxTweenType::LOOPING)
        .staticField("PINGPONG", &FlxTweenType::PINGPONG)
        .staticField("ONESHOT", &FlxTweenType::ONESHOT)
        .staticField("BACKWARD", &FlxTweenType::BACKWARD);
}
} // namespace

RT_REFLECT(FlxTweenType, "FlxTweenType", "flixel.tweens.FlxTween.FlxTweenType") {
    addTypeConstants(b);
}

RT_REFLECT(FlxTween, "FlxTween", "flixel.tweens.FlxTween") {
    addTypeConstants(b);
    b.field("active", &FlxTween::active)
        .field("finished", &FlxTween::finished)
        .field("backward", &FlxTween::backward)
        .field("duration", &FlxTween::duration)
        .field("startDelay", &FlxTween::startDelay)
        .field("loopDelay", &FlxTween::loopDelay)
        .field("type", &FlxTween::type)
        .field("executions", &FlxTween::executions)
        .field("scale", &FlxTween::scale)
        .field("ease", &FlxTween::ease)
        .field("onStart", &FlxTween::onStart)
        .field("onUpdate", &FlxTween::onUpdate)
        .field("onComplete", &FlxTween::onComplete)
        .property("manager", &FlxTween::get_manager, &FlxTween::set_manager)
        .property("percent", &FlxTween::get_percent, &FlxTween::set_percent)
        .method("update", &FlxTween::update)
        .method("start", &FlxTween::start)
        .method("cancel", &FlxTween::cancel)
        .method("destroy", &FlxTween::destroy)
        .staticMethod("tween", &FlxTween::tween, {1.0, rt::Value()})
        .staticMethod("color", &FlxTween::color, {1.0, int32_t(0xFF000000), int32_t(0xFFFFFFFF), rt::Value()})
        .staticMethod("num", &FlxTween::num, {1.0, rt::Value(), rt::Value()})
        .staticMethod("cancelTweensOf", &FlxTween::cancelTweensOf, {rt::Value()})
        .staticProperty("globalManager", &FlxTween::get_globalManager);
}
