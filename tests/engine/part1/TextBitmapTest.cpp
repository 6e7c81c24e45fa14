/*
 * Checks images made on the CPU: rendered text, bitmap copies and colour changes, gradients, grids
 * and the fill of a bar. The tests read pixels or sizes straight back after a change, with no
 * window. Text tests mostly compare one text with another or look for ink at all, because exact
 * glyph shapes depend on the font. Bitmap tests use images of a few pixels, whose results can be
 * worked out by hand.
 */
#include "HeadlessGame.h"

#include "engine/core/FlxState.h"
#include "engine/render/BitmapData.h"
#include "engine/scene/FlxBar.h"
#include "engine/scene/FlxGradient.h"
#include "engine/scene/FlxGridOverlay.h"
#include "engine/scene/FlxText.h"

#include <gtest/gtest.h>

namespace {

// How many pixels of an image are not fully transparent.
int inked(const BitmapData& b) {
    // Pixels are 0xAARRGGBB, so shifting right by 24 leaves the alpha.
    int n = 0;
    for (int i = 0; i < b.get_width() * b.get_height(); ++i)
        n += (b.data()[i] >> 24) != 0;
    return n;
}

TEST(TextTest, AutomaticWidthIsRightAsSoonAsTheTextIsSet) {
    auto t = rt::make<FlxText>(0, 0, 0, "", 16);
    // A field width of 0 asks for automatic width. The width is read right after each change, with
    // no update or draw between, so it must be measured on setting the text.
    double empty = t->width;
    t->set_text("Hello");
    double hello = t->width;
    t->set_text("Hello, world");
    EXPECT_GT(hello, empty);
    EXPECT_GT(t->width, hello);
    EXPECT_EQ(t->width, t->get_pixels()->get_width());
    auto fixed = rt::make<FlxText>(0, 0, 300, "Hello", 16);
    EXPECT_DOUBLE_EQ(fixed->width, 300);
}

TEST(TextTest, WordWrapOnlyWithAFieldWidth) {
    const std::string words = "one two three four five six seven eight";
    auto wide = rt::make<FlxText>(0, 0, 0, words, 16);
    auto narrow = rt::make<FlxText>(0, 0, 80, words, 16);
    // Eighty pixels break the eight words over more than three lines; with wrapping off, the
    // height falls back to that of one line.
    EXPECT_GT(narrow->height, wide->height * 3);
    narrow->set_wordWrap(false);
    EXPECT_DOUBLE_EQ(narrow->height, wide->height);
}

TEST(TextTest, AlignmentMovesTheGlyphs) {
    auto firstInkColumn = [](FlxText& t) {
        auto* b = t.get_pixels();
        // The outer loop goes over columns, so the first inked pixel found lies in the leftmost
        // inked column, whatever its row.
        for (int x = 0; x < b->get_width(); ++x)
            for (int y = 0; y < b->get_height(); ++y)
                if (b->getPixel32(x, y) >> 24) return x;
        return -1;
    };
    auto left = rt::make<FlxText>(0, 0, 200, "ab", 16);
    auto right = rt::make<FlxText>(0, 0, 200, "ab", 16);
    right->set_alignment("right");
    auto center = rt::make<FlxText>(0, 0, 200, "ab", 16);
    center->set_alignment("center");
    EXPECT_LT(firstInkColumn(*left), firstInkColumn(*center));
    EXPECT_LT(firstInkColumn(*center), firstInkColumn(*right));
}

TEST(TextTest, OutlineAddsBorderColouredInk) {
    auto plain = rt::make<FlxText>(0, 0, 0, "Outline", 24);
    auto outlined = rt::make<FlxText>(0, 0, 0, "Outline", 24);
    outlined->setFormat("", 24, int32_t(0xFFFFFFFF), rt::Value(),
                        borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), true);
    outlined->set_borderSize(2);
    EXPECT_GT(inked(*outlined->get_pixels()), inked(*plain->get_pixels()));
    EXPECT_EQ(outlined->borderStyle(), FlxTextBorderStyle::OUTLINE);
    // Some ink is the border's black, some the text's white.
    bool black = false, white = false;
    auto* b = outlined->get_pixels();
    for (int i = 0; i < b->get_width() * b->get_height(); ++i) {
        // Only fully opaque black or white counts. Smoothed edge pixels match neither, so one
        // pixel of each is enough.
        black = black || b->data()[i] == 0xFF000000u;
        white = white || b->data()[i] == 0xFFFFFFFFu;
    }
    EXPECT_TRUE(black && white);
}

TEST(TextTest, AHugeSizeIsHeldAtTheMostAFontOpensAt) {
    // The message is printed while the text is being made, so the capture has to start before
    // that.
    testing::internal::CaptureStdout();
    auto t = rt::make<FlxText>(0, 0, 0, "Hi", 100000);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_GT(t->width, 100) << "drawn in the default font at the size it is held at";
    EXPECT_NE(log.find(": size 100000 is above 1000; 1000 used"), std::string::npos) << log;
}

TEST(TextTest, UnknownFontsFallBackToTheDefault) {
    auto t = rt::make<FlxText>(0, 0, 0, "x", 12);
    t->set_font("no/such/font.ttf");
    EXPECT_GT(inked(*t->get_pixels()), 0);
    // A name registered for a file can then be used in place of a path.
    FlxText::registerFont("Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    t->set_font("Sans");
    EXPECT_GT(inked(*t->get_pixels()), 0);
}

TEST(BitmapTest, CopyPixelsWithAnAlphaMaskBlendsOnlyWhereTheMaskIs) {
    auto label = rt::make<BitmapData>(4, 1, true, 0);
    label->setPixel32(0, 0, int32_t(0xFF0000FF)); // opaque blue
    label->setPixel32(1, 0, int32_t(0x800000FF)); // half blue
    auto paint = rt::make<BitmapData>(4, 1, true, int32_t(0xFFFF0000));
    FlxPoint at(0, 0);
    // The label is both the target and its own mask, so each pixel's mask alpha is its alpha
    // before the copy. For the half blue pixel, red at 128 over blue at 128 gives alpha 128 + 128
    // * 127 / 255 = 191, which is 0xBF.
    label->copyPixels(paint.get(), nullptr, &at, label.get(), &at, true);
    EXPECT_EQ(uint32_t(label->getPixel32(0, 0)), 0xFFFF0000u);
    EXPECT_EQ(uint32_t(label->getPixel32(2, 0)), 0u) << "transparent parts of the mask stay empty";
    uint32_t half = uint32_t(label->getPixel32(1, 0));
    EXPECT_EQ(half >> 24, 0xBFu);
    EXPECT_GT((half >> 16) & 0xFF, half & 0xFF) << "red now outweighs the blue below";

    auto copy = rt::make<BitmapData>(2, 2, true, 0);
    // One row of two pixels is copied to the top of the image, so the second row stays empty.
    FlxRect part(1, 0, 2, 1);
    copy->copyPixels(paint.get(), &part, &at, nullptr, nullptr, false);
    EXPECT_EQ(uint32_t(copy->getPixel32(0, 0)), 0xFFFF0000u);
    EXPECT_EQ(uint32_t(copy->getPixel32(0, 1)), 0u);
}

TEST(BitmapTest, ColourTransformOfARectangle) {
    auto b = rt::make<BitmapData>(2, 1, true, int32_t(0xFF804020));
    FlxRect first(0, 0, 1, 1);
    // Four multipliers come first, then four offsets, in the order red, green, blue, alpha. Blue
    // becomes 0x20 + 10 = 0x2A, and alpha 255 * 0.5 is cut down to 127, 0x7F. The rectangle covers
    // the first pixel only, so the second keeps its colour.
    ColorTransform ct(1, 1, 1, 0.5, 0, 0, 10, 0);
    b->colorTransform(&first, &ct);
    EXPECT_EQ(uint32_t(b->getPixel32(0, 0)), 0x7F80402Au);
    EXPECT_EQ(uint32_t(b->getPixel32(1, 0)), 0xFF804020u);
    uint64_t v = b->version();
    b->setPixel32(1, 0, 0);
    EXPECT_GT(b->version(), v) << "painting marks the image for upload";
}

TEST(BitmapTest, VerticalGradientRunsTopToBottom) {
    // Only bounds are checked, a dark first row and a light last one, so the rows need not hit the
    // end colours exactly.
    auto g = FlxGradient::createGradientBitmapData(1, 4, {int32_t(0xFF000000), int32_t(0xFFFFFFFF)});
    uint32_t top = uint32_t(g->getPixel32(0, 0)) & 0xFF, bottom = uint32_t(g->getPixel32(0, 3)) & 0xFF;
    EXPECT_LT(top, 64u);
    EXPECT_GT(bottom, 192u);
    auto three = FlxGradient::createGradientBitmapData(1, 3, {int32_t(0xFFFF0000), int32_t(0xFF00FF00), 0});
    EXPECT_EQ(uint32_t(three->getPixel32(0, 1)), 0xFF00FF00u) << "the middle colour sits in the middle";
}

TEST(BitmapTest, GridOverlayAlternatesCells) {
    HeadlessGame g(new FlxState());
    // Cells are 2 by 2, so (2, 0) is the next cell across and (0, 2) the next one down, and both
    // take the second colour. The colours 1 and 2 have zero alpha and must still come back
    // unchanged.
    auto grid = FlxGridOverlay::createGrid(2, 2, 8, 4, true, 1, 2);
    EXPECT_EQ(grid->getPixel32(0, 0), 1);
    EXPECT_EQ(grid->getPixel32(2, 0), 2);
    EXPECT_EQ(grid->getPixel32(0, 2), 2);
    EXPECT_EQ(FlxGridOverlay::create(10, 10)->width, 1280) << "-1 takes the game's size";
}

TEST(BarTest, FillFollowsTheParentFieldEveryFrame) {
    HeadlessGame g(new FlxState());
    auto holder = rt::make<FlxObject>();
    // The bar looks up the field "x" on the holder by name, with 0 to 2 as its range.
    auto bar = rt::make<FlxBar>(0, 0, rt::Value(flxBarFillDirectionEnum().create(size_t(1), {})), 100, 10,
                                rt::Value(holder), "x", 0, 2);
    bar->createFilledBar(int32_t(0xFF000000), int32_t(0xFFFFFFFF));
    holder->x = 0.5;
    // No time has to pass: the value is read again at each update. Here 0.5 of 2 is 25 %, so
    // columns 75 to 99 are filled and column 74 is the first empty one.
    bar->update(0);
    EXPECT_DOUBLE_EQ(bar->get_percent(), 25);
    auto* px = bar->get_pixels();
    EXPECT_EQ(uint32_t(px->getPixel32(99, 5)), 0xFFFFFFFFu) << "right to left fills from the right";
    EXPECT_EQ(uint32_t(px->getPixel32(74, 5)), 0xFF000000u);
    // With two divisions the fill moves in steps of 50 pixels. 1.9 of 2 is 95 %, which is held
    // down to the one full step.
    bar->numDivisions = 2;
    holder->x = 1.9;
    bar->update(0);
    EXPECT_EQ(bar->filledLength(), 50);
    holder->x = 5;
    bar->update(0);
    EXPECT_DOUBLE_EQ(bar->get_value(), 2) << "values are held within the range";
}

} // namespace
