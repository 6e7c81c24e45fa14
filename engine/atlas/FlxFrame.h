#pragma once

#include "engine/core/FlxPoint.h"
#include "engine/core/FlxRect.h"
#include "engine/render/FlxGraphic.h"

// One image of an atlas: a region of the texture (`frame`, as stored), where that region sits in
// the untrimmed image (`offset`), the untrimmed size (`sourceSize`), and the storage turn: -90 for
// a region stored turned a quarter clockwise (sprite-sheet "rotated"), 0 otherwise.
class FlxFrame : public rt::Object {
    RT_CLASS(FlxFrame)
  public:
    explicit FlxFrame(FlxGraphic* parent, int32_t angle = 0) : parent(parent), angle(angle) {}

    std::string name;
    rt::Ref<FlxGraphic> parent;
    rt::Ref<FlxRect> frame = FlxRect::get();
    rt::Ref<FlxPoint> offset = FlxPoint::get();
    rt::Ref<FlxPoint> sourceSize = FlxPoint::get();
    int32_t angle;
    bool flipX = false;
    bool flipY = false;
    double duration = 0;

    // Size of the stored region once turned upright.
    double uprightWidth() const { return angle == 0 ? frame->width : frame->height; }
    double uprightHeight() const { return angle == 0 ? frame->height : frame->width; }
    // Texture pixel of a point in frame coordinates (untrimmed, upright).
    void texturePoint(double fx, double fy, double& tx, double& ty) const;
    // The same for a quad's four corners at once.
    void texturePoints(const double (&fx)[4], const double (&fy)[4], double (&tx)[4], double (&ty)[4]) const;
    // The frame as an untrimmed, upright image.
    rt::Ref<BitmapData> paint() const;
    // The part of the frame that has any ink, in frame coordinates, grown by a pixel for smoothing;
    // quads are cut to it so that transparent margins cost nothing to draw. Empty when all clear.
    const FlxRect& inkedBounds();

  private:
    FlxRect inked_;
    uint64_t inkedVersion_ = 0;
    const BitmapData* inkedBitmap_ = nullptr;
};
