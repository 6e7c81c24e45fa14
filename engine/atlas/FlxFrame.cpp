#include "engine/atlas/FlxFrame.h"

#include <cmath>

void FlxFrame::texturePoint(double fx, double fy, double& tx, double& ty) const {
    double u = fx - offset->x, v = fy - offset->y;
    if (angle == -90) {
        tx = frame->x + (uprightHeight() - v);
        ty = frame->y + u;
    } else if (angle == 90) {
        tx = frame->x + v;
        ty = frame->y + (uprightWidth() - u);
    } else {
        tx = frame->x + u;
        ty = frame->y + v;
    }
}

rt::Ref<BitmapData> FlxFrame::paint() const {
    int w = int(sourceSize->x), h = int(sourceSize->y);
    auto out = rt::make<BitmapData>(w, h, true, 0);
    if (!parent || !parent->bitmap) return out;
    const BitmapData& src = *parent->bitmap;
    int x0 = int(offset->x), y0 = int(offset->y);
    int uw = int(uprightWidth()), uh = int(uprightHeight());
    for (int y = 0; y < uh; ++y)
        for (int x = 0; x < uw; ++x) {
            double tx, ty;
            texturePoint(x0 + x + 0.5, y0 + y + 0.5, tx, ty);
            out->setPixel32(x0 + x, y0 + y, src.getPixel32(int(std::floor(tx)), int(std::floor(ty))));
        }
    return out;
}

RT_REFLECT(FlxFrame, "FlxFrame", "flixel.graphics.frames.FlxFrame") {
    b.field("name", &FlxFrame::name)
        .field("parent", &FlxFrame::parent)
        .field("frame", &FlxFrame::frame)
        .field("offset", &FlxFrame::offset)
        .field("sourceSize", &FlxFrame::sourceSize)
        .field("angle", &FlxFrame::angle)
        .field("flipX", &FlxFrame::flipX)
        .field("flipY", &FlxFrame::flipY)
        .field("duration", &FlxFrame::duration)
        .method("paint", &FlxFrame::paint);
}
