/*
 * Looks easing curves up in the runtime's class registry and checks their end points, sample
 * values and symmetry, so a curve must be registered as a static of FlxEase to be found.
 */
#include "engine/fx/FlxEase.h"
#include "runtime/Registry.h"

#include <gtest/gtest.h>

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    auto& info = rt::classOf<FlxEase>();
    // Without this minimum the loop would also pass on an empty list. Each registered static is
    // called with one number, so all of them must be curves.
    ASSERT_GE(info.statics.size(), 37u);
    for (auto& m : info.statics) {
        EXPECT_NEAR(m.call({0.0}).asFloat(), 0, 1e-9) << m.name;
        EXPECT_NEAR(m.call({1.0}).asFloat(), 1, 1e-9) << m.name;
    }
}

TEST(Ease, ShapesAtTheMiddle) {
    // For example, quartOut at 0.5 is 1 - 0.5^4 = 0.9375. backIn dips below zero before it rises,
    // hence the negative value.
    struct Case {
        const char* name;
        double at, expected;
    } cases[] = {
        {"linear", 0.3, 0.3},       {"quadIn", 0.5, 0.25},         {"quadOut", 0.5, 0.75},
        {"quadInOut", 0.25, 0.125}, {"cubeIn", 0.5, 0.125},        {"quartOut", 0.5, 0.9375},
        {"sineInOut", 0.5, 0.5},    {"smoothStepInOut", 0.5, 0.5}, {"expoInOut", 0.5, 0.5},
        {"circInOut", 0.5, 0.5},    {"bounceOut", 0.5, 0.765625},  {"backIn", 0.5, -0.0876975},
    };
    for (auto& c : cases) {
        auto* m = rt::classOf<FlxEase>().findStatic(c.name);
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_NEAR(m->call({c.at}).asFloat(), c.expected, 1e-6) << c.name;
    }
}

TEST(Ease, InAndOutMirrorEachOther) {
    const char* families[] = {"quad",   "cube", "quart", "quint", "sine",
                              "bounce", "circ", "expo",  "back",  "elastic"};
    for (auto* f : families) {
        auto* in = rt::classOf<FlxEase>().findStatic(std::string(f) + "In");
        auto* out = rt::classOf<FlxEase>().findStatic(std::string(f) + "Out");
        // For quad at 0.1, in gives 0.01 and out(0.9) gives 0.99, so both sides agree.
        for (double t : {0.1, 0.37, 0.8})
            EXPECT_NEAR(in->call({t}).asFloat(), 1 - out->call({1 - t}).asFloat(), 1e-9) << f << " at " << t;
    }
}

} // namespace
