/*
 * Supplies the default behaviour of scene objects: empty frame hooks, life flags that flip
 * together, and a camera list with a shared fallback. A flag, not the list's size, decides the
 * fallback, so an object given an empty list keeps it and has no first camera.
 */
#include "engine/core/FlxBasic.h"

#include "engine/scene/FlxCamera.h"

FlxBasic::FlxBasic() = default;
FlxBasic::~FlxBasic() = default;

void FlxBasic::update(double) {}
void FlxBasic::draw() {}

void FlxBasic::kill() {
    alive = false;
    exists = false;
}

void FlxBasic::revive() {
    alive = true;
    exists = true;
}

void FlxBasic::destroy() {
    // alive keeps its value here, unlike in kill(). Resetting ownCameras_ below sends later camera
    // reads back to the default list.
    exists = false;
    cameras_ = {};
    ownCameras_ = false;
    rt::Object::destroy();
}

const rt::ListOf<FlxCamera>& FlxBasic::getCameras() const {
    return ownCameras_ ? cameras_ : FlxCamera::defaultCameras;
}

rt::ListOf<FlxCamera> FlxBasic::set_cameras(rt::ListOf<FlxCamera> list) {
    cameras_ = std::move(list);
    ownCameras_ = true;
    return cameras_;
}

FlxCamera* FlxBasic::get_camera() const {
    auto& list = getCameras();
    return list.empty() ? nullptr : list.front();
}

FlxCamera* FlxBasic::set_camera(FlxCamera* camera) {
    // Goes through the virtual setter, so a subclass that overrides set_cameras also handles the
    // single-camera case.
    set_cameras({camera});
    return camera;
}

RT_REFLECT(FlxBasic, "FlxBasic", "flixel.FlxBasic") {
    b.ctor<>()
        .field("ID", &FlxBasic::ID)
        .field("active", &FlxBasic::active)
        .field("alive", &FlxBasic::alive)
        .field("exists", &FlxBasic::exists)
        .field("visible", &FlxBasic::visible)
        .property("cameras", &FlxBasic::get_cameras, &FlxBasic::set_cameras)
        .property("camera", &FlxBasic::get_camera, &FlxBasic::set_camera)
        .method("update", &FlxBasic::update)
        .method("draw", &FlxBasic::draw)
        .method("kill", &FlxBasic::kill)
        .method("revive", &FlxBasic::revive)
        .method("destroy", &FlxBasic::destroy);
}
