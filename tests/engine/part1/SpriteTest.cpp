/*
 * Checks a sprite's geometry, drawing and sharing on a fresh headless game for each test. Most
 * tests start from a 40 by 20 red box at (100, 50), change one thing and compare numbers worked
 * out from that size. The drawing tests call draw() directly and look at the vertices or batches
 * recorded in the camera's draw list, so they need no window. The last test reaches the same
 * sprite members by name, as scripts do.
 */
#include "HeadlessGame.h"

#include "engine/core/FlxState.h"
#include "engine/scene/FlxSprite.h"

#include <gtest/gtest.h>

namespace {

struct SpriteTest : ::testing::Test {
    HeadlessGame g{new FlxState()};
    FlxCamera& cam() { return *FlxG::camera; }
    rt::Ref<FlxSprite> box(int w, int h) {
        auto s = rt::make<FlxSprite>(100, 50);
        // Each box gets a graphic of its own, so one sprite's pixels are not shared with
        // another's.
        s->makeGraphic(w, h, int32_t(0xFFFF0000), true);
        return s;
    }
};

TEST_F(SpriteTest, HitboxAndOffsetsFollowTheScaledFrame) {
    struct Case {
        // The offset is half of the unscaled size minus the scaled one. At scale 0.5 by 1.5 the
        // box is 20 by 30, so the offset is (40 - 20) / 2 = 10 and (20 - 30) / 2 = -5. The origin
        // stays at the middle of the unscaled frame.
        double sx, sy, w, h, ox, oy;
    } cases[] = {
        {1, 1, 40, 20, 0, 0},
        {2, 2, 80, 40, -20, -10},
        {0.5, 1.5, 20, 30, 10, -5},
        {-1, 1, 40, 20, 0, 0}, // a mirrored scale keeps the size
    };
    for (auto& c : cases) {
        auto s = box(40, 20);
        s->scale->set(c.sx, c.sy);
        s->updateHitbox();
        EXPECT_DOUBLE_EQ(s->width, c.w) << c.sx;
        EXPECT_DOUBLE_EQ(s->height, c.h) << c.sy;
        EXPECT_DOUBLE_EQ(s->offset->x, c.ox);
        EXPECT_DOUBLE_EQ(s->offset->y, c.oy);
        EXPECT_DOUBLE_EQ(s->origin->x, 20);
        EXPECT_DOUBLE_EQ(s->origin->y, 10);
    }
}

TEST_F(SpriteTest, CenterOffsetsCentresTheFrameOnTheHitbox) {
    auto s = box(40, 20);
    s->setSize(10, 10);
    // Half the difference between frame and hitbox: (40 - 10) / 2 = 15 and (20 - 10) / 2 = 5.
    // Passing true also adds that to the position, giving (115, 55).
    s->centerOffsets();
    EXPECT_DOUBLE_EQ(s->offset->x, 15);
    EXPECT_DOUBLE_EQ(s->offset->y, 5);
    EXPECT_DOUBLE_EQ(s->x, 100);
    s->centerOffsets(true);
    EXPECT_DOUBLE_EQ(s->x, 115);
    EXPECT_DOUBLE_EQ(s->y, 55);
}

TEST_F(SpriteTest, SetGraphicSizeKeepsAspectWhenOneSideIsZero) {
    struct Case {
        int w, h;
        double sx, sy;
    } cases[] = {{80, 0, 2, 2}, {0, 10, 0.5, 0.5}, {80, 10, 2, 0.5}};
    for (auto& c : cases) {
        auto s = box(40, 20);
        s->setGraphicSize(c.w, c.h);
        EXPECT_DOUBLE_EQ(s->scale->x, c.sx);
        EXPECT_DOUBLE_EQ(s->scale->y, c.sy);
        // The hitbox stays until updateHitbox.
        EXPECT_DOUBLE_EQ(s->width, 40);
    }
    auto s = box(40, 20);
    // With both sides zero there is no size to work from, and the scale stays at 1.
    s->setGraphicSize(0, 0);
    EXPECT_DOUBLE_EQ(s->scale->x, 1);
}

TEST_F(SpriteTest, MidpointsAndScreenPositionWithScrollFactors) {
    auto s = box(40, 20);
    s->setSize(10, 10);
    // The midpoint is taken from the 10 by 10 hitbox, 100 + 5, while the graphic midpoint is taken
    // from the 40 by 20 frame, 100 + 20.
    auto mid = s->getMidpoint();
    EXPECT_DOUBLE_EQ(mid->x, 105);
    EXPECT_DOUBLE_EQ(mid->y, 55);
    auto gmid = s->getGraphicMidpoint();
    EXPECT_DOUBLE_EQ(gmid->x, 120);
    EXPECT_DOUBLE_EQ(gmid->y, 60);

    cam().scroll->set(30, 40);
    s->scrollFactor->set(0.5, 0);
    // The scroll counts only as far as the factor lets it: 100 - 30 * 0.5 = 85 across, and 50 - 40
    // * 0 = 50 down.
    auto p = s->getScreenPosition();
    EXPECT_DOUBLE_EQ(p->x, 85);
    EXPECT_DOUBLE_EQ(p->y, 50);
}

TEST_F(SpriteTest, ScreenCenterByAxis) {
    auto s = box(40, 20);
    // In a 1280 by 720 game, (1280 - 40) / 2 = 620 and (720 - 20) / 2 = 350. Centring on X alone
    // must leave y as it was.
    s->screenCenter(FlxAxes::X);
    EXPECT_DOUBLE_EQ(s->x, 620);
    EXPECT_DOUBLE_EQ(s->y, 50);
    s->screenCenter(FlxAxes::XY);
    EXPECT_DOUBLE_EQ(s->y, 350);
}

// The quad a sprite records on its camera, before zoom.
std::vector<QuadVertex> drawnQuad(FlxSprite& s, FlxCamera& cam) {
    // Without the clear, quads from earlier draws would be counted with this sprite's.
    cam.drawList().clear();
    s.draw();
    return cam.drawList().vertices();
}

TEST_F(SpriteTest, ClipRectIsInFrameCoordinatesAndRounded) {
    auto s = box(40, 20);
    s->scale->set(2, 2);
    auto rect = rt::make<FlxRect>(10.4, 5.5, 20, 10);
    FlxRect* clip = s->set_clipRect(rect.get());
    EXPECT_DOUBLE_EQ(clip->x, 10);
    EXPECT_DOUBLE_EQ(clip->y, 6);
    auto q = drawnQuad(*s, cam());
    ASSERT_EQ(q.size(), 4u);
    // Frame (10..30, 6..16) scaled by 2 about the origin (20, 10), placed at (100, 50).
    EXPECT_FLOAT_EQ(q[0].x, 100 + 20 + (10 - 20) * 2);
    // Vertex 0 is the top left corner and vertex 2 the opposite one. Here the corners come to
    // (100, 52) and x = 140.
    EXPECT_FLOAT_EQ(q[0].y, 50 + 10 + (6 - 10) * 2);
    EXPECT_FLOAT_EQ(q[2].x, 100 + 20 + (30 - 20) * 2);
    EXPECT_FLOAT_EQ(q[0].u, 10.0f / 40);
    EXPECT_FLOAT_EQ(q[2].v, 16.0f / 20);

    // The frame is 40 wide, so a clip that starts at 50 has nothing in common with it.
    auto outside = rt::make<FlxRect>(50, 0, 10, 10);
    s->set_clipRect(outside.get());
    EXPECT_TRUE(drawnQuad(*s, cam()).empty()) << "a clip outside the frame draws nothing";
}

TEST_F(SpriteTest, CameraZoomScalesAboutItsCentre) {
    auto s = box(40, 20);
    // The sprite's corner is put on the centre of the view, the one point zoom does not move. Its
    // size alone doubles, to 80 by 40.
    s->x = 640;
    s->y = 360;
    cam().set_zoom(2);
    auto q = drawnQuad(*s, cam());
    ASSERT_EQ(q.size(), 4u);
    EXPECT_FLOAT_EQ(q[0].x, 640);
    EXPECT_FLOAT_EQ(q[2].x, 640 + 80);
    EXPECT_FLOAT_EQ(q[2].y, 360 + 40);
    // Zero does not stick as a zoom; it selects the default.
    cam().set_zoom(0);
    EXPECT_DOUBLE_EQ(cam().get_zoom(), FlxCamera::defaultZoom);
}

TEST_F(SpriteTest, OffScreenSpritesAreNotRecorded) {
    auto s = box(40, 20);
    // The sprite covers 1800 to 1840, beyond the 1280 wide view but inside the widened one.
    s->x = 1800;
    EXPECT_TRUE(drawnQuad(*s, cam()).empty());
    cam().set_zoom(0.5); // the view widens to -640..1920 around the centre
    EXPECT_FALSE(drawnQuad(*s, cam()).empty());
}

TEST_F(SpriteTest, ColourAlphaAndFlipReachTheQuad) {
    auto s = box(40, 20);
    // The tint becomes the red, green and blue multipliers, 255, 128 and 0, and alpha 0.5 becomes
    // 128.
    s->set_color(int32_t(0x00FF8000));
    s->set_alpha(0.5);
    s->flipX = true;
    auto q = drawnQuad(*s, cam());
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0].mul[0], 255);
    EXPECT_EQ(q[0].mul[1], 128);
    EXPECT_EQ(q[0].mul[2], 0);
    EXPECT_EQ(q[0].mul[3], 128);
    // Mirrored: the left texture edge is drawn on the right.
    EXPECT_FLOAT_EQ(q[0].u, 0);
    EXPECT_FLOAT_EQ(q[0].x, 140);
    EXPECT_DOUBLE_EQ(s->set_alpha(3), 1) << "alpha is clamped";
}

TEST_F(SpriteTest, SpritesWithEqualStateShareOneBatch) {
    auto a = box(40, 20), b = rt::make<FlxSprite>(0, 0);
    // Both sprites must draw from the same graphic to share a batch; their different positions do
    // not matter.
    b->loadGraphic(rt::Value(a->get_graphic()));
    cam().drawList().clear();
    a->draw();
    b->draw();
    EXPECT_EQ(cam().drawList().batches().size(), 1u);
    // The image is still the same, so the changed blend mode alone starts the second batch.
    b->set_blend("add");
    b->draw();
    EXPECT_EQ(cam().drawList().batches().size(), 2u);
}

TEST_F(SpriteTest, MakeGraphicSharesByKeyUnlessUnique) {
    auto a = rt::make<FlxSprite>(), b = rt::make<FlxSprite>(), c = rt::make<FlxSprite>();
    a->makeGraphic(8, 8, int32_t(0xFF00FF00));
    b->makeGraphic(8, 8, int32_t(0xFF00FF00));
    c->makeGraphic(8, 8, int32_t(0xFF00FF00), true);
    EXPECT_EQ(a->get_pixels(), b->get_pixels());
    EXPECT_NE(a->get_pixels(), c->get_pixels());
}

TEST_F(SpriteTest, CloneSharesTheFramesAndCopiesTheAnimations) {
    auto s = box(40, 20);
    // Cells of 10 by 20 cut the 40 by 20 image into four frames.
    s->loadGraphic(rt::Value(s->get_graphic()), true, 10, 20);
    s->animation->add("walk", {0, 1, 2}, 12, true, false, false);
    auto copy = s->clone();
    EXPECT_NE(copy.get(), s.get());
    EXPECT_EQ(copy->get_frames(), s->get_frames());
    EXPECT_EQ(copy->get_graphic(), s->get_graphic());
    EXPECT_EQ(copy->get_numFrames(), 4);
    EXPECT_EQ(copy->animation->getNameList(), std::vector<std::string>{"walk"});
    // The position is not copied: the original is at 100.
    EXPECT_EQ(copy->x, 0);
    copy->animation->play("walk", true, false, 0);
    EXPECT_EQ(s->animation->get_name(), "") << "the original's animation is its own";
    auto viaScript = s->callMethod("clone", {});
    EXPECT_NE(viaScript.as<FlxSprite>(), nullptr);
}

TEST_F(SpriteTest, StampPaintsTheBrushFromTheCurrentFrameCorner) {
    auto canvas = rt::make<FlxSprite>();
    canvas->makeGraphic(20, 20, int32_t(0xFF000000), true);
    auto brush = rt::make<FlxSprite>();
    brush->makeGraphic(4, 4, int32_t(0x80FFFFFF), true);
    // The brush covers columns 5 to 8 and rows 6 to 9, so the pixels checked at (4, 6) and (9, 10)
    // lie just outside it.
    canvas->stamp(brush.get(), 5, 6);
    auto* px = canvas->get_pixels();
    EXPECT_EQ(uint32_t(px->getPixel32(4, 6)), 0xFF000000u);
    EXPECT_EQ(uint32_t(px->getPixel32(5, 6)), 0xFF808080u) << "half white over black";
    EXPECT_EQ(uint32_t(px->getPixel32(8, 9)), 0xFF808080u);
    EXPECT_EQ(uint32_t(px->getPixel32(9, 10)), 0xFF000000u);
    auto empty = rt::make<FlxSprite>();
    // A sprite that was never given a graphic has nothing to paint on, and stamp throws.
    EXPECT_THROW(empty->stamp(brush.get(), 0, 0), rt::Error);
}

TEST_F(SpriteTest, ScriptsReachSpritesByName) {
    auto s = box(40, 20);
    s->setField("alpha", rt::Value(0.25));
    EXPECT_DOUBLE_EQ(s->get_alpha(), 0.25);
    // The field hands back the sprite's own scale point and not a copy, so setting x on it widens
    // the hitbox to 40 * 2 = 80.
    s->getField("scale").asObject()->setField("x", rt::Value(2.0));
    s->callMethod("updateHitbox", {});
    EXPECT_DOUBLE_EQ(s->getField("width").asFloat(), 80);
    for (const char* name :
         {"FlxSprite", "FlxObject", "FlxBasic", "FlxCamera", "FlxText", "FlxTypedGroup", "FlxSpriteGroup",
          "FlxAtlasFrames", "FlxState", "FlxSubState", "FlxBar", "FlxG", "FlxTransitionableState",
          "FlxGraphic", "BitmapData", "FlxGradient", "FlxGridOverlay"})
        EXPECT_NE(rt::Registry::findClass(name), nullptr) << name;
}

} // namespace
