#include "engine/core/FlxObject.h"

#include "engine/core/FlxG.h"
#include "engine/scene/FlxCamera.h"

#include <cmath>

FlxObject::FlxObject(double x, double y, double width, double height)
    : x(x), y(y), width(width), height(height) {}

void FlxObject::update(double elapsed) {
    last->set(x, y);
    if (moves) updateMotion(elapsed);
}

double FlxObject::computeVelocity(double v, double accel, double drag, double max, double elapsed) {
    if (accel != 0) {
        v += accel * elapsed;
    } else if (drag != 0) {
        double d = drag * elapsed;
        if (v - d > 0)
            v -= d;
        else if (v + d < 0)
            v += d;
        else
            v = 0;
    }
    if (v != 0 && max != 0) {
        if (v > max)
            v = max;
        else if (v < -max)
            v = -max;
    }
    return v;
}

// Half the velocity change before the move and half after keeps the position exact under
// constant acceleration.
void FlxObject::updateMotion(double elapsed) {
    double dv =
        0.5 * (computeVelocity(angularVelocity, angularAcceleration, angularDrag, maxAngular, elapsed) -
               angularVelocity);
    angularVelocity += dv;
    angle += angularVelocity * elapsed;
    angularVelocity += dv;

    dv =
        0.5 * (computeVelocity(velocity->x, acceleration->x, drag->x, maxVelocity->x, elapsed) - velocity->x);
    velocity->x += dv;
    x += velocity->x * elapsed;
    velocity->x += dv;

    dv =
        0.5 * (computeVelocity(velocity->y, acceleration->y, drag->y, maxVelocity->y, elapsed) - velocity->y);
    velocity->y += dv;
    y += velocity->y * elapsed;
    velocity->y += dv;
}

void FlxObject::setPosition(double nx, double ny) {
    x = nx;
    y = ny;
}

void FlxObject::setSize(double w, double h) {
    width = w;
    height = h;
}

FlxObject* FlxObject::screenCenter(int32_t axes) {
    if (axes & FlxAxes::X) x = (FlxG::width - width) / 2;
    if (axes & FlxAxes::Y) y = (FlxG::height - height) / 2;
    return this;
}

rt::Ref<FlxPoint> FlxObject::getMidpoint(FlxPoint* point) const {
    rt::Ref<FlxPoint> p = point ? rt::Ref<FlxPoint>(point) : FlxPoint::get();
    p->set(x + width * 0.5, y + height * 0.5);
    return p;
}

rt::Ref<FlxPoint> FlxObject::getScreenPosition(FlxPoint* point, FlxCamera* camera) const {
    rt::Ref<FlxPoint> p = point ? rt::Ref<FlxPoint>(point) : FlxPoint::get();
    if (!camera) camera = FlxG::camera;
    p->set(x, y);
    if (pixelPerfectPosition) p->set(std::floor(p->x), std::floor(p->y));
    if (camera) p->subtract(camera->scroll->x * scrollFactor->x, camera->scroll->y * scrollFactor->y);
    return p;
}

bool FlxObject::overlaps(FlxObject* o) const {
    return o && o->x + o->width > x && o->x < x + width && o->y + o->height > y && o->y < y + height;
}

bool FlxObject::overlapsPoint(FlxPoint* p) const {
    return p && p->x >= x && p->x < x + width && p->y >= y && p->y < y + height;
}

bool FlxObject::isOnScreen(FlxCamera* camera) {
    if (!camera) camera = FlxG::camera;
    if (!camera) return false;
    auto p = getScreenPosition(nullptr, camera);
    return camera->containsRect(p->x, p->y, width, height);
}

RT_REFLECT(FlxObject, "FlxObject", "flixel.FlxObject") {
    b.parent<FlxBasic>()
        .ctor<double, double, double, double>({0.0, 0.0, 0.0, 0.0})
        .field("x", &FlxObject::x)
        .field("y", &FlxObject::y)
        .field("width", &FlxObject::width)
        .field("height", &FlxObject::height)
        .field("angle", &FlxObject::angle)
        .field("angularVelocity", &FlxObject::angularVelocity)
        .field("angularAcceleration", &FlxObject::angularAcceleration)
        .field("angularDrag", &FlxObject::angularDrag)
        .field("maxAngular", &FlxObject::maxAngular)
        .field("moves", &FlxObject::moves)
        .field("immovable", &FlxObject::immovable)
        .field("pixelPerfectPosition", &FlxObject::pixelPerfectPosition)
        .field("velocity", &FlxObject::velocity)
        .field("acceleration", &FlxObject::acceleration)
        .field("drag", &FlxObject::drag)
        .field("maxVelocity", &FlxObject::maxVelocity)
        .field("scrollFactor", &FlxObject::scrollFactor)
        .field("last", &FlxObject::last)
        .method("setPosition", &FlxObject::setPosition, {0.0, 0.0})
        .method("setSize", &FlxObject::setSize)
        .method("screenCenter", &FlxObject::screenCenter, {FlxAxes::XY})
        .method("getMidpoint", &FlxObject::getMidpoint, {rt::Value()})
        .method("getScreenPosition", &FlxObject::getScreenPosition, {rt::Value(), rt::Value()})
        .method("overlaps", &FlxObject::overlaps)
        .method("overlapsPoint", &FlxObject::overlapsPoint)
        .method("isOnScreen", &FlxObject::isOnScreen, {rt::Value()})
        .staticMethod("computeVelocity", &FlxObject::computeVelocity);
}
