#pragma once

#include "engine/scene/FlxCamera.h"

// FlxG.cameras: the ordered list of cameras drawn each frame and which of them are defaults.
class FlxCameraFrontEnd : public rt::Object {
    RT_CLASS(FlxCameraFrontEnd)
  public:
    rt::ListOf<FlxCamera> list;

    FlxCamera* add(FlxCamera* camera, bool defaultDrawTarget = true);
    void remove(FlxCamera* camera, bool destroy = true);
    // Drops every camera and starts over with the given one, or a new full-screen camera.
    void reset(FlxCamera* newCamera = nullptr);
    void setDefaultDrawTarget(FlxCamera* camera, bool value);
    const rt::ListOf<FlxCamera>& get_defaults() const { return FlxCamera::defaultCameras; }
    int32_t get_bgColor() const { return bgColor_; }
    int32_t set_bgColor(int32_t color);
    void flash(int32_t color, double duration, rt::Value onComplete, bool force);
    void fade(int32_t color, double duration, bool fadeIn, rt::Value onComplete, bool force);
    void shake(double intensity, double duration, rt::Value onComplete, bool force, int32_t axes);

    void update(double elapsed);
    // Renders each camera's canvas and records the composite of all of them in game pixels.
    void render(DrawList& screen);

  private:
    int32_t bgColor_ = int32_t(0xFF000000);
};
