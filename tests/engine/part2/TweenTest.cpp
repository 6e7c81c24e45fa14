/*
 * Runs tweens on a small reflected object, on records and on a plain callback, and checks the
 * values partway and at the end. Creating a tween registers it with the global manager, and run
 * then advances that manager in fixed steps. Expected values come from the elapsed share of the
 * duration, passed through the ease if there is one. As the manager is shared, the fixture clears
 * it after each test.
 */
#include "engine/fx/ColorTween.h"
#include "engine/fx/FlxEase.h"
#include "engine/fx/FlxTween.h"
#include "engine/fx/FlxTweenManager.h"
#include "engine/fx/NumTween.h"
#include "engine/fx/VarTween.h"
#include "runtime/Record.h"
#include "runtime/Registry.h"

#include <gtest/gtest.h>

namespace {

// A target for the tweens. Its members are found by name, through the registration further down.
struct Dot : rt::Object {
    RT_CLASS(Dot)
    double x = 0;
    double alpha = 1;
    int32_t color = 0;
    // A nested record, so that a dotted path such as scale.y has something to walk into.
    rt::Ref<rt::Record> scale = rt::Record::of({{"x", 1.0}, {"y", 1.0}});
};

// Reads the ease from the reflected class as a function value, the form an options record can
// hold.
rt::Value easeFn(const char* name) {
    return rt::Registry::classValue(rt::classOf<FlxEase>()).get(name);
}

struct Tweens : ::testing::Test {
    FlxTweenManager& manager = FlxTweenManager::global();
    // Looping and ping-pong tweens do not end by themselves and would otherwise keep running in
    // the next test.
    void TearDown() override { manager.clear(); }
    // Steps of an eighth of a second add up exactly.
    void run(double seconds, double step = 0.125) {
        // Adding 0.5 rounds to the nearest number of steps, so a quotient just under a whole
        // number does not lose one: 0.375 / 0.125 gives 3.
        for (int i = 0; i < int(seconds / step + 0.5); ++i)
            manager.update(step);
    }
};

} // namespace

// The strings given to field are the keys that tween records must use.
RT_REFLECT(Dot, "TweenDot", "test.TweenDot") {
    b.field("x", &Dot::x).field("alpha", &Dot::alpha).field("color", &Dot::color).field("scale", &Dot::scale);
}

namespace {

TEST_F(Tweens, MovesReflectedFieldsRecordsAndPaths) {
    auto dot = rt::make<Dot>();
    auto rec = rt::Record::of({{"y", 10}});
    FlxTween::tween(dot.get(), rt::Value(rt::Record::of({{"x", 100.0}, {"scale.y", 3.0}})), 1.0, {});
    FlxTween::tween(rec.get(), rt::Value(rt::Record::of({{"y", 20}})), 2.0, {});
    // Halfway through the first tween x is 50 and scale.y, going from 1 to 3, is 2. The second
    // lasts 2 s, so it is a quarter done: 10 + 2.5 = 12.5, a fraction even though the record
    // started with an integer.
    run(0.5);
    EXPECT_NEAR(dot->x, 50, 1e-9);
    EXPECT_NEAR(dot->scale->get("y").asFloat(), 2, 1e-9);
    EXPECT_NEAR(rec->get("y").asFloat(), 12.5, 1e-9);
    run(2.0);
    EXPECT_EQ(dot->x, 100);
    EXPECT_EQ(rec->get("y").asFloat(), 20);
    EXPECT_EQ(manager.get_length(), 0); // one-shot tweens leave the manager
}

TEST_F(Tweens, EaseDelayAndCallbacksInOrder) {
    auto dot = rt::make<Dot>();
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        return rt::Value(rt::makeFunction(what, [&log, what](const rt::Args&) {
            log.push_back(what);
            return rt::Value();
        }));
    };
    auto options = rt::Record::of({{"ease", easeFn("quadIn")},
                                   {"startDelay", 0.5},
                                   {"onStart", note("start")},
                                   {"onComplete", note("complete")}});
    FlxTween::tween(dot.get(), rt::Value(rt::Record::of({{"alpha", 0.0}})), 1.0, rt::Value(options));
    // Still inside the 0.5 s delay, so neither the value nor onStart may have moved.
    run(0.375);
    EXPECT_EQ(dot->alpha, 1);
    EXPECT_TRUE(log.empty());
    run(0.625); // 0.5 s into the run: quadIn gives 0.25 of the way
    EXPECT_NEAR(dot->alpha, 0.75, 1e-9);
    run(1.0);
    EXPECT_EQ(dot->alpha, 0);
    // Comparing the whole list proves the order and also that each callback ran once.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(Tweens, PingPongAndLoopingRepeat) {
    auto pp = rt::make<Dot>(), loop = rt::make<Dot>();
    int completes = 0;
    auto count = rt::Value(rt::makeFunction("c", [&](const rt::Args&) {
        ++completes;
        return rt::Value();
    }));
    FlxTween::tween(pp.get(), rt::Value(rt::Record::of({{"x", 10.0}})), 1.0,
                    rt::Value(rt::Record::of({{"type", FlxTweenType::PINGPONG}, {"onComplete", count}})));
    FlxTween::tween(loop.get(), rt::Value(rt::Record::of({{"x", 10.0}})), 1.0,
                    rt::Value(rt::Record::of({{"type", FlxTweenType::LOOPING}})));
    run(1.5);
    EXPECT_NEAR(pp->x, 5, 1e-6);   // on its way back
    EXPECT_NEAR(loop->x, 5, 1e-6); // second run from the start
    run(0.5);
    EXPECT_NEAR(pp->x, 0, 1e-6);
    // Each leg of a ping-pong counts as a completion: one at 1 s at the far end, one at 2 s back
    // at the start.
    EXPECT_EQ(completes, 2);
    // Unlike one-shot tweens, both repeating kinds stay in the manager.
    EXPECT_EQ(manager.get_length(), 2);
}

TEST_F(Tweens, CancelTweensOfStopsOnlyThatObjectsFields) {
    auto a = rt::make<Dot>(), b = rt::make<Dot>();
    FlxTween::tween(a.get(), rt::Value(rt::Record::of({{"x", 10.0}})), 1.0, {});
    FlxTween::tween(a.get(), rt::Value(rt::Record::of({{"alpha", 0.0}})), 1.0, {});
    FlxTween::tween(b.get(), rt::Value(rt::Record::of({{"x", 10.0}})), 1.0, {});
    // Naming x must spare the alpha tween of the same object and the x tween of the other one.
    FlxTween::cancelTweensOf(a.get(), {"x"});
    run(1.0);
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->alpha, 0);
    EXPECT_EQ(b->x, 10);
    FlxTween::tween(a.get(), rt::Value(rt::Record::of({{"x", 10.0}})), 1.0, {});
    // An empty field list means every tween of the object. The earlier ones have already finished,
    // so the manager ends up empty.
    FlxTween::cancelTweensOf(a.get(), {});
    EXPECT_EQ(manager.get_length(), 0);
}

TEST_F(Tweens, ColorAndNumTweens) {
    auto dot = rt::make<Dot>();
    std::vector<double> seen;
    FlxTween::color(dot.get(), 1.0, int32_t(0xFF000000), int32_t(0xFFFF0080), {});
    // A number tween has no target object; it passes its current value to the function.
    FlxTween::num(0, 10, 1.0, {}, rt::Value(rt::makeFunction("f", [&](const rt::Args& a) {
                      seen.push_back(a[0].asFloat());
                      return rt::Value();
                  })));
    run(0.5);
    // Channels are blended separately: red is halfway to 0xFF, 127.5 rounded up to 0x80, blue is
    // halfway to 0x80, which is 0x40, and alpha stays 0xFF. The cast avoids comparing a negative
    // int32_t with the literal.
    EXPECT_EQ(uint32_t(dot->color), 0xFF800040u);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 5, 1e-9);
    run(0.5);
    EXPECT_EQ(uint32_t(dot->color), 0xFFFF0080u);
}

TEST_F(Tweens, MissingFieldIsAnErrorNamingIt) {
    auto dot = rt::make<Dot>();
    try {
        // The error has to come from creating the tween, not from a later update, while the
        // caller's mistake is still easy to find.
        FlxTween::tween(dot.get(), rt::Value(rt::Record::of({{"nope", 1.0}})), 1.0, {});
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos);
    }
    // The failed call must not leave a partly built tween behind in the shared manager.
    EXPECT_EQ(manager.get_length(), 0);
}

} // namespace
