#pragma once

#include "runtime/Binding.h"

#include <vector>

class FlxCamera;

// The root of everything a state holds: the life flags and the per-frame hooks.
class FlxBasic : public rt::Object {
    RT_CLASS(FlxBasic)
  public:
    FlxBasic();
    ~FlxBasic() override;

    int32_t ID = -1;
    bool active = true;
    bool alive = true;
    bool exists = true;
    bool visible = true;

    virtual void update(double elapsed);
    virtual void draw();
    virtual void kill();
    virtual void revive();
    void destroy() override;

    // The cameras this draws on: its own list when set, else the default cameras.
    const std::vector<rt::Ref<FlxCamera>>& getCameras() const;
    std::vector<rt::Ref<FlxCamera>> get_cameras() const;
    virtual std::vector<rt::Ref<FlxCamera>> set_cameras(std::vector<rt::Ref<FlxCamera>> list);
    FlxCamera* get_camera() const;
    FlxCamera* set_camera(FlxCamera* camera);
    bool hasOwnCameras() const { return ownCameras_; }

  protected:
    std::vector<rt::Ref<FlxCamera>> cameras_;
    bool ownCameras_ = false;
};
