#pragma once

#include "runtime/Binding.h"

// An axis-aligned rectangle (clip rectangles, world bounds, atlas regions).
class FlxRect : public rt::Object {
    RT_CLASS(FlxRect)
  public:
    explicit FlxRect(double x = 0, double y = 0, double width = 0, double height = 0)
        : x(x), y(y), width(width), height(height) {}
    static rt::Ref<FlxRect> get(double x = 0, double y = 0, double width = 0, double height = 0) {
        return rt::make<FlxRect>(x, y, width, height);
    }

    double x;
    double y;
    double width;
    double height;

    double get_left() const { return x; }
    double get_top() const { return y; }
    double get_right() const { return x + width; }
    double get_bottom() const { return y + height; }
    bool get_isEmpty() const { return width == 0 || height == 0; }

    FlxRect* set(double nx, double ny, double w, double h) {
        x = nx;
        y = ny;
        width = w;
        height = h;
        return this;
    }
    FlxRect* copyFrom(const FlxRect* other) {
        return other ? set(other->x, other->y, other->width, other->height) : this;
    }
    bool overlaps(const FlxRect* other) const;
    bool containsPoint(double px, double py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
    // The common part of both; empty (zero size) when they do not meet.
    rt::Ref<FlxRect> intersection(const FlxRect* other) const;
    void put() {}
    std::string toString() const override;
};
