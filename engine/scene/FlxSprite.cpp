/*
 * Gives a scene object an image, and draws it as one textured quad on each camera that shows it.
 * Loading methods end in set_frames, which picks the first frame and resets the hitbox and origin.
 * Colour, alpha and clip setters store state that draw reads later. For each camera, draw first
 * tries the cheap surelyOffCamera test, then has computeQuad place the corners, checks their
 * bounds and records the quad.
 */
#include "engine/scene/FlxSprite.h"

#include "engine/core/FlxG.h"
#include "engine/core/SceneProxy.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/scene/FlxCamera.h"
#include "runtime/Error.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>

FlxSprite::FlxSprite(double x, double y, rt::Value simpleGraphic) : FlxObject(x, y) {
    // Must exist before loadGraphic, because set_frames calls into the animation controller.
    animation = rt::make<FlxAnimationController>(this);
    if (!simpleGraphic.isNull()) loadGraphic(simpleGraphic);
}

void FlxSprite::update(double elapsed) {
    FlxObject::update(elapsed);
    animation->update(elapsed);
}

// Clearing frame_ and graphic_ makes a later draw return at once.
void FlxSprite::destroy() {
    if (animation) animation->destroy();
    frames_ = nullptr;
    frame_ = nullptr;
    graphic_ = nullptr;
    clipRect_ = nullptr;
    shader = nullptr;
    FlxObject::destroy();
}

// Returns the sprite for chaining. If the graphic cannot be obtained, the sprite keeps what it
// had.
FlxSprite* FlxSprite::loadGraphic(rt::Value graphic, bool animated, int32_t width, int32_t height,
                                  bool unique, const std::string& key) {
    FlxGraphic* g = FlxG::bitmap->add(graphic, unique, key);
    if (!g) return this;
    if (animated) {
        // A missing width takes the shorter side, so a 300x100 sheet is cut into 100x100 frames.
        if (width == 0) width = std::min(g->get_height(), g->get_width());
        if (height == 0) height = std::min(width, g->get_height());
        set_graphic(g);
        set_frames(FlxFramesCollection::fromGrid(g, width, height));
    } else {
        set_frames(g->get_imageFrame());
    }
    return this;
}

FlxSprite* FlxSprite::makeGraphic(int32_t width, int32_t height, int32_t color, bool unique,
                                  const std::string& key) {
    set_frames(FlxG::bitmap->create(width, height, color, unique, key)->get_imageFrame());
    return this;
}

// The frames go first, since set_frames destroys the animations that copyFrom then fills in. The
// frame collection is shared with the other sprite, not copied.
FlxSprite* FlxSprite::loadGraphicFromSprite(FlxSprite* sprite) {
    if (!sprite) return this;
    set_frames(sprite->get_frames());
    animation->copyFrom(sprite->animation.get());
    return this;
}

// Carries over frames and animations only; position, scale, colour and the rest start at their
// defaults.
rt::Ref<FlxSprite> FlxSprite::clone() {
    auto copy = rt::make<FlxSprite>();
    copy->loadGraphicFromSprite(this);
    return copy;
}

// Existing animations are dropped because they were made for the old frames. A hitbox or origin
// set earlier is overwritten by resetHelpers, while scale and offset survive. Null frames leave
// graphic_ in place but clear frame_, so nothing is drawn.
FlxFramesCollection* FlxSprite::set_frames(rt::Ref<FlxFramesCollection> frames) {
    animation->destroyAnimations();
    frames_ = frames;
    if (frames) {
        graphic_ = frames->parent;
        set_frame(frames->getByIndex(0));
        resetHelpers();
    } else {
        frame_ = nullptr;
    }
    return frames_.get();
}

FlxFrame* FlxSprite::set_frame(FlxFrame* frame) {
    frame_ = frame;
    if (frame) resetFrameSize();
    dirty = true;
    return frame;
}

FlxGraphic* FlxSprite::set_graphic(FlxGraphic* graphic) {
    graphic_ = graphic;
    return graphic;
}

// This is the whole bitmap behind the graphic, not just the current frame.
BitmapData* FlxSprite::get_pixels() const {
    return graphic_ ? graphic_->bitmap.get() : nullptr;
}

BitmapData* FlxSprite::set_pixels(BitmapData* pixels) {
    if (!pixels) return pixels;
    loadGraphic(rt::Value(pixels));
    return pixels;
}

void FlxSprite::showFrame(int32_t index) {
    if (frames_) set_frame(frames_->getByIndex(index));
}

void FlxSprite::resetFrameSize() {
    if (!frame_) return;
    // Sizes from an atlas file: the 32-bit rule, not a cast that a huge value would overflow.
    frameWidth = rt::floatToInt(frame_->sourceSize->x);
    frameHeight = rt::floatToInt(frame_->sourceSize->y);
}

void FlxSprite::resetSizeFromFrame() {
    width = frameWidth;
    height = frameHeight;
}

void FlxSprite::resetHelpers() {
    resetFrameSize();
    resetSizeFromFrame();
    centerOrigin();
}

// Changes the scale only; call updateHitbox afterwards to make width and height follow. A side of
// 0 or less copies the other side's scale: a 200x100 frame with w 100 and h 0 gets 0.5 on both
// axes.
void FlxSprite::setGraphicSize(int32_t w, int32_t h) {
    if (w <= 0 && h <= 0) return;
    double sx = frameWidth ? double(w) / frameWidth : 0, sy = frameHeight ? double(h) / frameHeight : 0;
    scale->set(sx, sy);
    if (w <= 0)
        scale->x = sy;
    else if (h <= 0)
        scale->y = sx;
}

// Scaling happens about the origin, so the offset makes up for the growth. A 100 pixel frame at
// scale 2 gets width 200 and offset -50, which puts the drawn left edge back at x. A negative
// scale still gives a positive size.
void FlxSprite::updateHitbox() {
    width = std::abs(scale->x) * frameWidth;
    height = std::abs(scale->y) * frameHeight;
    offset->set(-0.5 * (width - frameWidth), -0.5 * (height - frameHeight));
    centerOrigin();
}

// Centres the hitbox on the unscaled frame: a 100 pixel frame with width 60 gets offset 20.
// adjustPosition adds that 20 to x too, so art that had no offset before stays where it was.
void FlxSprite::centerOffsets(bool adjustPosition) {
    offset->set((frameWidth - width) * 0.5, (frameHeight - height) * 0.5);
    if (adjustPosition) {
        x += offset->x;
        y += offset->y;
    }
}

void FlxSprite::centerOrigin() {
    origin->set(frameWidth * 0.5, frameHeight * 0.5);
}

// Uses the frame's size, not the hitbox, and leaves scale and offset out. A given point is filled
// in and returned; otherwise one is taken from FlxPoint::get.
rt::Ref<FlxPoint> FlxSprite::getGraphicMidpoint(FlxPoint* point) const {
    rt::Ref<FlxPoint> p = point ? rt::Ref<FlxPoint>(point) : FlxPoint::get();
    p->set(x + frameWidth * 0.5, y + frameHeight * 0.5);
    return p;
}

double FlxSprite::set_alpha(double a) {
    alpha_ = std::clamp(a, 0.0, 1.0);
    updateColorTransform();
    return alpha_;
}

int32_t FlxSprite::set_color(int32_t c) {
    color_ = c;
    updateColorTransform();
    return c;
}

// Rebuilds the multipliers from color_ and alpha_ but leaves the offsets alone. The top byte of
// the colour is ignored: 0xFF8000 gives red 1, green about 0.502 and blue 0.
void FlxSprite::updateColorTransform() {
    uint32_t c = uint32_t(color_);
    colorTransform->redMultiplier = ((c >> 16) & 0xFF) / 255.0;
    colorTransform->greenMultiplier = ((c >> 8) & 0xFF) / 255.0;
    colorTransform->blueMultiplier = (c & 0xFF) / 255.0;
    colorTransform->alphaMultiplier = alpha_;
    dirty = true;
}

// The transform keeps the multipliers as given, even beyond 1, while color_ and alpha_ hold
// versions limited to their normal range. A later set_color or set_alpha rebuilds the multipliers
// from those limited values.
void FlxSprite::setColorTransform(double rm, double gm, double bm, double am, double ro, double go, double bo,
                                  double ao) {
    auto byte = [](double v) {
        return uint32_t(rt::floatToInt(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5)) & 0xFF;
    };
    color_ = int32_t((byte(rm) << 16) | (byte(gm) << 8) | byte(bm));
    alpha_ = std::clamp(am, 0.0, 1.0);
    auto& c = *colorTransform;
    c.redMultiplier = rm, c.greenMultiplier = gm, c.blueMultiplier = bm, c.alphaMultiplier = am;
    c.redOffset = ro, c.greenOffset = go, c.blueOffset = bo, c.alphaOffset = ao;
    dirty = true;
}

FlxRect* FlxSprite::set_clipRect(FlxRect* rect) {
    // Haxe's rounding: halves go up.
    if (rect)
        rect->set(std::floor(rect->x + 0.5), std::floor(rect->y + 0.5), std::floor(rect->width + 0.5),
                  std::floor(rect->height + 0.5));
    // The caller's own rectangle was rounded in place above and is the one kept here. Changing it
    // later without this setter skips the rounding.
    clipRect_ = rect;
    dirty = true;
    return rect;
}

// Paints into the bitmap behind this sprite's graphic, so other sprites sharing that graphic show
// the stamp too.
void FlxSprite::stamp(FlxSprite* brush, int32_t sx, int32_t sy) {
    if (!brush) return;
    brush->prepareGraphic();
    if (!graphic_ || !graphic_->bitmap || !brush->frame_)
        throw rt::Error("Cannot stamp to or from a FlxSprite with no graphics.");
    auto pixels = brush->frame_->paint();
    const ColorTransform* ct = brush->colorTransform->isIdentity() ? nullptr : brush->colorTransform.get();
    // The target is relative to the current frame's place in its sheet: with the frame at (64, 0),
    // a stamp at (10, 5) lands at (74, 5). The sum is made in 64 bits so that it can be limited
    // instead of overflowing.
    int64_t fx = frame_ ? rt::floatToInt(frame_->frame->x) : 0,
            fy = frame_ ? rt::floatToInt(frame_->frame->y) : 0;
    auto place = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    graphic_->bitmap->drawOver(*pixels, place(sx + fx), place(sy + fy), ct);
    dirty = true;
}

// Fills q with the corners in view coordinates, before zoom, in the order top left, top right,
// bottom right, bottom left of the unflipped frame. Returns false when nothing is left to draw.
// frame_ must be set.
bool FlxSprite::computeQuad(FlxCamera& camera, QuadVertex (&q)[4]) const {
    FlxFrame& f = *frame_;
    // The part of the frame that has ink, cut by the clip rectangle (frame coordinates). A shader or
    // an alpha offset may show clear texels, so then the whole frame is drawn.
    double x0 = f.offset->x, y0 = f.offset->y, x1 = x0 + f.uprightWidth(), y1 = y0 + f.uprightHeight();
    if (!shader && colorTransform->alphaOffset <= 0) {
        const FlxRect& ink = f.inkedBounds();
        x0 = ink.x, y0 = ink.y, x1 = ink.x + ink.width, y1 = ink.y + ink.height;
    }
    // The clip is applied before the flips, so it mirrors and turns together with the image.
    if (clipRect_) {
        x0 = std::max(x0, clipRect_->x);
        y0 = std::max(y0, clipRect_->y);
        x1 = std::min(x1, clipRect_->x + clipRect_->width);
        y1 = std::min(y1, clipRect_->y + clipRect_->height);
    }
    if (x1 <= x0 || y1 <= y0) return false;

    // Flips cancel in pairs: a flipped sprite showing a flipped frame appears unflipped, and a
    // flip on the animation turns it once more.
    bool fx = flipX != f.flipX, fy = flipY != f.flipY;
    if (auto* anim = animation->get_curAnim()) {
        fx = fx != anim->flipX;
        fy = fy != anim->flipY;
    }
    double sx = pixelPerfectPosition ? std::floor(x) : x, sy = pixelPerfectPosition ? std::floor(y) : y;
    // scrollFactor sets how far the camera moves the sprite. At x 500 with scroll 400, a factor of
    // 0.5 gives 300, and a factor of 0 pins the sprite to the view.
    double px = sx - camera.scroll->x * scrollFactor->x - offset->x + graphicOffsetX_;
    double py = sy - camera.scroll->y * scrollFactor->y - offset->y + graphicOffsetY_;
    // Most sprites stand upright: no trigonometry for them, and one call for both otherwise.
    double cs = 1, sn = 0;
    if (angle != 0) ::sincos(angle * M_PI / 180.0, &sn, &cs);
    double tw = graphic_->get_width(), th = graphic_->get_height();
    // Read once: the corners below would otherwise fetch each through its own object four times.
    const double ox = origin->x, oy = origin->y, kx = scale->x, ky = scale->y;
    const double fw = frameWidth, fh = frameHeight;
    const double lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
    double tx[4], ty[4];
    // Texture points come from the unflipped corners while the positions below are mirrored, and
    // that difference is what flips the picture.
    f.texturePoints(lx, ly, tx, ty);
    for (int i = 0; i < 4; ++i) {
        // Flips mirror the frame within its untrimmed size.
        double mx = fx ? fw - lx[i] : lx[i], my = fy ? fh - ly[i] : ly[i];
        // With origin 50 and scale 2, the corner at 0 becomes -100 and is placed at px - 50.
        double dx = (mx - ox) * kx, dy = (my - oy) * ky;
        q[i].x = float(px + ox + dx * cs - dy * sn);
        q[i].y = float(py + oy + dx * sn + dy * cs);
        q[i].u = float(tx[i] / tw);
        q[i].v = float(ty[i] / th);
    }
    return true;
}

// A cheap test that errs towards false: true means no corner can reach the view, while false only
// means that computeQuad has to decide.
bool FlxSprite::surelyOffCamera(const FlxCamera& camera) const {
    const FlxFrame& f = *frame_;
    // Every corner lies within these reaches of the origin, however the frame is flipped or turned.
    const double left = std::min({0.0, f.offset->x, double(frameWidth) - f.offset->x - f.uprightWidth()});
    const double top = std::min({0.0, f.offset->y, double(frameHeight) - f.offset->y - f.uprightHeight()});
    const double right = double(frameWidth) - left, bottom = double(frameHeight) - top;
    // Adding both half extents covers every angle without trigonometry. A 100x100 frame with a
    // centred origin reaches 100, more than its corner distance of about 71.
    const double reach =
        std::max(std::fabs(origin->x - left), std::fabs(right - origin->x)) * std::fabs(scale->x) +
        std::max(std::fabs(origin->y - top), std::fabs(bottom - origin->y)) * std::fabs(scale->y);
    double sx = pixelPerfectPosition ? std::floor(x) : x, sy = pixelPerfectPosition ? std::floor(y) : y;
    double cx = sx - camera.scroll->x * scrollFactor->x - offset->x + graphicOffsetX_ + origin->x;
    double cy = sy - camera.scroll->y * scrollFactor->y - offset->y + graphicOffsetY_ + origin->y;
    // NaN anywhere fails the comparison and leaves the sprite to the exact test.
    return reach < 1e15 && !camera.containsRect(cx - reach, cy - reach, 2 * reach, 2 * reach);
}

// Without a camera, FlxG::camera is used. Tests the upright box around the turned corners, so a
// rotated sprite may count as on screen when only an empty corner of that box overlaps. Visibility
// and alpha play no part.
bool FlxSprite::isOnScreen(FlxCamera* camera) {
    if (!camera) camera = FlxG::camera;
    if (!camera || !frame_) return false;
    QuadVertex q[4];
    if (!computeQuad(*camera, q)) return false;
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (auto& v : q) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    return camera->containsRect(minX, minY, maxX - minX, maxY - minY);
}

void FlxSprite::draw() {
    if (!frame_ || !graphic_ || !graphic_->bitmap || alpha_ == 0) return;
    prepareGraphic();
    const ColorTransform& ct = *colorTransform;
    // NaN passes clamp unchanged: the 32-bit rule converts it.
    auto mul = [](double m) { return uint8_t(rt::floatToInt(std::clamp(m, 0.0, 1.0) * 255.0 + 0.5)); };
    auto off = [](double o) { return int16_t(rt::floatToInt(std::clamp(o, -255.0, 255.0))); };
    // The key is the same for each camera, so it is built once, outside the loop.
    DrawKey key;
    key.texture = graphic_->bitmap.get();
    key.blend = blend;
    key.smooth = antialiasing;
    key.shader = shader.get();
    key.colorOffset = ct.redOffset != 0 || ct.greenOffset != 0 || ct.blueOffset != 0 || ct.alphaOffset != 0;
    // One conversion per sprite, copied to each corner, and none for a sprite no camera shows.
    uint8_t muls[4];
    int16_t offs[4];
    bool converted = false;
    for (auto* camera : getCameras()) {
        if (!camera || !camera->visible || !camera->exists) continue;
        if (surelyOffCamera(*camera)) continue;
        QuadVertex q[4];
        if (!computeQuad(*camera, q)) continue;
        float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
        for (auto& v : q) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        // surelyOffCamera lets near misses through; the box around the real corners settles them.
        if (!camera->containsRect(minX, minY, maxX - minX, maxY - minY)) continue;
        if (!converted) {
            muls[0] = mul(ct.redMultiplier), muls[1] = mul(ct.greenMultiplier);
            muls[2] = mul(ct.blueMultiplier), muls[3] = mul(ct.alphaMultiplier);
            offs[0] = off(ct.redOffset), offs[1] = off(ct.greenOffset);
            offs[2] = off(ct.blueOffset), offs[3] = off(ct.alphaOffset);
            converted = true;
        }
        for (auto& v : q) {
            std::copy_n(muls, 4, v.mul);
            std::copy_n(offs, 4, v.off);
        }
        camera->drawQuad(key, q);
    }
    // Cleared even if no camera showed the sprite, but the early return at the top leaves it set.
    dirty = false;
}

// The braces after a method give defaults for its last parameters: makeGraphic lists three of
// five, so width and height must be passed.
RT_REFLECT(FlxSprite, "FlxSprite", "flixel.FlxSprite") {
    using S = FlxSprite;
    b.parent<FlxObject>()
        .ctor<double, double, rt::Value>({0.0, 0.0, rt::Value()})
        .extensible<SceneProxy<FlxSprite>, double, double, rt::Value>({0.0, 0.0, rt::Value()})
        .field("animation", &S::animation)
        .field("offset", &S::offset)
        .field("origin", &S::origin)
        .field("scale", &S::scale)
        .field("colorTransform", &S::colorTransform)
        .field("shader", &S::shader)
        .field("frameWidth", &S::frameWidth)
        .field("frameHeight", &S::frameHeight)
        .field("flipX", &S::flipX)
        .field("flipY", &S::flipY)
        .field("antialiasing", &S::antialiasing)
        .field("dirty", &S::dirty)
        .property("frames", &S::get_frames, &S::set_frames)
        .property("frame", &S::get_frame, &S::set_frame)
        .property("graphic", &S::get_graphic, &S::set_graphic)
        .property("pixels", &S::get_pixels, &S::set_pixels)
        .property("numFrames", &S::get_numFrames)
        .property("alpha", &S::get_alpha, &S::set_alpha)
        .property("color", &S::get_color, &S::set_color)
        .property("blend", &S::get_blend, &S::set_blend)
        .property("clipRect", &S::get_clipRect, &S::set_clipRect)
        .method("loadGraphic", &S::loadGraphic, {false, 0, 0, false, ""})
        .method("makeGraphic", &S::makeGraphic, {-1, false, ""})
        .method("loadGraphicFromSprite", &S::loadGraphicFromSprite)
        .method("clone", &S::clone)
        .method("setGraphicSize", &S::setGraphicSize, {0, 0})
        .method("updateHitbox", &S::updateHitbox)
        .method("centerOffsets", &S::centerOffsets, {false})
        .method("centerOrigin", &S::centerOrigin)
        .method("getGraphicMidpoint", &S::getGraphicMidpoint, {rt::Value()})
        .method("stamp", &S::stamp, {0, 0})
        .method("setColorTransform", &S::setColorTransform, {1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0})
        .method("resetSizeFromFrame", &S::resetSizeFromFrame)
        .method("resetFrameSize", &S::resetFrameSize)
        .method("resetHelpers", &S::resetHelpers)
        .method("graphicLoaded", &S::graphicLoaded);
}
