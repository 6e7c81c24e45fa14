#include "engine/scene/FlxCameraScope.h"

#include "engine/scene/FlxCamera.h"

FlxCameraScope::FlxCameraScope(const std::vector<rt::Ref<FlxCamera>>* cameras) : active_(cameras != nullptr) {
    if (!active_) return;
    saved_ = FlxCamera::defaultCameras;
    FlxCamera::defaultCameras = *cameras;
}

FlxCameraScope::~FlxCameraScope() {
    if (active_) FlxCamera::defaultCameras = std::move(saved_);
}
