#pragma once

#include "engine/core/FlxG.h"
#include "engine/input/FlxKey.h"
#include "engine/save/FlxSave.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

// Headless input services with the engine's save object bound in a folder of the test's own; keys
// and pads arrive as synthesised SDL events, the path real events take.
struct InputHarness : ::testing::Test {
    static constexpr const char* saveName = "save0";

    void SetUp() override {
        saveRoot = std::filesystem::temp_directory_path() /
                   ("quovel-input-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveRoot);
        setenv("XDG_DATA_HOME", saveRoot.c_str(), 1);
        FlxG::headless = true;
        FlxG::initServices();
        save = FlxG::save;
        ASSERT_TRUE(save->bind(saveName, ""));
    }
    void TearDown() override {
        FlxG::shutdownServices();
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
    static void key(int32_t code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = scancodeOf(code);
        FlxG::handleEvent(e);
    }
    static void padDevice(int instance, bool added) {
        SDL_Event e{};
        e.type = added ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
        e.cdevice.which = instance;
        FlxG::handleEvent(e);
    }
    static void padButton(int instance, SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = instance;
        e.cbutton.button = uint8_t(button);
        FlxG::handleEvent(e);
    }
    static void frame() { FlxG::updateInputs(1.0 / 60); }
    // One frame with the key going down, then one with it going up.
    static void tap(int32_t code) {
        key(code, true);
        frame();
    }

    std::filesystem::path saveRoot;
    FlxSave* save = nullptr;
};
