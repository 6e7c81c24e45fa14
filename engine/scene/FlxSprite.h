#pragma once

#include "engine/anim/FlxAnimationController.h"
#include "engine/atlas/FlxFramesCollection.h"
#include "engine/core/FlxObject.h"
#include "engine/render/BlendMode.h"
#include "engine/render/ColorTransform.h"
#include "engine/render/DrawList.h"
#include "engine/render/FlxShader.h"

// An object drawn from a frame of a graphic, with animation, colour and transform.
class FlxSprite : public FlxObject {
    RT_CLASS(FlxSprite)
  public:
    // The graphic may be a path, a bitmap or a graphic; null leaves the sprite without one.
    explicit FlxSprite(double x = 0, double y = 0, rt::Value simpleGraphic = rt::Value());

    rt::Ref<FlxAnimationController> animation;
    rt::Ref<FlxPoint> offset = FlxPoint::get();
    rt::Ref<FlxPoint> origin = FlxPoint::get();
    rt::Ref<FlxPoint> scale = FlxPoint::get(1, 1);
    rt::Ref<ColorTransform> colorTransform = rt::make<ColorTransform>();
    rt::Ref<FlxShader> shader;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    bool flipX = false;
    bool flipY = false;
    bool antialiasing = false;
    bool dirty = true;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;
    bool isOnScreen(FlxCamera* camera = nullptr) override;

    // `animated` cuts the graphic into frames of width x height (0: square frames of its height).
    FlxSprite* loadGraphic(rt::Value graphic, bool animated = false, int32_t width = 0, int32_t height = 0,
                           bool unique = false, const std::string& key = "");
    FlxSprite* makeGraphic(int32_t width, int32_t height, int32_t color = -1, bool unique = false,
                           const std::string& key = "");
    FlxSprite* loadGraphicFromSprite(FlxSprite* sprite);
    // A new sprite at (0, 0) showing this one's frames, with the same animations.
    rt::Ref<FlxSprite> clone();
    // Scales to a size in pixels; a size of 0 keeps the aspect ratio from the other.
    void setGraphicSize(int32_t width = 0, int32_t height = 0);
    // The hitbox becomes the scaled frame size, with offsets that keep the graphic in place.
    void updateHitbox();
    // Offsets that centre the frame on the hitbox; with adjustPosition the position moves instead.
    void centerOffsets(bool adjustPosition = false);
    void centerOrigin();
    rt::Ref<FlxPoint> getGraphicMidpoint(FlxPoint* point = nullptr) const;
    // Paints the brush's current frame into this sprite's graphic at (x, y) from this frame's corner.
    void stamp(FlxSprite* brush, int32_t x = 0, int32_t y = 0);
    void setColorTransform(double redMultiplier, double greenMultiplier, double blueMultiplier,
                           double alphaMultiplier, double redOffset, double greenOffset, double blueOffset,
                           double alphaOffset);
    void resetSizeFromFrame();
    void resetFrameSize();
    void resetHelpers();
    bool graphicLoaded() const { return graphic_ != nullptr; }

    FlxFramesCollection* get_frames() const { return frames_.get(); }
    FlxFramesCollection* set_frames(rt::Ref<FlxFramesCollection> frames);
    FlxFrame* get_frame() const { return frame_.get(); }
    FlxFrame* set_frame(FlxFrame* frame);
    FlxGraphic* get_graphic() const { return graphic_.get(); }
    FlxGraphic* set_graphic(FlxGraphic* graphic);
    BitmapData* get_pixels() const;
    BitmapData* set_pixels(BitmapData* pixels);
    int32_t get_numFrames() const { return frames_ ? frames_->get_numFrames() : 0; }
    double get_alpha() const { return alpha_; }
    virtual double set_alpha(double alpha);
    int32_t get_color() const { return color_; }
    virtual int32_t set_color(int32_t color);
    std::string get_blend() const { return blendModeName(blend); }
    std::string set_blend(const std::string& name) {
        blend = blendModeFromName(name);
        return name;
    }
    FlxRect* get_clipRect() const { return clipRect_.get(); }
    // Clip rectangles are in frame coordinates and rounded to whole pixels.
    FlxRect* set_clipRect(FlxRect* rect);

    // Shows a frame of the collection (the animation controller calls this).
    void showFrame(int32_t index);
    BlendMode blend = BlendMode::Normal;

  protected:
    // Brings the graphic up to date before its pixels are read (text re-renders here).
    virtual void prepareGraphic() {}
    // The four corners on a camera's view, before its zoom; false when nothing is visible.
    bool computeQuad(FlxCamera& camera, QuadVertex (&q)[4]) const;
    // A cheap test that the sprite, turned any way, lies wholly outside the camera's view: most
    // of a long list is, and need not have its corners worked out.
    bool surelyOffCamera(const FlxCamera& camera) const;
    void updateColorTransform();
    // Where the graphic's corner sits relative to the frame's (text borders grow outwards).
    double graphicOffsetX_ = 0;
    double graphicOffsetY_ = 0;
    int32_t color_ = 0xFFFFFF;

  private:
    rt::Ref<FlxGraphic> graphic_;
    rt::Ref<FlxFramesCollection> frames_;
    rt::Ref<FlxFrame> frame_;
    rt::Ref<FlxRect> clipRect_;
    double alpha_ = 1;
};
