#pragma once

#include "engine/core/FlxG.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "runtime/Record.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/play/PlayState.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Song.h"
#include "tests/engine/part1/HeadlessGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Plays charts of the content folder that is the working directory on a windowless game: the
// play state's create runs in the first frame.
class PlayHarness : public ::testing::Test {
  protected:
    void SetUp() override {
        FlxG::headless = true;
        Main::recordCwd();
        OptionsHandler::needToRefresh = true;
        DifficultyManager::init();
        ModifierState::init();
        PlayState::SONG = rt::Value();
        PlayState::isStoryMode = false;
        PlayState::storyDifficulty = 1;
        PlayState::prevCamFollow = nullptr;
        PlayState::duoMode = PlayState::opponentPlayer = false;
        PlayState::healthLossMultiplier = PlayState::healthGainMultiplier = 1;
        PlayState::customPrecence.reset();
        game = std::make_unique<HeadlessGame>(new FlxState());
    }
    void TearDown() override {
        state = nullptr;
        game.reset();
    }

    PlayState& play(const rt::Value& chart) {
        PlayState::SONG = chart;
        state = rt::make<PlayState>();
        game.reset();
        game = std::make_unique<HeadlessGame>(state.get());
        return *state;
    }
    static rt::Value chart(const std::string& song) { return Song::loadFromJson(song, song); }
    static rt::Record& options() { return *OptionsHandler::get_options(); }
    static void setModifier(const std::string& name, bool on, double amount = 1) {
        rt::Record* modifier = ModifierState::namedModifiers->get(name).asRecord();
        ASSERT_NE(modifier, nullptr) << name;
        modifier->set("value", rt::Value(on));
        modifier->set("amount", rt::Value(amount));
    }
    // Where an object stands in the state's drawing order; -1 when it is not drawn by the state.
    int32_t drawIndex(FlxBasic* object) const { return state->indexOf(object); }

    std::unique_ptr<HeadlessGame> game;
    rt::Ref<PlayState> state;
};
