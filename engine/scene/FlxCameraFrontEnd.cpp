/*
 * Keeps the camera list, the default camera list and FlxG::camera in step, passes screen effects
 * on to the cameras, and draws their canvases onto the screen. Cameras enter and leave through
 * add, remove and reset, which also adjust the defaults that sprites fall back on. Each frame,
 * update advances the cameras that exist and are active, and render then turns each visible one's
 * canvas into a single quad. List order is the order in which those quads are pushed.
 */
#include "engine/scene/FlxCameraFrontEnd.h"

#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/render/QuadColor.h"

#include <algorithm>
#include <cmath>

FlxCamera* FlxCameraFrontEnd::add(FlxCamera* camera, bool defaultDrawTarget) {
    if (!camera) return camera;
    if (!list.contains(camera)) list.push_back(camera);
    if (defaultDrawTarget) setDefaultDrawTarget(camera, true);
    return camera;
}

// A camera that is not in the list is left alone, not even destroyed. The local reference keeps
// the camera alive through destroy, since the list may have held the last one.
void FlxCameraFrontEnd::remove(FlxCamera* camera, bool destroy) {
    rt::Ref<FlxCamera> keep(camera);
    if (!list.remove(camera)) return;
    setDefaultDrawTarget(camera, false);
    // The current camera falls back to the first one left, or to null once the list is empty.
    if (FlxG::camera == camera) FlxG::camera = list.empty() ? nullptr : list.front();
    if (destroy) camera->destroy();
}

void FlxCameraFrontEnd::reset(FlxCamera* newCamera) {
    rt::Ref<FlxCamera> keep(newCamera);
    // Emptying the list first means the loop walks a separate list that a camera's destroy cannot
    // disturb. newCamera may itself be in the old list, so it is skipped there.
    auto old = list.takeAll();
    FlxCamera::defaultCameras.clear();
    for (auto& camera : old)
        if (camera != newCamera) camera->destroy();
    if (!keep) keep = rt::make<FlxCamera>(0, 0, FlxG::width, FlxG::height);
    FlxG::camera = keep.get();
    add(keep.get(), true);
}

void FlxCameraFrontEnd::setDefaultDrawTarget(FlxCamera* camera, bool value) {
    auto& d = FlxCamera::defaultCameras;
    if (value && !d.contains(camera)) d.push_back(camera);
    if (!value) d.remove(camera);
}

// Only cameras already listed change colour; add does not apply the stored value to later ones.
int32_t FlxCameraFrontEnd::set_bgColor(int32_t color) {
    bgColor_ = color;
    for (auto* c : list)
        if (c) c->bgColor = color;
    return color;
}

void FlxCameraFrontEnd::flash(int32_t color, double duration, rt::Value onComplete, bool force) {
    for (auto* c : list)
        if (c) c->flash(color, duration, onComplete, force);
}
void FlxCameraFrontEnd::fade(int32_t color, double duration, bool fadeIn, rt::Value onComplete, bool force) {
    for (auto* c : list)
        if (c) c->fade(color, duration, fadeIn, onComplete, force);
}
void FlxCameraFrontEnd::shake(double intensity, double duration, rt::Value onComplete, bool force,
                              int32_t axes) {
    for (auto* c : list)
        if (c) c->shake(intensity, duration, onComplete, force, axes);
}

void FlxCameraFrontEnd::update(double elapsed) {
    for (rt::Ref<FlxCamera> c : list) // held: an update may take the camera out
        if (c && c->exists && c->active) c->update(elapsed);
}

void FlxCameraFrontEnd::render(DrawList& screen) {
    for (auto* c : list) {
        if (!c) continue;
        if (!c->exists || !c->visible) {
            // A skipped camera may still have quads recorded, which would otherwise pile up until
            // it is shown again.
            c->drawList().clear();
            continue;
        }
        c->render();
        QuadVertex q[4];
        setQuadRect(q, 0, 0, c->width, c->height);
        // Turn the canvas about its centre, then place it.
        double cx = c->width * 0.5, cy = c->height * 0.5, rad = c->angle * M_PI / 180;
        double cs = std::cos(rad), sn = std::sin(rad);
        for (auto& v : q) {
            double dx = v.x - cx, dy = v.y - cy;
            // For a 100x50 canvas at angle 90 the corner (0, 0) is (-50, -25) from the centre and
            // lands at (75, -25), plus position and shake.
            v.x = float(c->x + c->shakeOffsetX() + cx + dx * cs - dy * sn);
            v.y = float(c->y + c->shakeOffsetY() + cy + dx * sn + dy * cs);
        }
        // The colour -1 is opaque white, so only the camera's alpha alters the composite.
        setQuadColor(q, -1, c->alpha);
        DrawKey key;
        key.texture = &c->canvas();
        key.premultiplied = true;
        key.shader = c->filterShader();
        // A turned canvas no longer lines up with the screen's pixels, so it is smoothed even with
        // antialiasing off.
        key.smooth = c->antialiasing || c->angle != 0;
        screen.push(key, q);
    }
}

// Unlike flash and fade, shake defaults force to true.
RT_REFLECT(FlxCameraFrontEnd, "FlxCameraFrontEnd", "flixel.system.frontEnds.CameraFrontEnd") {
    b.field("list", &FlxCameraFrontEnd::list)
        .property("defaults", &FlxCameraFrontEnd::get_defaults)
        .property("bgColor", &FlxCameraFrontEnd::get_bgColor, &FlxCameraFrontEnd::set_bgColor)
        .method("add", &FlxCameraFrontEnd::add, {true})
        .method("remove", &FlxCameraFrontEnd::remove, {true})
        .method("reset", &FlxCameraFrontEnd::reset, {rt::Value()})
        .method("setDefaultDrawTarget", &FlxCameraFrontEnd::setDefaultDrawTarget)
        .method("flash", &FlxCameraFrontEnd::flash, {int32_t(0xFFFFFFFF), 1.0, rt::Value(), false})
        .method("fade", &FlxCameraFrontEnd::fade, {int32_t(0xFF000000), 1.0, false, rt::Value(), false})
        .method("shake", &FlxCameraFrontEnd::shake, {0.05, 0.5, rt::Value(), true, FlxAxes::XY});
}
