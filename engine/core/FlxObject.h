#pragma once

#include "engine/core/FlxAxes.h"
#include "engine/core/FlxBasic.h"
#include "engine/core/FlxPoint.h"
#include "engine/core/FlxRect.h"

// Something with a position, a hitbox and simple motion.
class FlxObject : public FlxBasic {
    RT_CLASS(FlxObject)
  public:
    explicit FlxObject(double x = 0, double y = 0, double width = 0, double height = 0);

    double x;
    double y;
    double width;
    double height;
    double angle = 0;
    double angularVelocity = 0;
    double angularAcceleration = 0;
    double angularDrag = 0;
    double maxAngular = 10000;
    bool moves = true;
    bool immovable = false;
    bool pixelPerfectPosition = false;
    rt::Ref<FlxPoint> velocity = FlxPoint::get();
    rt::Ref<FlxPoint> acceleration = FlxPoint::get();
    rt::Ref<FlxPoint> drag = FlxPoint::get();
    rt::Ref<FlxPoint> maxVelocity = FlxPoint::get(10000, 10000);
    rt::Ref<FlxPoint> scrollFactor = FlxPoint::get(1, 1);
    rt::Ref<FlxPoint> last = FlxPoint::get();

    void update(double elapsed) override;
    virtual void setPosition(double nx, double ny);
    virtual void setSize(double w, double h);
    FlxObject* screenCenter(int32_t axes);
    rt::Ref<FlxPoint> getMidpoint(FlxPoint* point = nullptr) const;
    // The position on a camera's view before zoom: position minus scroll times scroll factor.
    rt::Ref<FlxPoint> getScreenPosition(FlxPoint* point = nullptr, FlxCamera* camera = nullptr) const;
    bool overlaps(FlxObject* other) const;
    bool overlapsPoint(FlxPoint* point) const;
    virtual bool isOnScreen(FlxCamera* camera = nullptr);

    // One motion step along an axis: acceleration, else drag, then the speed limit.
    static double computeVelocity(double velocity, double accel, double drag, double max, double elapsed);

  protected:
    void updateMotion(double elapsed);
};
