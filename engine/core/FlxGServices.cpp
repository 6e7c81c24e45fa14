// The services half of FlxG: input, sound, random, save, timers and tweens around each frame.
#include "engine/core/FlxG.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/fx/FlxFlicker.h"
#include "engine/fx/FlxRandom.h"
#include "engine/fx/FlxTimerManager.h"
#include "engine/fx/FlxTweenManager.h"
#include "engine/input/FlxGamepadManager.h"
#include "engine/input/FlxInputFrontEnd.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/input/FlxMouse.h"
#include "engine/platform/FileDialog.h"
#include "engine/platform/UrlOpener.h"
#include "engine/save/FlxSave.h"

#include "runtime/Log.h"
#include "runtime/LogOnce.h"

#include <SDL2/SDL.h>

#include <algorithm>

// Null until initServices and again after shutdownServices, which is why the per-frame functions
// check before use.
FlxSoundFrontEnd* FlxG::sound = nullptr;
FlxKeyboard* FlxG::keys = nullptr;
FlxMouse* FlxG::mouse = nullptr;
FlxGamepadManager* FlxG::gamepads = nullptr;
FlxInputFrontEnd* FlxG::inputs = nullptr;
// One generator for the whole run, there before anything asks for it.
FlxRandom* FlxG::random = [] {
    // shutdownServices does not drop this one, so random numbers remain available after the other
    // services are gone.
    auto* r = new FlxRandom();
    r->retain();
    return r;
}();
FlxSave* FlxG::save = nullptr;

namespace {
// FlxG holds plain pointers; these keep the objects alive until shutdown.
template <class T> T* keep(T* object) {
    object->retain();
    return object;
}
template <class T> void drop(T*& object) {
    if (!object) return;
    // destroy runs while this reference still holds the object, then the reference is given up.
    // The null left behind makes a repeated drop harmless.
    object->destroy();
    object->release();
    object = nullptr;
}
} // namespace

void FlxG::initServices() {
    // inputs doubles as the mark that the services exist, so a second FlxGame reuses them;
    // shutdownServices nulls it, and a later call builds them afresh.
    if (inputs) return;
    if (!headless && !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    keys = keep(new FlxKeyboard());
    mouse = keep(new FlxMouse());
    gamepads = keep(new FlxGamepadManager());
    inputs = keep(new FlxInputFrontEnd());
    // Updates and resets reach the three devices through inputs, so a device not added here would
    // miss both.
    inputs->add(keys);
    inputs->add(mouse);
    inputs->add(gamepads);
    sound = keep(new FlxSoundFrontEnd(AudioDevice::open(headless)));
    save = keep(new FlxSave());
}

void FlxG::handleEvent(const SDL_Event& e) {
    if (!inputs) return;
    // An event taken by the keyboard or the gamepads goes no further.
    if (keys->handleEvent(e) || gamepads->handleEvent(e)) return;
    if (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        // The game is drawn letterboxed into the window: map window pixels to game pixels.
        SDL_Window* window =
            SDL_GetWindowFromID(e.type == SDL_MOUSEMOTION ? e.motion.windowID : e.button.windowID);
        int w = 0, h = 0;
        if (window) SDL_GetWindowSize(window, &w, &h);
        // Without a known window size the mouse keeps its previous transform.
        if (w > 0 && h > 0 && width > 0 && height > 0) {
            // The smaller ratio fits the whole game. For 1280x720 in a 1600x1200 window the ratios
            // are 1.25 and 1.67, so the scale is 1.25 and the offsets are 0 across and (1200 -
            // 900) / 2 = 150 down.
            double scale = std::min(double(w) / width, double(h) / height);
            mouse->setWindowTransform((w - width * scale) / 2, (h - height * scale) / 2, scale);
        }
    }
    mouse->handleEvent(e);
}

void FlxG::updateInputs(double) {
    if (inputs) inputs->update();
}

void FlxG::updateServices(double elapsed) {
    FlxTimerManager::global().update(elapsed);
    FlxTweenManager::global().update(elapsed);
    if (sound) sound->update(elapsed);
    FileDialog::instance().poll();
}

// FlxGame calls this before destroying the old state, so timers and tweens started there are
// cleared before the objects they may refer to go away.
void FlxG::onStateSwitch() {
    rt::LogOnce::reset();
    FlxTimerManager::global().clear();
    FlxTweenManager::global().clear();
    FlxFlicker::clearAll();
    if (inputs) inputs->reset();
    if (sound) sound->destroySounds(false);
}

void FlxG::shutdownServices() {
    // Has to come first, as it still uses sound and inputs. Below, inputs goes before the devices
    // registered with it, so they still exist while it is destroyed.
    onStateSwitch();
    if (sound) sound->destroySounds(true);
    drop(sound);
    drop(inputs);
    drop(keys);
    drop(mouse);
    drop(gamepads);
    drop(save);
}

void FlxG::openURL(const std::string& url) {
    // A headless run leaves only a log line and opens nothing.
    if (headless) {
        RT_LOG("openURL (headless, not opened): " + url);
        return;
    }
    UrlOpener::open(url);
}
