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
    // Scripts get the list itself (the default cameras' when this has none of its own).
    const rt::ListOf<FlxCamera>& getCameras() const;
    const rt::ListOf<FlxCamera>& get_cameras() const { return getCameras(); }
    virtual rt::ListOf<FlxCamera> set_cameras(rt::ListOf<FlxCamera> list);
    FlxCamera* get_camera() const;
    FlxCamera* set_camera(FlxCamera* camera);
    bool hasOwnCameras() const { return ownCameras_; }

  protected:
    rt::ListOf<FlxCamera> cameras_;
    bool ownCameras_ = false;
};
