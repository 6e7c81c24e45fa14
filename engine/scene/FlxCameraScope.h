#pragma once

#include "runtime/Object.h"

#include <vector>

class FlxCamera;

// While alive, a group's cameras stand in as the default cameras for its members.
class FlxCameraScope {
  public:
    explicit FlxCameraScope(const std::vector<rt::Ref<FlxCamera>>* cameras);
    ~FlxCameraScope();
    FlxCameraScope(const FlxCameraScope&) = delete;
    FlxCameraScope& operator=(const FlxCameraScope&) = delete;

  private:
    std::vector<rt::Ref<FlxCamera>> saved_;
    bool active_;
};
