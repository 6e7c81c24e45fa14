/*
 * Brings up the FlxG services without a window before a test, shuts them down after it, and offers
 * helpers that stand in for SDL's event queue. A helper zeroes an SDL_Event, fills in the fields
 * it needs and hands it to FlxG::handleEvent. Tests send events first, then call frame(), then
 * read the state for that frame.
 */
#pragma once

#include "engine/core/FlxG.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

// Headless services with events synthesised the way SDL delivers them.
struct InputFixture : ::testing::Test {
    void SetUp() override {
        // The flag has to be in place before initServices() creates the services.
        FlxG::headless = true;
        FlxG::initServices();
    }
    void TearDown() override { FlxG::shutdownServices(); }

    static void frame() { FlxG::updateInputs(1.0 / 60); }
    static void key(SDL_Scancode sc, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        FlxG::handleEvent(e);
    }
    static void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Text longer than the event's fixed buffer is cut, but still ends in a null.
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        FlxG::handleEvent(e);
    }
    static void padDevice(int which, bool added) {
        SDL_Event e{};
        e.type = added ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
        // SDL puts a device index in the added event and an instance id in the removed one; here
        // one number serves as both.
        e.cdevice.which = which;
        FlxG::handleEvent(e);
    }
    static void padButton(int which, SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = which;
        e.cbutton.button = uint8_t(button);
        FlxG::handleEvent(e);
    }
    static void padAxis(int which, SDL_GameControllerAxis axis, int16_t value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = which;
        e.caxis.axis = uint8_t(axis);
        e.caxis.value = value;
        FlxG::handleEvent(e);
    }
};
