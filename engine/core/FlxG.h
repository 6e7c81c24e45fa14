#pragma once

#include "runtime/Binding.h"
#include "runtime/Object.h"

#include <string>

class FlxSoundFrontEnd;
class FlxKeyboard;
class FlxMouse;
class FlxGamepadManager;
class FlxInputFrontEnd;
class FlxRandom;
class FlxSave;
class FlxTimerManager;
class FlxTweenManager;
class FlxGame;
class FlxState;
class FlxCamera;
class FlxCameraFrontEnd;
class FlxBitmapFrontEnd;
class FlxRect;
union SDL_Event;

// The engine's global services, as scripts see them (FlxG.width, FlxG.switchState, ...).
class FlxG {
    RT_STATIC_CLASS(FlxG)

  public:
    // --headless: null renderer, null audio device, fixed step.
    static bool headless;

    // Game size and timing.
    static int width;
    static int height;
    static int initialWidth;
    static int initialHeight;
    static double initialZoom;
    static double elapsed;
    static double maxElapsed;
    static double timeScale;
    static bool fixedTimestep;
    static bool autoPause;

    static FlxGame* game;
    static FlxState* state;
    static FlxCameraFrontEnd* cameras;
    static FlxCamera* camera;
    static FlxBitmapFrontEnd* bitmap;
    static FlxRect* worldBounds;
    static int worldDivisions;
    // The only render method here: batched quads (tiles).
    static bool renderTile;
    static bool renderBlit;

    static int get_updateFramerate();
    static void set_updateFramerate(int fps);
    static int get_drawFramerate();
    static void set_drawFramerate(int fps);
    static bool get_fullscreen();
    static void set_fullscreen(bool on);

    // Deferred to the end of the frame; the last request wins.
    static void switchState(rt::Ref<FlxState> next);
    // A new instance of the current state's class, by its registered name.
    static void resetState();
    static void resizeGame(int w, int h);
    // Post-processing is not supported: the effect is returned untouched and nothing changes,
    // with a log line the first time either is called.
    static rt::Value addPostProcess(rt::Value effect);
    static void removePostProcess(rt::Value effect);
    // Hitbox overlap between objects or groups; notify(a, b) for each pair, processed by process(a, b).
    static bool overlap(rt::Value a, rt::Value b, rt::Value notify, rt::Value process);
    static void resizeWindow(int w, int h);

    // Owned and defined by the services half (engine/core/FlxGServices.cpp).
    static FlxSoundFrontEnd* sound;
    static FlxKeyboard* keys;
    static FlxMouse* mouse;
    static FlxGamepadManager* gamepads;
    static FlxInputFrontEnd* inputs;
    static FlxRandom* random;
    static FlxSave* save;
    static void initServices();
    static void handleEvent(const SDL_Event& e);
    static void updateInputs(double elapsed);
    static void updateServices(double elapsed);
    static void onStateSwitch();
    static void shutdownServices();
    static void openURL(const std::string& url);
};
