// The loop half of FlxG: sizes, timing, states, cameras and the bitmap cache.
#include "engine/core/FlxG.h"

#include "engine/app/Window.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxObject.h"
#include "engine/fx/FlxRandom.h"
#include "engine/input/FlxGamepadManager.h"
#include "engine/input/FlxInputFrontEnd.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/input/FlxMouse.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/save/FlxSave.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Log.h"

#include <utility>

namespace {
// Takes a reference on behalf of a plain static pointer, which could not keep the object alive by
// itself.
template <class T> T* kept(T* object) {
    object->retain();
    return object;
}
} // namespace

bool FlxG::headless = false;
int FlxG::width = 1280;
int FlxG::height = 720;
int FlxG::initialWidth = 1280;
int FlxG::initialHeight = 720;
double FlxG::initialZoom = 1;
double FlxG::elapsed = 0;
double FlxG::maxElapsed = 0.1;
double FlxG::timeScale = 1;
bool FlxG::fixedTimestep = true;
bool FlxG::autoPause = true;
FlxGame* FlxG::game = nullptr;
FlxState* FlxG::state = nullptr;
FlxCameraFrontEnd* FlxG::cameras = kept(new FlxCameraFrontEnd());
FlxCamera* FlxG::camera = nullptr;
FlxBitmapFrontEnd* FlxG::bitmap = kept(new FlxBitmapFrontEnd());
// A margin of 10 pixels on each side of the default 1280x720 game: from -10, a width of 1300
// reaches 1290. The FlxGame constructor refits it to the real game size.
FlxRect* FlxG::worldBounds = kept(new FlxRect(-10, -10, 1300, 740));
int FlxG::worldDivisions = 6;
bool FlxG::renderTile = true;
bool FlxG::renderBlit = false;

namespace {
// These answer the rate getters while there is no game. The setters write them with or without a
// game, so each holds the last rate asked of its own setter, raised to at least 1.
int pendingUpdateRate = 60, pendingDrawRate = 60;

void postProcessingUnsupported() {
    static bool logged = false;
    // exchange returns the old value while setting the flag: the first call sees false and goes on
    // to log, later calls see true and leave.
    if (std::exchange(logged, true)) return;
    RT_LOG("Post-processing is not supported: FlxG.addPostProcess and removePostProcess change nothing");
}
} // namespace

rt::Value FlxG::addPostProcess(rt::Value effect) {
    postProcessingUnsupported();
    return effect;
}

void FlxG::removePostProcess(rt::Value) {
    postProcessingUnsupported();
}

int FlxG::get_updateFramerate() {
    return game ? game->updateFramerate : pendingUpdateRate;
}

void FlxG::set_updateFramerate(int fps) {
    // The rate is a divisor in the frame loop, for the step length and for the tick count, so it
    // must not reach 0.
    fps = std::max(1, fps);
    if (game) {
        game->updateFramerate = fps;
        // Drawing faster than updating shows the same frame twice.
        if (game->drawFramerate > fps) game->drawFramerate = fps;
    }
    pendingUpdateRate = fps;
}

int FlxG::get_drawFramerate() {
    return game ? game->drawFramerate : pendingDrawRate;
}

void FlxG::set_drawFramerate(int fps) {
    fps = std::max(1, fps);
    if (game) {
        game->drawFramerate = fps;
        // The counterpart of the rule in set_updateFramerate: with a game running, the draw rate
        // is no higher than the update rate after either setter. From 60/60, asking to draw at 120
        // gives 120/120; then asking to update at 30 gives 30/30.
        if (game->updateFramerate < fps) game->updateFramerate = fps;
    }
    pendingDrawRate = fps;
}

bool FlxG::get_fullscreen() {
    // Without a window, as in a run that never opened one, this reads as false and the setter does
    // nothing.
    return Window::current() && Window::current()->fullscreen();
}

void FlxG::set_fullscreen(bool on) {
    if (Window::current()) Window::current()->setFullscreen(on);
}

void FlxG::switchState(rt::Ref<FlxState> next) {
    if (!game || !next) return;
    // The current state is asked first and can refuse through switchTo; with no current state the
    // request is accepted outright. Only requestedState changes here: FlxGame::update makes the
    // swap when it next finds it different from state, so the caller's state is not destroyed
    // under it.
    if (!state || state->switchTo(next.get())) game->requestedState = next;
}

void FlxG::resetState() {
    if (game) game->resetState();
}

void FlxG::resizeGame(int w, int h) {
    // Changes only the game size: the window, the initial sizes and worldBounds stay as they are.
    // The minimum of 1 keeps the letterbox scaling, which divides by both sizes, away from zero.
    width = std::max(1, w);
    height = std::max(1, h);
}

void FlxG::resizeWindow(int w, int h) {
    if (Window::current()) Window::current()->resize(w, h);
}

namespace {
// Flattens a value into the objects it holds, depth first and in member order. A group that does
// not exist hides everything below it, and a value that is neither object nor group adds nothing.
// An object reached by two paths is listed twice.
void collectObjects(const rt::Value& v, std::vector<FlxObject*>& out) {
    if (auto* o = v.as<FlxObject>()) {
        if (o->exists) out.push_back(o);
    } else if (auto* g = v.as<FlxTypedGroup>()) {
        if (!g->exists) return;
        for (auto* m : g->members)
            if (m) collectObjects(rt::Value(m), out);
    }
}
} // namespace

bool FlxG::overlap(rt::Value a, rt::Value b, rt::Value notify, rt::Value process) {
    // Both sides are gathered before any callback runs, so objects that a callback adds to a group
    // are not tested until the next call. Each left object is then tested against each right one,
    // 20 against 30 making 600 tests; worldBounds and worldDivisions play no part.
    std::vector<FlxObject*> left, right;
    // A null side stands for the whole current state.
    collectObjects(a.isNull() ? rt::Value(state) : a, left);
    collectObjects(b.isNull() ? rt::Value(state) : b, right);
    bool any = false;
    for (auto* l : left)
        for (auto* r : right) {
            // With the same group on both sides an object meets itself, which is skipped, and two
            // members A and B are tested twice, as (A, B) and as (B, A).
            if (l == r || !l->overlaps(r)) continue;
            // process is asked only about pairs that overlap. A falsy answer drops the pair
            // entirely: it neither reaches notify nor counts towards the result.
            if (!process.isNull() && !rt::callValue(process, {rt::Value(l), rt::Value(r)}).truthy()) continue;
            any = true;
            if (!notify.isNull()) rt::callValue(notify, {rt::Value(l), rt::Value(r)});
        }
    return any;
}

// Sizes, elapsed and the service objects have getters only, so scripts cannot replace them;
// camera, the two frame rates and fullscreen also have setters. The null defaults of overlap let a
// script leave out arguments: with none, the current state is tested against itself.
RT_REFLECT(FlxG, "FlxG", "flixel.FlxG") {
    b.staticField("headless", &FlxG::headless)
        .staticProperty("width", [] { return FlxG::width; })
        .staticProperty("height", [] { return FlxG::height; })
        .staticProperty("initialWidth", [] { return FlxG::initialWidth; })
        .staticProperty("initialHeight", [] { return FlxG::initialHeight; })
        .staticProperty("initialZoom", [] { return FlxG::initialZoom; })
        .staticProperty("elapsed", [] { return FlxG::elapsed; })
        .staticField("maxElapsed", &FlxG::maxElapsed)
        .staticField("timeScale", &FlxG::timeScale)
        .staticField("fixedTimestep", &FlxG::fixedTimestep)
        .staticField("autoPause", &FlxG::autoPause)
        .staticProperty("game", [] { return FlxG::game; })
        .staticProperty("state", [] { return FlxG::state; })
        .staticProperty("cameras", [] { return FlxG::cameras; })
        .staticProperty(
            "camera", [] { return FlxG::camera; }, +[](FlxCamera* c) { FlxG::camera = c; })
        .staticProperty("bitmap", [] { return FlxG::bitmap; })
        .staticProperty("worldBounds", [] { return FlxG::worldBounds; })
        .staticField("worldDivisions", &FlxG::worldDivisions)
        .staticProperty("renderTile", [] { return FlxG::renderTile; })
        .staticProperty("renderBlit", [] { return FlxG::renderBlit; })
        .staticProperty("renderMethod", [] { return std::string("DRAW_TILES"); })
        .staticProperty("updateFramerate", &FlxG::get_updateFramerate, &FlxG::set_updateFramerate)
        .staticProperty("drawFramerate", &FlxG::get_drawFramerate, &FlxG::set_drawFramerate)
        .staticProperty("fullscreen", &FlxG::get_fullscreen, &FlxG::set_fullscreen)
        .staticProperty("sound", [] { return FlxG::sound; })
        .staticProperty("keys", [] { return FlxG::keys; })
        .staticProperty("mouse", [] { return FlxG::mouse; })
        .staticProperty("gamepads", [] { return FlxG::gamepads; })
        .staticProperty("inputs", [] { return FlxG::inputs; })
        .staticProperty("random", [] { return FlxG::random; })
        .staticProperty("save", [] { return FlxG::save; })
        .staticMethod("switchState", &FlxG::switchState)
        .staticMethod("resetState", &FlxG::resetState)
        .staticMethod("resizeGame", &FlxG::resizeGame)
        .staticMethod("resizeWindow", &FlxG::resizeWindow)
        .staticMethod("addPostProcess", &FlxG::addPostProcess)
        .staticMethod("removePostProcess", &FlxG::removePostProcess)
        .staticMethod("overlap", &FlxG::overlap, {rt::Value(), rt::Value(), rt::Value(), rt::Value()})
        .staticMethod("openURL", &FlxG::openURL);
}
