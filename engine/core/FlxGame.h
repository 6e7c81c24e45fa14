#pragma once

#include "engine/core/FlxState.h"
#include "engine/render/DrawList.h"

class FlxText;
class FlxCamera;

// The frame loop: switches states at the start of a frame, updates at the update rate and draws.
class FlxGame : public rt::Object {
    RT_CLASS(FlxGame)
  public:
    // width/height 0 take the window's; the first state is made by name through the registry.
    FlxGame(int32_t width, int32_t height, rt::Value initialState, double zoom = 1,
            int32_t updateFramerate = 60, int32_t drawFramerate = 60, bool skipSplash = true,
            bool startFullscreen = false);
    ~FlxGame() override;

    rt::Ref<FlxState> state;
    rt::Ref<FlxState> requestedState;
    // Milliseconds of game time so far.
    int32_t ticks = 0;
    int32_t updateFramerate;
    int32_t drawFramerate;

    // One pass of the loop: events already polled, then switch, update, draw.
    void step(double realElapsedSeconds);
    // Runs until quit; in headless mode for `frames` frames (0: until quit) as fast as possible.
    int run(int32_t frames = 0);
    void requestQuit(int exitCode = 0) {
        quit_ = true;
        exitCode_ = exitCode;
    }
    bool quitRequested() const { return quit_; }
    void switchStateNow();
    // Draws the current frame; without present the picture stays in the back buffer to be read.
    void draw(bool present = true);
    void resetState();
    // The window lost or regained the keyboard focus (repeats of the same are ignored).
    void focusChanged(bool focused);
    // Drawn above every camera in game pixels, unaffected by state switches: the frame counter
    // ("FPS: " and the rate) and whatever the game adds (its memory counter).
    rt::Ref<FlxTypedGroup> overlays;
    rt::Ref<FlxText> fpsCounter;
    int32_t get_currentFps() const { return fps_; }

  private:
    void update();
    void pollEvents();
    rt::Ref<FlxState> makeState(const rt::Value& value) const;

    DrawList screen_;
    rt::Ref<FlxCamera> overlayCamera_;
    rt::ListOf<FlxCamera> overlayCameras_; // the overlays' camera list: the overlay camera alone
    bool quit_ = false;
    int exitCode_ = 0;
    double accumulator_ = 0;
    int32_t tickRemainder_ = 0; // the part of a millisecond not yet in ticks, in 1/rate ms
    // Frames drawn over each second of real time, waits included.
    void countFps(double seconds, int32_t framesDrawn);
    double fpsTimer_ = 0;
    int32_t fpsFrames_ = 0;
    int32_t fps_ = 0;
    bool focused_ = true;
};
