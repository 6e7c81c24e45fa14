/*
 * Checks how the game moves between states, substates and transitions, how cameras follow and
 * fade, and how game time is counted. Requests to switch, reset, open or close take effect during
 * a later step, so the tests compare what holds before and after step(). Counting states and
 * substates record their hooks to show which objects ran and for how many frames. The camera
 * follow tests call update() on the camera directly to choose the elapsed time themselves.
 */
#include "HeadlessGame.h"

#include "engine/core/FlxSubState.h"
#include "engine/core/FlxTransitionableState.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Counts its hooks; registered so the game can make a new one by name.
class CountingState : public FlxState {
    RT_CLASS(CountingState)
  public:
    // These are static because a test switches between several states and the counts must outlive
    // each of them.
    static int created;
    static int destroyed;
    int updates = 0;
    void create() override { ++created; }
    void update(double elapsed) override {
        ++updates;
        // The base must still run, since a requested substate is opened during its parent's
        // update.
        FlxState::update(elapsed);
    }
    void destroy() override {
        ++destroyed;
        FlxState::destroy();
    }
};
int CountingState::created = 0;
int CountingState::destroyed = 0;

// The counts belong to the object, since a test holds on to the one substate it watches.
class CountingSub : public FlxSubState {
  public:
    int updates = 0, creates = 0;
    void create() override { ++creates; }
    void update(double elapsed) override {
        ++updates;
        FlxSubState::update(elapsed);
    }
};

} // namespace

RT_REFLECT(CountingState, "CountingState", "tests.CountingState") {
    // resetState() knows only the class of the current state, so a constructor without arguments
    // has to be registered for it to make another.
    b.parent<FlxState>().ctor<>();
}

namespace {

struct StateTest : ::testing::Test {
    // Static counts would otherwise carry over from the test before.
    void SetUp() override { CountingState::created = CountingState::destroyed = 0; }
};

TEST_F(StateTest, SwitchIsDeferredAndTheLastRequestWins) {
    auto* first = new CountingState();
    HeadlessGame g(first);
    EXPECT_EQ(FlxG::state, first);
    auto second = rt::make<CountingState>(), third = rt::make<CountingState>();
    // The second request replaces the first before either runs. So second is never created or
    // updated, and created goes only from 1 to 2.
    FlxG::switchState(second);
    FlxG::switchState(third);
    EXPECT_EQ(FlxG::state, first) << "nothing changes before the next frame";
    EXPECT_EQ(CountingState::created, 1);
    g.step();
    EXPECT_EQ(FlxG::state, third.get());
    EXPECT_EQ(CountingState::created, 2);
    EXPECT_EQ(CountingState::destroyed, 1);
    EXPECT_EQ(second->updates, 0);
    EXPECT_EQ(third->updates, 1) << "the new state updates in the frame it starts";
}

TEST_F(StateTest, EndingAStateReclaimsTheCyclesLeftBehind) {
    HeadlessGame g(new CountingState());
    rt::Weak<rt::Record> left;
    {
        auto r = rt::make<rt::Record>();
        // The record now holds itself, so its reference count cannot fall to zero when r goes out
        // of scope. Only a cycle collection can free it, and the weak reference shows when that
        // happens.
        r->set("self", rt::Value(r));
        left.reset(r.get());
    }
    g.step();
    EXPECT_NE(left.get(), nullptr) << "nothing collects while the state runs";
    FlxG::switchState(rt::make<CountingState>());
    g.step();
    EXPECT_EQ(left.get(), nullptr);
}

TEST_F(StateTest, ResetStateMakesANewInstanceOfTheSameClass) {
    auto* first = new CountingState();
    HeadlessGame g(first);
    FlxG::resetState();
    g.step();
    // The old state may be gone by now, so first is only compared as an address and not read.
    ASSERT_NE(FlxG::state, first);
    EXPECT_NE(dynamic_cast<CountingState*>(FlxG::state), nullptr);
    EXPECT_EQ(CountingState::created, 2);
}

TEST_F(StateTest, SubstateHoldsTheParentUnlessPersistentUpdate) {
    auto* parent = new CountingState();
    HeadlessGame g(parent);
    auto sub = rt::make<CountingSub>();
    int opened = 0, closed = 0;
    // Each callback counts its call through a captured reference, then returns an empty value.
    sub->openCallback =
        rt::Value(rt::makeFunction("o", [&](const rt::Args&) { return ++opened, rt::Value(); }));
    sub->closeCallback =
        rt::Value(rt::makeFunction("c", [&](const rt::Args&) { return ++closed, rt::Value(); }));
    parent->openSubState(sub.get());
    EXPECT_EQ(parent->subState, nullptr) << "opening waits for the parent's next update";
    // Taken as a baseline, so updates made before the substate opens do not matter.
    int before = parent->updates;
    g.step();
    EXPECT_EQ(parent->subState.get(), sub.get());
    EXPECT_EQ(sub->creates, 1);
    EXPECT_EQ(opened, 1);
    // The substate already updated once in the frame that opened it, so three more make 4 while
    // the parent stands still. With persistentUpdate set, two further steps move the parent from
    // before + 1 to before + 3.
    g.step(3);
    EXPECT_EQ(parent->updates, before + 1) << "only the frame that opened it";
    EXPECT_EQ(sub->updates, 4);
    parent->persistentUpdate = true;
    g.step(2);
    EXPECT_EQ(parent->updates, before + 3);
    // Closing is a request as well: the next step detaches the substate, calls the callback and
    // destroys it.
    sub->close();
    g.step();
    EXPECT_EQ(parent->subState, nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(sub->isDestroyed());
}

TEST_F(StateTest, PersistentDrawDecidesWhetherTheParentDrawsUnderASubstate) {
    auto* parent = new FlxState();
    HeadlessGame g(parent);
    auto s = rt::make<FlxSprite>(10, 10);
    s->makeGraphic(8, 8);
    parent->add(s.get());
    auto sub = rt::make<FlxSubState>();
    parent->openSubState(sub.get());
    g.step();
    // Whatever the step recorded is cleared, so the count comes from draw() alone. The substate is
    // empty, which leaves the sprite as the only possible quad.
    FlxG::camera->drawList().clear();
    parent->draw();
    EXPECT_EQ(FlxG::camera->drawList().quadCount(), 1u);
    FlxG::camera->drawList().clear();
    parent->persistentDraw = false;
    parent->draw();
    EXPECT_EQ(FlxG::camera->drawList().quadCount(), 0u);
}

// The defaults are static, so they are cleared after each test; otherwise later states would pick
// up a transition they did not ask for.
struct TransitionTest : StateTest {
    void TearDown() override {
        FlxTransitionableState::defaultTransIn = nullptr;
        FlxTransitionableState::defaultTransOut = nullptr;
    }
};

TEST_F(TransitionTest, OutroPlaysBeforeTheSwitchHappens) {
    auto out = rt::make<TransitionData>("fade", int32_t(0xFF000000), 0.5);
    // There is no intro, so the frames counted below belong to the outro and the switch.
    auto* first = new FlxTransitionableState(nullptr, out.get());
    HeadlessGame g(first);
    auto next = rt::make<CountingState>();
    FlxG::switchState(next);
    int frames = 0;
    // The cap of 120 frames ends the loop even if the switch never happens.
    while (FlxG::state == first && frames < 120) {
        g.step();
        ++frames;
    }
    EXPECT_EQ(FlxG::state, next.get());
    // 0.5 s of outro at 60 frames a second, then one frame for the switch itself.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
}

TEST_F(TransitionTest, DefaultsApplyAndSkipNextTransInSkipsOnce) {
    // This has to be set before the state is made without transitions of its own, which then takes
    // the default.
    FlxTransitionableState::defaultTransIn = rt::make<TransitionData>("tiles", int32_t(0xFF000000), 0.25);
    auto* first = new FlxTransitionableState();
    HeadlessGame g(first);
    ASSERT_TRUE(first->get_hasTransIn());
    g.step();
    auto* intro = dynamic_cast<Transition*>(first->subState.get());
    ASSERT_NE(intro, nullptr) << "the intro covers the new state";
    EXPECT_GT(intro->coverage(), 0.8);
    // An intro of 0.25 s lasts 15 steps at 60 a second; 20 leave room for it to close.
    g.step(20);
    EXPECT_EQ(first->subState, nullptr) << "the intro closes when it is done";

    // The flag is used up by the next state, which starts with no intro and leaves the flag false.
    FlxTransitionableState::skipNextTransIn = true;
    auto second = rt::make<FlxTransitionableState>();
    FlxG::switchState(second);
    g.step(2);
    EXPECT_EQ(second->subState, nullptr);
    EXPECT_FALSE(FlxTransitionableState::skipNextTransIn);
}

TEST_F(TransitionTest, AFinishedIntroLeavesNoneOfItsArtInTheCache) {
    auto uniqueGraphics = [] {
        int n = 0;
        for (const FlxGraphic* graphic : FlxG::bitmap->graphics())
            n += graphic->unique;
        return n;
    };
    // The sweeping fade's gradient is a unique graphic the size of the region, twice over.
    auto in = rt::make<TransitionData>("fade", int32_t(0xFF000000), 0.25, FlxPoint::get(0, -1));
    auto* first = new FlxTransitionableState(in.get(), nullptr);
    HeadlessGame g(first);
    // The state's own unique graphic shows that the clean-up removes only the intro's art, taking
    // the count from 2 to 1 and not to 0.
    auto own = rt::make<FlxSprite>();
    own->makeGraphic(4, 4, int32_t(0xFFFFFFFF), true);
    first->add(own.get());
    ASSERT_NE(first->subState, nullptr);
    EXPECT_EQ(uniqueGraphics(), 2) << "the intro's art and the state's own";
    g.step(20);
    ASSERT_EQ(first->subState, nullptr) << "the intro closes when it is done";
    EXPECT_EQ(uniqueGraphics(), 1) << "the state's own art stays; the intro's is gone";
}

TEST(CameraTest, FollowLocksOnWithLerp) {
    HeadlessGame g(new FlxState());
    auto target = rt::make<FlxObject>(1000, 800, 1, 1);
    auto& cam = *FlxG::camera;
    cam.follow(target.get(), rt::Value(), 0.04);
    // The goals are 360.5 and 440.75, and one update closes 4 % of the gap, so the scroll reaches
    // 14.42 and 17.63.
    cam.update(1.0 / 60);
    // Lock-on: the target's centre sits in the middle, a quarter of its height above.
    double goalX = 1000 - (1280 - 1) / 2.0, goalY = 800 - ((720 - 1) / 2.0 - 0.25);
    EXPECT_NEAR(cam.scroll->x, goalX * 0.04, 1e-9);
    EXPECT_NEAR(cam.scroll->y, goalY * 0.04, 1e-9);
    // After 600 more updates 0.96^600 of the gap is left, far below the tolerance of 0.01.
    for (int i = 0; i < 600; ++i)
        cam.update(1.0 / 60);
    EXPECT_NEAR(cam.scroll->x, goalX, 0.01);
    cam.follow(target.get(), rt::Value(), 1);
    target->x = 0;
    cam.update(1.0 / 60);
    EXPECT_NEAR(cam.scroll->x, -639.5, 1e-9) << "a lerp of 1 follows at once";
}

TEST(CameraTest, FollowLerpClosesTheGapAlikeAtEveryUpdateRate) {
    HeadlessGame g(new FlxState());
    auto target = rt::make<FlxObject>(1000, 0, 1, 1);
    auto& cam = *FlxG::camera;
    double goalX = 1000 - (1280 - 1) / 2.0;
    // After one second 0.96^60 of the gap is left, however the second is cut.
    for (int rate : {30, 60, 120, 240}) {
        // Every rate starts from the same gap. At 30 updates a second each must close 1 - 0.96^2,
        // about 7.8 %, and at 120 only about 2 %, to leave the same 8.6 % after a second.
        cam.scroll->set(0, 0);
        cam.follow(target.get(), rt::Value(), 0.04);
        for (int i = 0; i < rate; ++i)
            cam.update(1.0 / rate);
        EXPECT_NEAR((goalX - cam.scroll->x) / goalX, std::pow(0.96, 60), 1e-9) << rate << " updates a second";
    }
}

TEST(CameraTest, FadeAndFlashRunTheirCourse) {
    HeadlessGame g(new FlxState());
    auto& cam = *FlxG::camera;
    bool faded = false;
    cam.fade(int32_t(0xFF000000), 0.5, false,
             rt::Value(rt::makeFunction("f",
                                        [&](const rt::Args&) {
                                            faded = true;
                                            return rt::Value();
                                        })),
             false);
    // The fade takes 30 steps, so 29 fall just short and two more go past its end.
    g.step(29);
    EXPECT_FALSE(faded);
    g.step(2);
    EXPECT_TRUE(faded);
    cam.render();
    cam.fill(0, true, 1);
    EXPECT_EQ(cam.drawList().quadCount(), 1u);
    EXPECT_NO_THROW(cam.flash(-1, 0.1, rt::Value(), false));
    // The reset replaces the cameras, so cam is not used after this point.
    FlxG::cameras->reset();
    EXPECT_EQ(FlxG::cameras->list.size(), 1u);
    EXPECT_EQ(FlxCamera::defaultCameras.size(), 1u);
    EXPECT_EQ(FlxG::camera, FlxG::cameras->list[0]);
}

} // namespace

TEST(GameLoopTest, TicksCountExactMillisecondsOfGameTime) {
    struct Case {
        int rate, updates;
        int32_t ticks;
    } cases[] = {{60, 60, 1000}, {60, 3, 50}, {60, 1, 16}, {120, 120, 1000}, {144, 432, 3000}, {1000, 7, 7}};
    // The total is rounded down once, not at each step. Three updates at 60 a second make 50 ms,
    // where adding 16 three times would give 48; a single update gives 16.
    for (auto& c : cases) {
        FlxG::headless = true;
        // The game is made directly, since each case needs its own update and draw rate.
        auto game = rt::make<FlxGame>(1280, 720, rt::Value(rt::make<FlxState>()), 1, c.rate, c.rate);
        for (int i = 0; i < c.updates; ++i)
            game->step(1.0 / c.rate);
        EXPECT_EQ(game->ticks, c.ticks) << c.updates << " updates at " << c.rate;
    }
}
