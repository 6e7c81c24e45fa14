/*
 * Turns atlas text into frame collections and plays them on sprites, mostly over one painted sheet
 * and one Sparrow XML text. The parser builds the collection, a sprite takes it, and the sprite's
 * animation controller picks frames by name prefix, number or position. Expected index lists are
 * positions in the collection, which follow the order of the entries in the text. No sprite is
 * added to a state, so animation time moves just when a test calls update.
 */
#include "HeadlessGame.h"

#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/core/FlxState.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/NumberText.h"

#include <gtest/gtest.h>

namespace {

// A 64x32 sheet: each 8x8 cell holds its own colour so frames can be told apart by pixel.
rt::Ref<BitmapData> sheet() {
    auto b = rt::make<BitmapData>(64, 32, true, 0);
    for (int cy = 0; cy < 4; ++cy)
        for (int cx = 0; cx < 8; ++cx) {
            FlxRect r(cx * 8, cy * 8, 8, 8);
            // Cells count from 1 along each row: the cell at (0, 8) has cy 1 and cx 0, so its
            // colour is 0xFF000009.
            b->fillRect(&r, int32_t(0xFF000000u | uint32_t(cy * 8 + cx + 1)));
        }
    return b;
}

// The idle entries are out of numeric order: positions 0 to 3 carry the numbers 2, 0, 10 and 1,
// with walk0000 at 4 and turned0000 at 5. Expected index lists rest on this order, so an entry
// added before the others would shift them.
const char* kXml = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="sheet.png">
  <SubTexture name="idle0002" x="16" y="0" width="8" height="8"/>
  <SubTexture name="idle0000" x="0" y="0" width="8" height="8"/>
  <SubTexture name="idle0010" x="24" y="0" width="8" height="8"/>
  <SubTexture name="idle0001" x="8" y="0" width="8" height="8"/>
  <SubTexture name="walk0000" x="0" y="8" width="4" height="8" frameX="-2" frameY="-1" frameWidth="10" frameHeight="12"/>
  <SubTexture name="turned0000" x="8" y="8" width="8" height="4" rotated="true"/>
</TextureAtlas>)";

struct AtlasTest : ::testing::Test {
    HeadlessGame game{new FlxState()};
    rt::Ref<FlxSprite> sprite() {
        auto s = rt::make<FlxSprite>();
        s->set_frames(FlxAtlasFrames::fromSparrow(rt::Value(sheet()), kXml));
        return s;
    }
};

TEST_F(AtlasTest, SparrowFramesKeepTrimAndRotation) {
    auto frames = FlxAtlasFrames::fromSparrow(rt::Value(sheet()), kXml);
    ASSERT_EQ(frames->get_numFrames(), 6);
    auto* walk = frames->getByName("walk0000");
    // The offset is frameX and frameY with their signs turned, so -2 and -1 become 2 and 1.
    EXPECT_DOUBLE_EQ(walk->sourceSize->x, 10);
    EXPECT_DOUBLE_EQ(walk->offset->x, 2);
    EXPECT_DOUBLE_EQ(walk->offset->y, 1);
    auto* turned = frames->getByName("turned0000");
    EXPECT_EQ(turned->angle, -90);
    EXPECT_DOUBLE_EQ(turned->sourceSize->x, 4) << "an untrimmed turned frame swaps its size";
    EXPECT_DOUBLE_EQ(turned->sourceSize->y, 8);
    // Upright top-left comes from the stored region's top-right.
    double tx, ty;
    turned->texturePoint(0, 0, tx, ty);
    EXPECT_DOUBLE_EQ(tx, 16);
    EXPECT_DOUBLE_EQ(ty, 8);
    // Painting lays the 4 x 8 region into the 10 x 12 untrimmed frame at its offset: (0, 0) falls
    // in the empty margin, while (2, 1) is the region's first pixel, from the cell at (0, 8).
    auto painted = walk->paint();
    EXPECT_EQ(painted->get_width(), 10);
    EXPECT_EQ(painted->getPixel32(0, 0), 0);
    EXPECT_EQ(uint32_t(painted->getPixel32(2, 1)), 0xFF000009u);
    EXPECT_THROW(FlxAtlasFrames::fromSparrow(rt::Value(sheet()), "<TextureAtlas><oops"), rt::Error);
}

TEST_F(AtlasTest, PackerTextFrames) {
    auto frames = FlxAtlasFrames::fromSpriteSheetPacker(rt::Value(sheet()), "a = 0 0 8 8\nb = 8 8 16 8\n");
    ASSERT_EQ(frames->get_numFrames(), 2);
    EXPECT_DOUBLE_EQ(frames->getByName("b")->frame->width, 16);
    EXPECT_THROW(FlxAtlasFrames::fromSpriteSheetPacker(rt::Value(sheet()), "a = 0 0 8"), rt::Error);
}

TEST_F(AtlasTest, FramesBeyondTheImageAreClipped) {
    // The sheet is 64 x 32; a frame reaching past it keeps only the part on the image.
    auto frames = FlxAtlasFrames::fromSparrow(rt::Value(sheet()), R"(<TextureAtlas>
  <SubTexture name="huge" x="60" y="0" width="1000000000" height="1000000000"/>
  <SubTexture name="left" x="-10" y="-4" width="20" height="8"/>
  <SubTexture name="outside" x="1000" y="1000" width="8" height="8"/>
  <SubTexture name="nan" x="nan" y="0" width="8" height="nan"/>
  <SubTexture name="inside" x="8" y="8" width="8" height="8"/>
  <SubTexture name="vast" x="0" y="0" width="8" height="8" frameX="-1e12" frameY="0" frameWidth="1e10" frameHeight="8"/>
</TextureAtlas>)");
    // Both edges are held to the sheet: left runs from x -10 to 10 and keeps 0 to 10. A region
    // wholly outside shrinks to nothing at the far corner but stays in the collection, so it can
    // still be found by name.
    struct Expected {
        const char* name;
        double x, y, width, height;
    } cases[] = {{"huge", 60, 0, 4, 32},
                 {"left", 0, 0, 10, 4},
                 {"outside", 64, 32, 0, 0},
                 {"nan", 0, 0, 0, 0}, // a NaN edge leaves nothing of the frame
                 {"inside", 8, 8, 8, 8}};
    for (const Expected& e : cases) {
        const FlxRect& r = *frames->getByName(e.name)->frame;
        EXPECT_EQ(r.x, e.x) << e.name;
        EXPECT_EQ(r.y, e.y) << e.name;
        EXPECT_EQ(r.width, e.width) << e.name;
        EXPECT_EQ(r.height, e.height) << e.name;
    }
    // Drawing walks the region's pixels for its inked part: the huge frame's takes one pass of 4 x 32.
    const FlxRect& ink = frames->getByName("huge")->inkedBounds();
    EXPECT_EQ(ink.width, 4);
    EXPECT_EQ(ink.height, 32); // An untrimmed size too large for an image is refused, not allocated.
    // Clipping bounds the stored region, not the declared untrimmed size: vast has an 8 x 8 region
    // in a frame 1e10 wide, so the refusal comes when it is painted.
    EXPECT_THROW(frames->getByName("vast")->paint(), rt::Error);
    auto sprite = rt::make<FlxSprite>();
    sprite->set_frames(frames);
    sprite->set_frame(frames->getByName("vast"));
    // Selecting the frame must not throw, unlike painting it. 1e10 does not fit a 32-bit integer,
    // so the expected width goes through rt::floatToInt.
    EXPECT_EQ(sprite->frameWidth, rt::floatToInt(1e10));
}

TEST_F(AtlasTest, PrefixFramesPlayInNumericOrder) {
    auto s = sprite();
    s->animation->addByPrefix("idle", "idle", 10, false, false, false);
    auto* anim = s->animation->getByName("idle");
    ASSERT_NE(anim, nullptr);
    // Frames in the file: idle0002, idle0000, idle0010, idle0001.
    EXPECT_EQ(anim->frames.toVector(), (std::vector<int32_t>{1, 3, 0, 2}));
    s->animation->addByPrefix("none", "missing", 24, true, false, false);
    EXPECT_EQ(s->animation->getByName("none"), nullptr) << "a prefix with no frames registers nothing";
}

TEST_F(AtlasTest, PrefixLookupsSeeFramesChangedAfterTheFirst) {
    auto s = sprite();
    FlxFramesCollection& frames = *s->get_frames();
    // Registers the animation anew under the same name on each call, so the list returned shows
    // the collection as it is at that moment.
    auto idle = [&] {
        s->animation->addByPrefix("idle", "idle", 10, false, false, false);
        return s->animation->getByName("idle")->frames.toVector();
    };
    ASSERT_EQ(idle(), (std::vector<int32_t>{1, 3, 0, 2}));
    // Another prefix finds its own frames in the same index.
    s->animation->addByPrefix("walk", "walk", 10, false, false, false);
    EXPECT_EQ(s->animation->getByName("walk")->frames.toVector(), (std::vector<int32_t>{4}));

    frames.addAtlasFrame(FlxRect(0, 16, 8, 8), 8, 8, 0, 0, "idle0003", 0);
    EXPECT_EQ(idle(), (std::vector<int32_t>{1, 3, 0, 6, 2})) << "a frame added later";
    // The edits from here on write to the frame array or to a frame's name without going through
    // the collection, so a prefix lookup cannot rely on what an earlier one found.
    auto swapped = rt::make<FlxFrame>(frames.parent.get(), 0);
    swapped->name = "walk0001";
    frames.frames.set(0, swapped.get());
    EXPECT_EQ(idle(), (std::vector<int32_t>{1, 3, 6, 2})) << "a frame a script replaced";
    frames.getByIndex(3)->name = "gone";
    EXPECT_EQ(idle(), (std::vector<int32_t>{1, 6, 2})) << "a frame a script renamed";
    // Position 6 is the last, so erasing it shifts no other frame and 1 and 2 keep their meaning.
    frames.frames.erase(6);
    EXPECT_EQ(idle(), (std::vector<int32_t>{1, 2})) << "a frame a script took out";
}

TEST_F(AtlasTest, AppendedPrefixFramesFollowTheAnimationsOwn) {
    auto s = sprite();
    s->animation->addByPrefix("both", "walk", 0, false, false, false);
    std::vector<int32_t> walk = s->animation->getByName("both")->frames.toVector();
    s->animation->appendByPrefix("both", "idle");
    std::vector<int32_t> expected = walk;
    expected.insert(expected.end(), {1, 3, 0, 2});
    EXPECT_EQ(s->animation->getByName("both")->frames.toVector(), expected)
        << "idle frames in their numeric order";
    s->animation->appendByPrefix("both", "missing");
    EXPECT_EQ(s->animation->getByName("both")->frames.toVector(), expected)
        << "a prefix without frames adds none";
    s->animation->appendByPrefix("nothing", "idle");
    EXPECT_EQ(s->animation->getByName("nothing"), nullptr) << "appending makes no new animation";
}

TEST_F(AtlasTest, IndicesPickFramesByNumber) {
    auto s = sprite();
    // Numbers match the frame's name, not its position: 10 is idle0010 at position 2 and 0 is
    // idle0000 at position 1. Repeats are kept, and 7, which has no frame, is skipped.
    s->animation->addByIndices("some", "idle", {10, 0, 0, 7}, "", 24, true, false, false);
    EXPECT_EQ(s->animation->getByName("some")->frames.toVector(), (std::vector<int32_t>{2, 1, 1}));
}

TEST_F(AtlasTest, PlayStepsFramesAndFinishesOneDelayAfterTheLast) {
    auto s = sprite();
    std::vector<std::string> finished;
    s->animation->finishCallback = rt::Value(rt::makeFunction("done", [&](const rt::Args& a) {
        finished.push_back(a[0].asString());
        return rt::Value();
    }));
    s->animation->addByPrefix("idle", "idle", 10, false, false, false);
    s->animation->play("idle", false, false, 0);
    auto* cur = s->animation->get_curAnim();
    EXPECT_EQ(s->get_frame()->name, "idle0000");
    // At 10 frames a second a frame lasts 0.1 s, so 0.15 s makes one step and leaves 0.05 on the
    // timer.
    s->update(0.15);
    EXPECT_EQ(cur->get_curFrame(), 1);
    EXPECT_EQ(s->get_frame()->name, "idle0001");
    // 0.05 + 0.2 = 0.25 allows two steps in a single update, reaching the last frame with 0.05
    // left.
    s->update(0.2);
    EXPECT_EQ(cur->get_curFrame(), 3);
    EXPECT_FALSE(cur->finished);
    // 0.05 + 0.11 outlasts the last frame's own delay. The animation finishes now, not on reaching
    // that frame, and the callback has run exactly once.
    s->update(0.11);
    EXPECT_TRUE(cur->finished);
    EXPECT_EQ(cur->get_curFrame(), 3);
    EXPECT_EQ(finished, (std::vector<std::string>{"idle"}));

    s->animation->play("nope", true, false, 0);
    EXPECT_EQ(s->animation->get_curAnim(), cur) << "an unknown name leaves the current animation";
    // Play takes effect here without being forced because the animation has finished. In reverse,
    // start frame 0 counts from the end, which gives 3.
    s->animation->play("idle", false, true, 0);
    EXPECT_EQ(cur->get_curFrame(), 3) << "reversed play starts from the last frame";
    cur->set_curFrame(1);
    EXPECT_EQ(s->get_frame()->name, "idle0001");
}

TEST_F(AtlasTest, LoopingWrapsAndNotForcedPlayKeepsGoing) {
    auto s = sprite();
    s->animation->addByPrefix("idle", "idle", 10, true, false, false);
    s->animation->play("idle", false, false, 0);
    // Four steps go to 1, 2, 3 and back to 0, leaving 0.05.
    s->update(0.45);
    EXPECT_EQ(s->animation->get_curAnim()->get_curFrame(), 0);
    // The timer now holds about 0.2, right at the edge of a second step, and one step is expected.
    // A change in how the timer compares or rounds would show here.
    s->update(0.15);
    s->animation->play("idle", false, false, 0);
    EXPECT_EQ(s->animation->get_curAnim()->get_curFrame(), 1) << "a playing animation is not restarted";
    s->animation->play("idle", true, false, 2);
    EXPECT_EQ(s->animation->get_curAnim()->get_curFrame(), 2);
}

TEST_F(AtlasTest, FrameSizeFollowsTheAnimationButTheHitboxWaits) {
    auto s = sprite();
    s->animation->addByPrefix("idle", "idle", 10, true, false, false);
    s->animation->addByPrefix("walk", "walk", 10, true, false, false);
    s->animation->play("idle", false, false, 0);
    EXPECT_EQ(s->frameWidth, 8);
    // walk0000 reports its untrimmed 10 x 12, not its 4 x 8 region, while the hitbox stays at the
    // idle size until updateHitbox.
    s->animation->play("walk", false, false, 0);
    EXPECT_EQ(s->frameWidth, 10);
    EXPECT_EQ(s->frameHeight, 12);
    EXPECT_DOUBLE_EQ(s->width, 8);
    s->updateHitbox();
    EXPECT_DOUBLE_EQ(s->width, 10);
}

TEST_F(AtlasTest, GridFramesFromAnimatedLoadGraphic) {
    auto s = rt::make<FlxSprite>();
    // 64 / 16 = 4 columns and 32 / 8 = 4 rows make 16 frames, so index 99 below is out of range
    // and gets dropped without failing the rest.
    s->loadGraphic(rt::Value(sheet()), true, 16, 8);
    EXPECT_EQ(s->get_numFrames(), 16);
    s->animation->add("pair", {1, 5, 99}, 12, true, false, false);
    EXPECT_EQ(s->animation->getByName("pair")->frames.toVector(), (std::vector<int32_t>{1, 5}));
}

} // namespace

namespace {

TEST_F(AtlasTest, NewFramesDropTheAnimationsButKeepTheController) {
    auto s = sprite();
    s->animation->addByPrefix("idle", "idle", 10, true, false, false);
    s->animation->play("idle", false, false, 0);
    auto* controller = s->animation.get();
    s->makeGraphic(4, 4);
    EXPECT_EQ(s->animation.get(), controller) << "a script holding sprite.animation keeps a live one";
    EXPECT_EQ(controller->getByName("idle"), nullptr);
    EXPECT_EQ(controller->get_curAnim(), nullptr);
    EXPECT_EQ(s->frameWidth, 4);
}

} // namespace

// Quads are cut to the inked part of a frame: one inked texel, seen through each storage turn.
TEST(FrameInk, TheInkedPartIsFoundInEachStorageTurn) {
    auto bitmap = rt::make<BitmapData>(8, 6, true, 0);
    bitmap->setPixel32(6, 0, int32_t(0xFFFFFFFF)); // column 2, row 0 of the region below
    rt::Ref<FlxGraphic> graphic(FlxGraphic::fromBitmapData(bitmap.get(), true, "", false));
    struct Case {
        int32_t angle;
        double x, y, width, height; // grown by a pixel each way, cut to the frame
    } cases[] = {{0, 11, 20, 2, 2}, {-90, 10, 20, 2, 2}, {90, 12, 21, 2, 2}};
    for (auto& c : cases) {
        auto frame = rt::make<FlxFrame>(graphic.get(), c.angle);
        // The inked texel is this region's top-right one. Upright it lands at (2, 0) for angle 0,
        // at (0, 0) for -90 and at (3, 2) for 90, where the turned frame measures 4 x 3.
        frame->frame->set(4, 0, 3, 4);
        // At angle 0 the offset puts the texel at (12, 20). Grown, it spans x 11 to 14 and y 19 to
        // 22; cut to the frame, which begins at (10, 20), that leaves 2 x 2 at (11, 20).
        frame->offset->set(10, 20);
        const FlxRect& ink = frame->inkedBounds();
        EXPECT_EQ(ink.x, c.x) << c.angle;
        EXPECT_EQ(ink.y, c.y) << c.angle;
        EXPECT_EQ(ink.width, c.width) << c.angle;
        EXPECT_EQ(ink.height, c.height) << c.angle;
    }
}
