/*
 * Checks the glide of menu items as plain arithmetic on a position, without sprites. A ratio is
 * derived from the frame time, and each frame moves the item by that share of the distance left to
 * its slot. The tests compare single steps, different frame rates and the final resting place for
 * each motion style. The C-shaped style above the selection and items far off screen have tests of
 * their own.
 */
#include "source/widgets/MenuMotion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const MenuMotion::Screen screen{1280, 720};

struct Pos {
    double x, y;
};

// Takes the start by value and moves that copy. One ratio serves all frames because the frame time
// is constant.
Pos run(const MenuMotion::Item& item, Pos from, int frames, double fps) {
    double r = MenuMotion::ratio(1 / fps, 60);
    for (int i = 0; i < frames; ++i)
        MenuMotion::glide(item, screen, r, from.x, from.y);
    return from;
}

TEST(MenuMotion, RatioIsExactAtSixtyAndCompoundsOverElapsedTime) {
    EXPECT_NEAR(MenuMotion::ratio(1.0 / 60, 60), 0.16, 1e-12);
    // Two half frames must cover what one full frame does: the share left over is (1 - r) squared,
    // which has to equal 0.84.
    EXPECT_NEAR(1 - std::pow(1 - MenuMotion::ratio(1.0 / 120, 60), 2), 0.16, 1e-12);
    EXPECT_NEAR(MenuMotion::ratio(1.0 / 60, 120), 0.08, 1e-12);
    EXPECT_EQ(MenuMotion::ratio(0, 60), 0);
    // A long stall lands on the slot instead of overshooting it; an untuned rate keeps the base ratio.
    EXPECT_LE(MenuMotion::ratio(5, 60), 1);
    EXPECT_NEAR(MenuMotion::ratio(1.0 / 60, 0), 0.16, 1e-12);
}

TEST(MenuMotion, EachStyleGlidesToItsSlotAtAnyFrameRate) {
    const double W = screen.width, H = screen.height;
    struct Case {
        const char* style;
        double targetY;
        Pos slot; // NaN x: the style leaves x alone
    };
    // NaN marks an axis that the style does not touch. It never compares equal to anything, itself
    // included, so the checks use isnan.
    const double keep = NAN;
    for (const auto& c : {
             Case{"Classic", 0, {90, H * 0.48}},
             Case{"Classic", 1, {110, 156 + H * 0.48}},
             Case{"Vertical", 2, {keep, 2.6 * 120 + H * 0.5}},
             Case{"C-Shape", 1, {std::exp(1.04) * 70 + W * 0.1, 1.3 * 65 + H * 0.39}},
             Case{"D-Shape", -1, {W * 0.25 - (std::exp(1.04) - 1) * 40, -1.3 * 90 + H * 0.45}},
             Case{"D-Shape",
                  2,
                  {W * 0.25 - (std::exp(2.08) - 1) * 40, 2.6 * 90 + H * 0.45}}, // x 39.8: on screen
             Case{"Spiral", 3, {keep, keep}},
         }) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.targetY));
        MenuMotion::Item item{c.style, c.targetY, 90, 0.48};
        const Pos start{500, -200};
        Pos one = run(item, start, 1, 60);
        // One frame at 60 covers 16% of the way: from 500 towards 90 the item reaches 500 - 410 x
        // 0.16 = 434.4.
        auto firstStep = [](double from, double to) {
            return std::isnan(to) ? from : from + (to - from) * 0.16;
        };
        EXPECT_NEAR(one.x, firstStep(start.x, c.slot.x), 1e-9);
        EXPECT_NEAR(one.y, firstStep(start.y, c.slot.y), 1e-9);

        Pos at60 = run(item, start, 30, 60), at120 = run(item, start, 60, 120);
        EXPECT_NEAR(at60.x, at120.x, 1e-9);
        EXPECT_NEAR(at60.y, at120.y, 1e-9);

        Pos rest = run(item, start, 600, 60);
        EXPECT_NEAR(rest.x, std::isnan(c.slot.x) ? start.x : c.slot.x, 1e-6);
        EXPECT_NEAR(rest.y, std::isnan(c.slot.y) ? start.y : c.slot.y, 1e-6);
    }
}

TEST(MenuMotion, CShapeAboveTheSelectionMovesTwicePerFrame) {
    MenuMotion::Item item{"C-Shape", -1, 90, 0.48};
    Pos p = run(item, {0, 0}, 1, 60);
    // The first move aims at a, about 152.7, and reaches 24.4. The second starts from there
    // towards b, about 326, and ends near 72.7.
    double a = std::exp(-1.04) * 70 + 128, b = std::exp(1.04) * 70 + 128;
    double once = a * 0.16;
    EXPECT_NEAR(p.x, once + (b - once) * 0.16, 1e-9);
}

TEST(MenuMotion, FarItemsStopAtTheScreenEdges) {
    // The curve is exponential, so at targetY 40 the slot would be astronomically far away. The
    // limits hold x at exactly 1310 here and at -900 for the other shape.
    Pos c = run({"C-Shape", 40, 90, 0.48}, {0, 0}, 200, 60);
    EXPECT_EQ(c.x, screen.width + 30);
    Pos d = run({"D-Shape", 40, 90, 0.48}, {0, 0}, 200, 60);
    EXPECT_EQ(d.x, -900);
}

} // namespace
