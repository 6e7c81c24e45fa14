#include "engine/scene/FlxCameraScope.h"

#include "engine/scene/FlxCamera.h"

// Swaps the lists themselves: nothing is copied per group drawn.
FlxCameraScope::FlxCameraScope(const rt::ListOf<FlxCamera>* cameras) : active_(cameras != nullptr) {
    if (!active_) return;
    saved_ = FlxCamera::defaultCameras;
    FlxCamera::defaultCameras = *cameras;
}

FlxCameraScope::~FlxCameraScope() {
    if (active_) FlxCamera::defaultCameras = std::move(saved_);
}
