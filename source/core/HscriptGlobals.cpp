/*
 * Publishes a chosen set of the engine's globals as reflected statics, which scripts reach through
 * one shared view object. Plain properties read FlxG at each access, so scripts see its current
 * values. VERSION, mouse and random go through slots instead: a script's replacement lands in the
 * slot and leaves FlxG alone. init must run before scripts use sound, which is empty until then.
 */
#include "source/core/HscriptGlobals.h"

#include "source/core/HscriptGlobalsView.h"

#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxRect.h"
#include "engine/core/FlxState.h"
#include "engine/fx/FlxRandom.h"
#include "engine/input/FlxGamepadManager.h"
#include "engine/input/FlxInputFrontEnd.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/input/FlxMouse.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxCameraFrontEnd.h"

// Becomes empty again when a script assigns something that is not such a wrapper.
rt::Ref<HscriptSoundFrontEndWrapper> HscriptGlobals::sound;

namespace {

// A static of the engine's FlxG read through its reflection, for members the engine offers only there.
rt::Value engineStatic(std::string_view name) {
    // An unknown name, or a static without a getter, reads as empty instead of failing.
    const rt::StaticMember* s = rt::classOf<FlxG>().findStatic(name);
    return s && s->get ? s->get() : rt::Value();
}

// One of the view's object fields: the engine's object until a script or init stores another.
struct Slot {
    // Kept apart from the value because empty can itself be stored. After a script sets mouse to
    // 5, ofClass yields empty and stored is true, so later reads give empty and not the engine's
    // mouse.
    bool stored = false;
    rt::Value value;
    rt::Value read(const rt::Value& engineValue) const { return stored ? value : engineValue; }
    void store(rt::Value v) {
        stored = true;
        value = std::move(v);
    }
};
// These last as long as the process, so a replacement stays until the next store.
Slot versionSlot, mouseSlot, randomSlot;

// Passes the value on when it is a T and gives empty otherwise, so a slot cannot end up holding an
// object of the wrong class.
template <class T> rt::Value ofClass(const rt::Value& v) {
    return v.as<T>() ? v : rt::Value();
}

// A version of the same kind as the engine's own, or empty.
rt::Value versionOf(const rt::Value& v) {
    // The engine's current version decides what is accepted: a string if it is a string, or an
    // object with the very same class info if it is an object. A number written over a string
    // version gives empty.
    rt::Value engine = engineStatic("VERSION");
    if (v.isString() && engine.isString()) return v;
    auto* o = v.asObject();
    auto* e = engine.asObject();
    return o && e && o->classInfo() && o->classInfo() == e->classInfo() ? v : rt::Value();
}

} // namespace

rt::Value HscriptGlobals::get_VERSION() {
    return versionSlot.read(engineStatic("VERSION"));
}
rt::Value HscriptGlobals::get_mouse() {
    // Follows FlxG::mouse until something is stored in the slot, which init does.
    return mouseSlot.read(rt::Value(FlxG::mouse));
}
// init leaves this slot alone, so it follows FlxG::random until a script replaces it.
rt::Value HscriptGlobals::get_random() {
    return randomSlot.read(rt::Value(FlxG::random));
}

// Running this again discards a script's own sound wrapper and mouse, while its VERSION and random
// stay.
void HscriptGlobals::init() {
    sound = rt::make<HscriptSoundFrontEndWrapper>(FlxG::sound);
    // Fixes the mouse scripts see to the object of this moment; if FlxG::mouse is pointed at
    // another one later, they still get this one.
    mouseSlot.store(rt::Value(FlxG::mouse));
}

rt::Value HscriptGlobals::view() {
    // Built on the first call and returned by later ones, so all scripts hold the same object.
    static const rt::Value v(rt::make<HscriptGlobalsView>(rt::classOf<HscriptGlobals>()));
    return v;
}

RT_REFLECT(HscriptGlobals, "HscriptGlobals", "HscriptGlobals") {
    using V = rt::Value;
    // A property given no setter is read-only to scripts. The slot setters convert before they
    // store, so a wrong kind arrives as empty. collide passes on its first three arguments and
    // pixelPerfectOverlap its first two; further ones are ignored.
    b.staticProperty(
         "VERSION", &HscriptGlobals::get_VERSION, +[](V v) { versionSlot.store(versionOf(v)); })
        .staticProperty(
            "mouse", &HscriptGlobals::get_mouse, +[](V v) { mouseSlot.store(ofClass<FlxMouse>(v)); })
        .staticProperty(
            "random", &HscriptGlobals::get_random, +[](V v) { randomSlot.store(ofClass<FlxRandom>(v)); })
        .staticProperty(
            "sound", [] { return HscriptGlobals::sound; },
            +[](V v) { HscriptGlobals::sound = v.as<HscriptSoundFrontEndWrapper>(); })
        .staticMethod("init", &HscriptGlobals::init)
        .staticProperty("bitmap", [] { return FlxG::bitmap; })
        .staticProperty("cameras", [] { return FlxG::cameras; })
        .staticProperty(
            "autoPause", [] { return FlxG::autoPause; }, +[](bool on) { FlxG::autoPause = on; })
        .staticProperty("drawFramerate", &FlxG::get_drawFramerate, &FlxG::set_drawFramerate)
        .staticProperty("elapsed", [] { return FlxG::elapsed; })
        .staticProperty(
            "fixedTimestep", [] { return FlxG::fixedTimestep; }, +[](bool on) { FlxG::fixedTimestep = on; })
        .staticProperty("fullscreen", &FlxG::get_fullscreen, &FlxG::set_fullscreen)
        .staticProperty("height", [] { return FlxG::height; })
        .staticProperty("initialHeight", [] { return FlxG::initialHeight; })
        // Only cameras reach the engine's default camera; anything else is dropped.
        .staticProperty(
            "camera", [] { return FlxG::camera; },
            +[](V v) {
                // A null or another type fails the cast and the current camera stays, unlike the
                // slots above, which would store empty.
                if (auto* c = v.as<FlxCamera>()) FlxG::camera = c;
            })
        .staticProperty("game", [] { return FlxG::game; })
        .staticProperty("gamepads", [] { return FlxG::gamepads; })
        .staticProperty("initialWidth", [] { return FlxG::initialWidth; })
        .staticProperty("initialZoom", [] { return FlxG::initialZoom; })
        .staticProperty("inputs", [] { return FlxG::inputs; })
        .staticProperty("keys", [] { return FlxG::keys; })
        .staticProperty(
            "maxElapsed", [] { return FlxG::maxElapsed; }, +[](double s) { FlxG::maxElapsed = s; })
        .staticProperty("renderBlit", [] { return FlxG::renderBlit; })
        .staticProperty("renderMethod", [] { return engineStatic("renderMethod"); })
        .staticProperty("renderTile", [] { return FlxG::renderTile; })
        .staticProperty("stage", [] { return engineStatic("stage"); })
        .staticProperty("state", [] { return FlxG::state; })
        .staticProperty(
            "timeScale", [] { return FlxG::timeScale; }, +[](double s) { FlxG::timeScale = s; })
        .staticProperty("updateFramerate", &FlxG::get_updateFramerate, &FlxG::set_updateFramerate)
        .staticProperty("width", [] { return FlxG::width; })
        .staticProperty("worldBounds", [] { return FlxG::worldBounds; })
        .staticProperty(
            "worldDivisions", [] { return FlxG::worldDivisions; }, +[](int n) { FlxG::worldDivisions = n; })
        // The engine has no display list of its own: children are handed back untouched.
        .staticMethodRaw("addChildBelowMouse", [](const rt::Args& a) { return a[0]; })
        .staticMethod("addPostProcess", &FlxG::addPostProcess)
        // The engine's objects do not separate: collide reports overlaps like overlap does.
        .staticMethodRaw("collide", [](const rt::Args& a) { return V(FlxG::overlap(a[0], a[1], a[2], V())); })
        .staticMethod("overlap", &FlxG::overlap, {V(), V(), V(), V()})
        // Hitboxes stand in for pixels.
        .staticMethodRaw("pixelPerfectOverlap",
                         [](const rt::Args& a) { return V(FlxG::overlap(a[0], a[1], V(), V())); })
        .staticMethodRaw("removeChild", [](const rt::Args& a) { return a[0]; })
        .staticMethod("removePostProcess", &FlxG::removePostProcess)
        .staticMethod("resizeGame", &FlxG::resizeGame)
        .staticMethod("resizeWindow", &FlxG::resizeWindow);
}
