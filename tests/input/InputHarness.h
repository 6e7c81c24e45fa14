#pragma once

#include "engine/core/FlxG.h"
#include "engine/input/FlxKey.h"
#include "engine/save/FlxSave.h"
#include "tests/engine/part2/InputFixture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

// Headless input services with the engine's save object bound in a folder of the test's own; keys
// and pads arrive as synthesised SDL events, the path real events take.
struct InputHarness : InputFixture {
    static constexpr const char* saveName = "save0";

    void SetUp() override {
        saveRoot = std::filesystem::temp_directory_path() /
                   ("quovel-input-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveRoot);
        setenv("XDG_DATA_HOME", saveRoot.c_str(), 1);
        InputFixture::SetUp();
        save = FlxG::save;
        ASSERT_TRUE(save->bind(saveName, ""));
    }
    void TearDown() override {
        InputFixture::TearDown();
        std::filesystem::remove_all(saveRoot);
    }

    // What a later run of the game reads back from the save file.
    static rt::Ref<rt::Record> reloadedData() {
        auto again = rt::make<FlxSave>();
        again->bind(saveName, "");
        return again->data;
    }
    bool saveFileExists() const {
        return std::filesystem::exists(FlxSave::folder() + "/" + saveName + ".sol");
    }

    // The physical key that the engine reads as this key code.
    static SDL_Scancode scancodeOf(int32_t code) {
        for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
            if (FlxKey::fromScancode(SDL_Scancode(sc)) == code) return SDL_Scancode(sc);
        ADD_FAILURE() << "no scancode gives key code " << code;
        return SDL_SCANCODE_UNKNOWN;
    }
    // Keys by the engine's key code rather than by physical key.
    static void key(int32_t code, bool down) { InputFixture::key(scancodeOf(code), down); }
    // One frame with the key going down, then one with it going up.
    static void tap(int32_t code) {
        key(code, true);
        frame();
    }

    std::filesystem::path saveRoot;
    FlxSave* save = nullptr;
};
