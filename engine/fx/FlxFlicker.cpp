/*
 * Blinks objects by toggling their visible field from a timer, with a shared map holding the
 * running flicker of each object. Starting a flicker registers it there, and each timer tick
 * toggles the object and runs the progress callback. The last tick or an explicit stop sets the
 * final visibility and removes the entry. Only the natural end calls the completion callback.
 */
#include "engine/fx/FlxFlicker.h"

#include "engine/fx/FlxTimer.h"
#include "runtime/NumberText.h"

#include <cmath>
#include <unordered_map>

namespace {
std::unordered_map<rt::Object*, rt::Ref<FlxFlicker>>& flickering() {
    // Created on first use and never deleted, so its references are not released during static
    // destruction at exit.
    static auto* map = new std::unordered_map<rt::Object*, rt::Ref<FlxFlicker>>();
    return *map;
}
} // namespace

FlxFlicker* FlxFlicker::flicker(rt::Object* object, double duration, double interval, bool endVisibility,
                                bool forceRestart, rt::Value completionCallback, rt::Value progressCallback) {
    if (!object) return nullptr;
    auto& map = flickering();
    if (auto it = map.find(object); it != map.end()) {
        // The running flicker is returned unchanged, and the new duration, interval and callbacks
        // are ignored.
        if (!forceRestart) return it->second.get();
        // stop() erases the map entry, so the iterator must not be used after this.
        it->second->stop();
    }
    auto f = rt::make<FlxFlicker>();
    f->object = object;
    f->duration = duration;
    f->interval = interval > 0 ? interval : 0.04;
    f->endVisibility = endVisibility;
    f->completionCallback = std::move(completionCallback);
    f->progressCallback = std::move(progressCallback);
    // A partial interval is dropped: 0.1 s at 0.04 s gives 2 ticks. The minimum of 1 matters
    // because 0 loops means endless, which would turn a very short flicker into a permanent one.
    int32_t loops = duration > 0 ? std::max(1, rt::floatToInt(duration / f->interval)) : 0;
    f->timer = rt::make<FlxTimer>();
    // The callback captures a raw pointer, since a Ref would close a cycle from flicker to timer
    // to callback and back.
    FlxFlicker* self = f.get();
    f->timer->start(f->interval,
                    rt::Value(rt::makeFunction("flicker",
                                               [self](const rt::Args& a) {
                                                   self->tick(*a[0].as<FlxTimer>());
                                                   return rt::Value();
                                               })),
                    loops);
    map[object] = f;
    return f.get();
}

void FlxFlicker::tick(FlxTimer& t) {
    // settle() erases the map's reference, which may be the last one, while the completion
    // callback is still to be read from this object.
    rt::Ref<FlxFlicker> keep(this);
    object->setField("visible", !object->getField("visible").truthy());
    if (!progressCallback.isNull()) rt::callValue(progressCallback, {rt::Value(this)});
    if (t.loops > 0 && t.get_loopsLeft() <= 0) {
        // Settling first lets the callback see the final visibility and start a new flicker on the
        // same object.
        settle();
        if (!completionCallback.isNull()) rt::callValue(completionCallback, {rt::Value(this)});
    }
}

void FlxFlicker::settle() {
    if (object) object->setField("visible", endVisibility);
    auto& map = flickering();
    // Erases the entry only if it is this flicker's own, so a late stop cannot unregister a newer
    // one on the same object.
    if (auto it = map.find(object.get()); it != map.end() && it->second.get() == this) map.erase(it);
}

void FlxFlicker::stop() {
    if (timer) timer->cancel();
    settle();
}

bool FlxFlicker::isFlickering(rt::Object* object) {
    return flickering().count(object) != 0;
}

void FlxFlicker::stopFlickering(rt::Object* object) {
    auto& map = flickering();
    if (auto it = map.find(object); it != map.end()) {
        // Holds the flicker while stop() removes it from the map.
        rt::Ref<FlxFlicker> f = it->second;
        f->stop();
    }
}

void FlxFlicker::clearAll() {
    // Timers are not cancelled and visible is not restored here.
    flickering().clear();
}

void FlxFlicker::destroy() {
    if (timer) timer->cancel();
    object = nullptr;
    completionCallback = progressCallback = rt::Value();
    rt::Object::destroy();
}

RT_REFLECT(FlxFlicker, "FlxFlicker", "flixel.effects.FlxFlicker") {
    b.field("object", &FlxFlicker::object)
        .field("endVisibility", &FlxFlicker::endVisibility)
        .field("duration", &FlxFlicker::duration)
        .field("interval", &FlxFlicker::interval)
        .field("timer", &FlxFlicker::timer)
        .field("completionCallback", &FlxFlicker::completionCallback)
        .field("progressCallback", &FlxFlicker::progressCallback)
        .method("stop", &FlxFlicker::stop)
        .method("destroy", &FlxFlicker::destroy)
        .staticMethod("flicker", &FlxFlicker::flicker, {1.0, 0.04, true, true, rt::Value(), rt::Value()})
        .staticMethod("isFlickering", &FlxFlicker::isFlickering)
        .staticMethod("stopFlickering", &FlxFlicker::stopFlickering);
}
