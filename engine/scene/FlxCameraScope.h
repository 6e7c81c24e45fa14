#pragma once

#include "runtime/ListOf.h"

class FlxCamera;

// While alive, a group's cameras stand in as the default cameras for its members.
class FlxCameraScope {
  public:
    explicit FlxCameraScope(const rt::ListOf<FlxCamera>* cameras);
    ~FlxCameraScope();
    FlxCameraScope(const FlxCameraScope&) = delete;
    FlxCameraScope& operator=(const FlxCameraScope&) = delete;

  private:
    rt::ListOf<FlxCamera> saved_;
    bool active_;
};
