#pragma once

#include "engine/core/FlxG.h"
#include "engine/input/FlxKey.h"
#include "engine/save/FlxSave.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

// Headless input services and a fresh save object; keys and pads arrive as synthesised SDL events,
// the path real events take.
struct InputHarness : ::testing::Test {
    void SetUp() override {
        FlxG::headless = true;
        FlxG::initServices();
        save = rt::make<FlxSave>();
        FlxG::save = save.get();
    }
    void TearDown() override {
        FlxG::save = nullptr;
        FlxG::shutdownServices();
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

    rt::Ref<FlxSave> save;
};
