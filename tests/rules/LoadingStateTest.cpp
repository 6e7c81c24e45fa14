/*
 * Drives a headless game frame by frame to check how LoadingState::loadAndSwitchState reaches its
 * target. A chart editor goes through a LoadingState that lasts one frame, while another state is
 * switched to directly. A requested switch takes effect in the next step, so the tests step the
 * game before they look at its state.
 */
#include "source/rules/LoadingState.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "source/editors/ChartingState.h"
#include "source/rules/MusicBeatState.h"

#include <gtest/gtest.h>

namespace {

class LoadingStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FlxG::headless = true;
        game = rt::make<FlxGame>(1280, 720, rt::Value(rt::make<MusicBeatState>()));
        game->step(1.0 / 60);
    }
    void TearDown() override { game = nullptr; }
    rt::Ref<FlxGame> game;
};

} // namespace

TEST_F(LoadingStateTest, ChartEditorIsReachedThroughAOneFrameLoadingState) {
    auto mine = rt::make<ChartingState>();
    LoadingState::loadAndSwitchState(mine);
    // The first step lands in the loading state and the second in an editor, which is a new object
    // and not the one passed in.
    game->step(1.0 / 60);
    EXPECT_NE(dynamic_cast<LoadingState*>(game->state.get()), nullptr);
    game->step(1.0 / 60);
    auto* editor = dynamic_cast<ChartingState*>(game->state.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor, mine.get()) << "the editor the caller built is dropped";
}

TEST_F(LoadingStateTest, OtherStatesAreSwitchedToDirectly) {
    auto next = rt::make<MusicBeatState>();
    LoadingState::loadAndSwitchState(next);
    EXPECT_NE(game->state.get(), next.get()) << "the switch waits for the next frame";
    game->step(1.0 / 60);
    EXPECT_EQ(game->state.get(), next.get());
}

TEST_F(LoadingStateTest, ReachableByName) {
    rt::Value loading = rt::Registry::classValue(*rt::Registry::findClass("LoadingState"));
    rt::Ref<rt::Object> editor = rt::Registry::findClass("ChartingState")->createInstance({});
    loading.asObject()->callMethod("loadAndSwitchState", {rt::Value(editor)});
    game->step(1.0 / 60);
    EXPECT_NE(dynamic_cast<LoadingState*>(game->state.get()), nullptr);
}
