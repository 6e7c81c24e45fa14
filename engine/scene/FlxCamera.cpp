/*
 * Moves a view over the game world and gathers the quads to be drawn through it. Each update
 * follows the target, clamps the scroll to its bounds and advances flash, fade and shake, in that
 * order. drawQuad and fill queue quads in drawList_, and render adds the flash and fade, hands the
 * list to the Renderer with the camera's canvas and empties it. Following works out a goal in
 * scrollTarget_, while scroll is the position in use, which can trail behind the goal. Completion
 * callbacks run inside update.
 */
#include "engine/scene/FlxCamera.h"

#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxObject.h"
#include "engine/fx/FlxColor.h"
#include "engine/fx/FlxRandom.h"
#include "engine/render/QuadColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderFilter.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "runtime/EnumInfo.h"

#include <algorithm>

// A zoom of 0 stands for this value, looked up when a camera is made or its zoom is set; later
// changes do not reach existing cameras.
double FlxCamera::defaultZoom = 1.0;
rt::ListOf<FlxCamera> FlxCamera::defaultCameras;

// styleFrom casts an entry's index to the C++ enum, so the order of names here is part of the
// contract.
const rt::EnumInfo& flxCameraFollowStyleEnum() {
    static const rt::EnumInfo& info =
        rt::defineEnum("FlxCameraFollowStyle", "flixel.FlxCamera.FlxCameraFollowStyle",
                       {{"LOCKON", 0},
                        {"PLATFORMER", 0},
                        {"TOPDOWN", 0},
                        {"TOPDOWN_TIGHT", 0},
                        {"SCREEN_BY_SCREEN", 0},
                        {"NO_DEAD_ZONE", 0}});
    return info;
}
namespace {
// Runs the registration at program start, before any camera is asked to follow.
const bool styleRegistered = (flxCameraFollowStyleEnum(), true);

// Accepts an enum value or a plain index; anything else, including null, means LOCKON.
FlxCameraFollowStyle styleFrom(const rt::Value& v) {
    if (auto* e = v.asEnum()) return FlxCameraFollowStyle(e->index);
    if (v.isNumber()) return FlxCameraFollowStyle(v.asInt());
    return FlxCameraFollowStyle::LOCKON;
}
} // namespace

// A width or height of zero or less takes the game's size, and the background is opaque black
// while FlxG::cameras is not set.
FlxCamera::FlxCamera(double x, double y, int32_t width, int32_t height, double zoom)
    : x(x), y(y), width(width > 0 ? width : FlxG::width), height(height > 0 ? height : FlxG::height),
      bgColor(FlxG::cameras ? FlxG::cameras->get_bgColor() : int32_t(0xFF000000)), followLerp(1),
      zoom_(zoom == 0 ? defaultZoom : zoom) {}

double FlxCamera::set_zoom(double z) {
    zoom_ = z == 0 ? defaultZoom : z;
    return zoom_;
}

void FlxCamera::update(double elapsed) {
    if (target) updateFollow(elapsed);
    // Comes after following, so the bounds win over the target. It also runs without a target,
    // which keeps a scroll set by game code in bounds.
    clampScroll();
    updateEffects(elapsed);
}

void FlxCamera::destroy() {
    target = nullptr;
    // Lets go of whatever the callbacks hold on to.
    flashComplete_ = fadeComplete_ = shakeComplete_ = rt::Value();
    drawList_.clear();
    canvas_ = nullptr;
    FlxBasic::destroy();
}

void FlxCamera::follow(FlxObject* t, rt::Value styleValue, double lerp) {
    target = t;
    style = styleFrom(styleValue);
    // NaN is the reflected default and means 1, which jumps to the goal without easing.
    followLerp = std::isnan(lerp) ? 1 : lerp;
    double w = 0, h = 0, helper = 0;
    switch (style) {
    case FlxCameraFollowStyle::LOCKON:
        if (t) w = t->width, h = t->height;
        // The zone is as large as the target is now and sits a quarter of its height above the
        // centre. A 40 x 80 target in a 1280 x 720 camera gives x 620, y 300.
        deadzone = FlxRect::get((width - w) / 2, (height - h) / 2 - h * 0.25, w, h);
        break;
    case FlxCameraFollowStyle::PLATFORMER:
        // An eighth of the width and a third of the height: in 1280 x 720 that is 160 x 240 at x
        // 560, y 180.
        w = width / 8.0, h = height / 3.0;
        deadzone = FlxRect::get((width - w) / 2, (height - h) / 2 - h * 0.25, w, h);
        break;
    case FlxCameraFollowStyle::TOPDOWN:
        // A square a quarter of the longer side: 320 x 320 at x 480, y 200 in a 1280 x 720 camera.
        helper = std::max(width, height) / 4.0;
        deadzone = FlxRect::get((width - helper) / 2, (height - helper) / 2, helper, helper);
        break;
    case FlxCameraFollowStyle::TOPDOWN_TIGHT:
        helper = std::max(width, height) / 8.0;
        deadzone = FlxRect::get((width - helper) / 2, (height - helper) / 2, helper, helper);
        break;
    case FlxCameraFollowStyle::SCREEN_BY_SCREEN:
        deadzone = FlxRect::get(0, 0, width, height);
        break;
    case FlxCameraFollowStyle::NO_DEAD_ZONE:
        // Without a zone, updateFollow centres the view on the target's midpoint.
        deadzone = nullptr;
        break;
    }
    // Following starts from the present view, not from a goal left by an earlier target.
    scrollTarget_->copyFrom(scroll.get());
}

void FlxCamera::focusOn(FlxPoint* p) {
    // Centres on the point: (1000, 500) in a 1280 x 720 camera gives a scroll of (360, 140). A
    // null point changes nothing.
    if (p) scroll->set(p->x - width * 0.5, p->y - height * 0.5);
}

void FlxCamera::updateFollow(double elapsed) {
    if (!deadzone) {
        auto mid = target->getMidpoint();
        scrollTarget_->set(mid->x - width * 0.5, mid->y - height * 0.5);
    } else {
        double tx = target->x + targetOffset->x, ty = target->y + targetOffset->y;
        if (style == FlxCameraFollowStyle::SCREEN_BY_SCREEN) {
            // Pages by whole screens: with width 1280, scroll 0 and lerp 1, a target reaching x
            // 1280 moves the view to 1280.
            if (tx >= scroll->x + width)
                scrollTarget_->x += width;
            else if (tx < scroll->x)
                scrollTarget_->x -= width;
            if (ty >= scroll->y + height)
                scrollTarget_->y += height;
            else if (ty < scroll->y)
                scrollTarget_->y -= height;
        } else {
            // The zone is in camera pixels, so this is the scroll at which the target's left side
            // touches the zone's left side. The goal moves only when a side is crossed: with a
            // zone at 560, 160 wide, and a target at 700, 40 wide, goals from 20 to 140 stay,
            // while 0 becomes 20.
            double edge = tx - deadzone->x;
            if (scrollTarget_->x > edge) scrollTarget_->x = edge;
            // Tested second, so the right side wins when the target is wider than the zone.
            edge = tx + target->width - deadzone->x - deadzone->width;
            if (scrollTarget_->x < edge) scrollTarget_->x = edge;
            edge = ty - deadzone->y;
            if (scrollTarget_->y > edge) scrollTarget_->y = edge;
            edge = ty + target->height - deadzone->y - deadzone->height;
            if (scrollTarget_->y < edge) scrollTarget_->y = edge;
        }
    }
    // The lerp is the share of the gap closed in a 60th of a second, compounded over the
    // elapsed time, so the camera closes it equally fast at any update rate.
    if (followLerp >= 1) {
        scroll->copyFrom(scrollTarget_.get());
    } else {
        // A lerp of 0.04 closes 4% of the gap in a 60th of a second and 1 - 0.96 * 0.96 = 7.84% in
        // a 30th. A negative lerp counts as 0 and leaves the scroll where it is.
        double k = 1 - std::pow(1 - std::max(0.0, followLerp), elapsed * 60);
        scroll->x += (scrollTarget_->x - scroll->x) * k;
        scroll->y += (scrollTarget_->y - scroll->y) * k;
    }
}

// A NaN bound leaves that side open. The minimum is applied after the maximum, so it wins when the
// bounds are smaller than the view: for 0..1000 and a view 1280 wide without offset, the scroll is
// first held to -280 and then raised to 0.
void FlxCamera::clampScroll() {
    double vw = get_viewWidth(), vh = get_viewHeight(), ox = get_viewOffsetX(), oy = get_viewOffsetY();
    if (!std::isnan(maxScrollX)) scroll->x = std::min(scroll->x, maxScrollX - vw - ox);
    if (!std::isnan(minScrollX)) scroll->x = std::max(scroll->x, minScrollX - ox);
    if (!std::isnan(maxScrollY)) scroll->y = std::min(scroll->y, maxScrollY - vh - oy);
    if (!std::isnan(minScrollY)) scroll->y = std::max(scroll->y, minScrollY - oy);
}

void FlxCamera::setScrollBoundsRect(double bx, double by, double bw, double bh, bool updateWorld) {
    minScrollX = bx;
    maxScrollX = bx + bw;
    minScrollY = by;
    maxScrollY = by + bh;
    if (updateWorld && FlxG::worldBounds) FlxG::worldBounds->set(bx, by, bw, bh);
    // Applied at once, so the scroll already fits before the next update.
    clampScroll();
}

void FlxCamera::setScrollBounds(rt::Value minX, rt::Value maxX, rt::Value minY, rt::Value maxY) {
    // Whatever is not a number, such as null, becomes NaN and opens that side.
    auto num = [](const rt::Value& v) { return v.isNumber() ? v.asFloat() : NAN; };
    minScrollX = num(minX);
    maxScrollX = num(maxX);
    minScrollY = num(minY);
    maxScrollY = num(maxY);
    clampScroll();
}

void FlxCamera::setSize(int32_t w, int32_t h) {
    // At least one pixel each way, since the canvas is created at this size.
    width = std::max(1, w);
    height = std::max(1, h);
}

void FlxCamera::setPosition(double nx, double ny) {
    x = nx;
    y = ny;
}

void FlxCamera::flash(int32_t color, double duration, rt::Value onComplete, bool force) {
    // While a flash is running, a new one is dropped along with its callback unless forced.
    if (!force && flashAlpha_ > 0) return;
    flashColor_ = color;
    // updateEffects divides by the duration, so zero and negative values become a tiny positive
    // one.
    flashDuration_ = duration > 0 ? duration : 0.000001;
    flashComplete_ = onComplete;
    flashAlpha_ = 1;
}

void FlxCamera::fade(int32_t color, double duration, bool fadeIn, rt::Value onComplete, bool force) {
    if (!fadeDone_ && !force) return;
    fadeColor_ = color;
    fadeDuration_ = duration > 0 ? duration : 0.000001;
    fadeIn_ = fadeIn;
    fadeComplete_ = onComplete;
    // Fading in starts almost opaque and falls to 0; fading out starts almost clear and rises to
    // 1.
    fadeAlpha_ = fadeIn ? 0.999999 : 0.000001;
    fadeDone_ = false;
}

void FlxCamera::shake(double intensity, double duration, rt::Value onComplete, bool force, int32_t axes) {
    if (!force && shakeDuration_ > 0) return;
    // A share of the camera's size: 0.05 on a width of 1280 moves the picture up to 64 pixels
    // either way at zoom 1.
    shakeIntensity_ = intensity;
    shakeDuration_ = duration;
    shakeComplete_ = onComplete;
    shakeAxes_ = axes;
}

// Ends the effects without running their callbacks, and also removes the cover left by a finished
// fade out.
void FlxCamera::stopFX() {
    flashAlpha_ = 0;
    fadeAlpha_ = 0;
    fadeDone_ = true;
    shakeDuration_ = 0;
    shakeX_ = shakeY_ = 0;
}

void FlxCamera::updateEffects(double elapsed) {
    if (flashAlpha_ > 0) {
        // A flash of 0.5 seconds loses about 0.033 per 60th of a second, so it lasts about 30
        // updates.
        flashAlpha_ -= elapsed / flashDuration_;
        if (flashAlpha_ <= 0) {
            // Settled before the callback runs, so the callback can start another flash without
            // being refused. Fade and shake keep the same order.
            flashAlpha_ = 0;
            if (!flashComplete_.isNull()) rt::callValue(flashComplete_, {});
        }
    }
    if (!fadeDone_) {
        fadeAlpha_ += (fadeIn_ ? -1 : 1) * elapsed / fadeDuration_;
        if (fadeIn_ ? fadeAlpha_ <= 0 : fadeAlpha_ >= 1) {
            // A finished fade out stays at 1, so render keeps covering the picture until another
            // fade or stopFX.
            fadeAlpha_ = fadeIn_ ? 0 : 1;
            fadeDone_ = true;
            if (!fadeComplete_.isNull()) rt::callValue(fadeComplete_, {});
        }
    }
    // Offsets start from zero on every update, so shakes do not add up and none is left once the
    // time has run out.
    shakeX_ = shakeY_ = 0;
    if (shakeDuration_ > 0) {
        shakeDuration_ -= elapsed;
        if (shakeDuration_ <= 0) {
            shakeDuration_ = 0;
            if (!shakeComplete_.isNull()) rt::callValue(shakeComplete_, {});
        } else if (FlxG::random) {
            if (shakeAxes_ & FlxAxes::X)
                shakeX_ =
                    FlxG::random->floatRange(-shakeIntensity_ * width, shakeIntensity_ * width, rt::Value()) *
                    zoom_;
            if (shakeAxes_ & FlxAxes::Y)
                shakeY_ = FlxG::random->floatRange(-shakeIntensity_ * height, shakeIntensity_ * height,
                                                   rt::Value()) *
                          zoom_;
        }
    }
}

// Tints a white texture over the whole camera. The quad goes straight into the list, not through
// drawQuad, so zooming out does not shrink it. The unnamed flag has no effect.
void FlxCamera::fill(int32_t color, bool, double fxAlpha) {
    QuadVertex q[4];
    setQuadRect(q, 0, 0, width, height);
    setQuadColor(q, color, fxAlpha);
    DrawKey key;
    key.texture = &BitmapData::white();
    drawList_.push(key, q);
}

// Strict comparisons, so a rectangle that only touches the edge is outside. The scroll is not
// subtracted here, so positions must already be relative to it.
bool FlxCamera::containsRect(double rx, double ry, double rw, double rh) const {
    double vx = get_viewOffsetX(), vy = get_viewOffsetY();
    return rx + rw > vx && rx < vx + get_viewWidth() && ry + rh > vy && ry < vy + get_viewHeight();
}

// Scales about the camera's centre: at zoom 2 and width 1280, x 700 becomes (700 - 640) * 2 + 640
// = 760. The caller's corners are changed in place.
void FlxCamera::drawQuad(const DrawKey& key, QuadVertex (&corners)[4]) {
    if (zoom_ != 1) {
        float cx = float(width) * 0.5f, cy = float(height) * 0.5f, z = float(zoom_);
        for (auto& c : corners) {
            c.x = (c.x - cx) * z + cx;
            c.y = (c.y - cy) * z + cy;
        }
    }
    drawList_.push(key, corners);
}

// Made on first use and replaced when the camera's size changes, so the reference should not be
// kept across a resize.
BitmapData& FlxCamera::canvas() {
    if (!canvas_ || canvas_->get_width() != width || canvas_->get_height() != height)
        canvas_ = rt::make<BitmapData>(width, height, true, 0);
    return *canvas_;
}

void FlxCamera::render() {
    // Added last so they cover everything queued before, with the fade above the flash.
    if (flashAlpha_ > 0) fill(flashColor_, true, flashAlpha_);
    if (fadeAlpha_ > 0) fill(fadeColor_, true, fadeAlpha_);
    Renderer::get().renderToCanvas(canvas(), bgColor, drawList_);
    // Without this the next frame would draw these quads again.
    drawList_.clear();
}

// Only the first filter that has a shader counts; later ones are not looked at.
FlxShader* FlxCamera::filterShader() const {
    for (auto* filter : filters)
        if (filter && filter->shader) return filter->shader.get();
    return nullptr;
}

// Several defaults are markers resolved elsewhere: size 0 becomes the game's size, zoom 0 the
// default zoom and lerp NaN becomes 1. A shake is forced by default, while flash and fade are not.
RT_REFLECT(FlxCamera, "FlxCamera", "flixel.FlxCamera") {
    b.parent<FlxBasic>()
        .ctor<double, double, int32_t, int32_t, double>({0.0, 0.0, 0, 0, 0.0})
        .field("x", &FlxCamera::x)
        .field("y", &FlxCamera::y)
        .field("width", &FlxCamera::width)
        .field("height", &FlxCamera::height)
        .field("scroll", &FlxCamera::scroll)
        .field("bgColor", &FlxCamera::bgColor)
        .field("alpha", &FlxCamera::alpha)
        .field("angle", &FlxCamera::angle)
        .field("antialiasing", &FlxCamera::antialiasing)
        .field("useBgAlphaBlending", &FlxCamera::useBgAlphaBlending)
        .field("target", &FlxCamera::target)
        .field("targetOffset", &FlxCamera::targetOffset)
        .field("deadzone", &FlxCamera::deadzone)
        .field("followLerp", &FlxCamera::followLerp)
        .field("minScrollX", &FlxCamera::minScrollX)
        .field("maxScrollX", &FlxCamera::maxScrollX)
        .field("minScrollY", &FlxCamera::minScrollY)
        .field("maxScrollY", &FlxCamera::maxScrollY)
        .property("zoom", &FlxCamera::get_zoom, &FlxCamera::set_zoom)
        .property("viewWidth", &FlxCamera::get_viewWidth)
        .property("viewHeight", &FlxCamera::get_viewHeight)
        .property("viewOffsetX", &FlxCamera::get_viewOffsetX)
        .property("viewOffsetY", &FlxCamera::get_viewOffsetY)
        .method("follow", &FlxCamera::follow, {rt::Value(), rt::Value(NAN)})
        .method("focusOn", &FlxCamera::focusOn)
        .method("setScrollBoundsRect", &FlxCamera::setScrollBoundsRect, {0.0, 0.0, 0.0, 0.0, false})
        .method("setScrollBounds", &FlxCamera::setScrollBounds)
        .method("setSize", &FlxCamera::setSize)
        .method("setPosition", &FlxCamera::setPosition, {0.0, 0.0})
        .method("flash", &FlxCamera::flash, {int32_t(0xFFFFFFFF), 1.0, rt::Value(), false})
        .method("fade", &FlxCamera::fade, {int32_t(0xFF000000), 1.0, false, rt::Value(), false})
        .method("shake", &FlxCamera::shake, {0.05, 0.5, rt::Value(), true, FlxAxes::XY})
        .method("stopFX", &FlxCamera::stopFX)
        .field("filters", &FlxCamera::filters)
        .method("setFilters", &FlxCamera::setFilters)
        .method("fill", &FlxCamera::fill, {true, 1.0})
        .method("containsPoint", &FlxCamera::containsPoint)
        .staticField("defaultZoom", &FlxCamera::defaultZoom)
        .staticField("defaultCameras", &FlxCamera::defaultCameras);
}
