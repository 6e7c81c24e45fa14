#pragma once

#include "runtime/Binding.h"

// A 2-D point or vector; objects hold theirs by reference so scripts can change them in place.
class FlxPoint : public rt::Object {
    RT_CLASS(FlxPoint)
  public:
    explicit FlxPoint(double x = 0, double y = 0) : x(x), y(y) {}
    static rt::Ref<FlxPoint> get(double x = 0, double y = 0) { return rt::make<FlxPoint>(x, y); }

    double x;
    double y;

    FlxPoint* set(double nx, double ny) {
        x = nx;
        y = ny;
        return this;
    }
    FlxPoint* add(double dx, double dy) { return set(x + dx, y + dy); }
    FlxPoint* subtract(double dx, double dy) { return set(x - dx, y - dy); }
    // One factor scales both axes.
    FlxPoint* scale(double kx, double ky) { return set(x * kx, y * (ky == ky ? ky : kx)); }
    FlxPoint* copyFrom(const FlxPoint* other) { return other ? set(other->x, other->y) : this; }
    void put() {}
    std::string toString() const override;
};
