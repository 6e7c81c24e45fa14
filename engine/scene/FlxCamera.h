#pragma once

#include "engine/core/FlxBasic.h"
#include "engine/core/FlxPoint.h"
#include "engine/core/FlxRect.h"
#include "engine/render/DrawList.h"

#include <cmath>

class FlxObject;
class ShaderFilter;

enum class FlxCameraFollowStyle {
    LOCKON,
    PLATFORMER,
    TOPDOWN,
    TOPDOWN_TIGHT,
    SCREEN_BY_SCREEN,
    NO_DEAD_ZONE
};
const rt::EnumInfo& flxCameraFollowStyleEnum();

// A view of the world with its own framebuffer: scroll, zoom about its centre, follow, effects.
class FlxCamera : public FlxBasic {
    RT_CLASS(FlxCamera)
  public:
    // Width or height 0 takes the game's; zoom 0 takes defaultZoom.
    FlxCamera(double x = 0, double y = 0, int32_t width = 0, int32_t height = 0, double zoom = 0);

    static double defaultZoom;
    static rt::ListOf<FlxCamera> defaultCameras;

    double x;
    double y;
    int32_t width;
    int32_t height;
    rt::Ref<FlxPoint> scroll = FlxPoint::get();
    int32_t bgColor;
    double alpha = 1;
    double angle = 0;
    bool antialiasing = false;
    bool useBgAlphaBlending = false;

    rt::Ref<FlxObject> target;
    rt::Ref<FlxPoint> targetOffset = FlxPoint::get();
    rt::Ref<FlxRect> deadzone;
    FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON;
    // Share of the gap to the follow target closed per 60th of a second; 1 or more jumps there.
    double followLerp;
    // Scroll limits; NaN means none.
    double minScrollX = NAN, maxScrollX = NAN, minScrollY = NAN, maxScrollY = NAN;

    double get_zoom() const { return zoom_; }
    double set_zoom(double z);

    void update(double elapsed) override;
    void destroy() override;

    void follow(FlxObject* target, rt::Value style, double lerp);
    void focusOn(FlxPoint* point);
    void setScrollBoundsRect(double x, double y, double width, double height, bool updateWorld);
    void setScrollBounds(rt::Value minX, rt::Value maxX, rt::Value minY, rt::Value maxY);
    void setSize(int32_t width, int32_t height);
    void setPosition(double x, double y);
    void flash(int32_t color, double duration, rt::Value onComplete, bool force);
    void fade(int32_t color, double duration, bool fadeIn, rt::Value onComplete, bool force);
    void shake(double intensity, double duration, rt::Value onComplete, bool force, int32_t axes);
    void stopFX();
    // Filters drawn over the composite; the first ShaderFilter's shader is the one applied.
    rt::ListOf<ShaderFilter> filters;
    void setFilters(rt::ListOf<ShaderFilter> list) { filters = std::move(list); }
    FlxShader* filterShader() const;
    // Covers the whole view with a colour over what is drawn so far.
    void fill(int32_t color, bool blendAlpha, double fxAlpha);

    // The world rectangle the view shows, for culling.
    bool containsRect(double rx, double ry, double rw, double rh) const;
    bool containsPoint(double px, double py) const { return containsRect(px, py, 0, 0); }
    double get_viewWidth() const { return width / zoom_; }
    double get_viewHeight() const { return height / zoom_; }
    double get_viewOffsetX() const { return 0.5 * width * (zoom_ - 1) / zoom_; }
    double get_viewOffsetY() const { return 0.5 * height * (zoom_ - 1) / zoom_; }

    // Records a quad whose corners are in view coordinates (world minus scroll); zoom is applied here.
    void drawQuad(const DrawKey& key, QuadVertex (&corners)[4]);
    // The frame's recorded quads plus the effects, rendered into the canvas.
    void render();
    BitmapData& canvas();
    DrawList& drawList() { return drawList_; }
    // Where the composite goes this frame: position including shake.
    double shakeOffsetX() const { return shakeX_; }
    double shakeOffsetY() const { return shakeY_; }

  private:
    void updateFollow(double elapsed);
    void clampScroll();
    void updateEffects(double elapsed);

    double zoom_;
    DrawList drawList_;
    rt::Ref<BitmapData> canvas_;
    rt::Ref<FlxPoint> scrollTarget_ = FlxPoint::get();

    int32_t flashColor_ = 0;
    double flashDuration_ = 0, flashAlpha_ = 0;
    rt::Value flashComplete_;
    int32_t fadeColor_ = 0;
    double fadeDuration_ = 0, fadeAlpha_ = 0;
    bool fadeIn_ = false, fadeDone_ = true;
    rt::Value fadeComplete_;
    double shakeIntensity_ = 0, shakeDuration_ = 0;
    int32_t shakeAxes_ = 0x11;
    rt::Value shakeComplete_;
    double shakeX_ = 0, shakeY_ = 0;
};
