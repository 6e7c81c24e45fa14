#pragma once

#include "runtime/Binding.h"

#include <string>

class FlxGame;
class Main;

// What a script run with --script sees as `Run`: it starts the game or any state, steps frames at
// the fixed rate, feeds keys, pad buttons and the mouse through the engine's own event path, and
// saves what the window shows. Outside such a run every call raises.
class ScriptedRun {
    RT_STATIC_CLASS(ScriptedRun)
  public:
    // True from begin to finish: while the script runner's file runs.
    static bool active;
    // A blank state under a stepped game, what a script that drives nothing runs on.
    static void begin();

    // The game's first state, made the way a normal start makes it (the game object with its
    // overlays and frame rate), after one frame.
    static void start();
    // A new instance of the named state class, after the frame that switches to it; raises when
    // no such class is registered or it is not a state.
    static void switchTo(const std::string& className);
    // Steps n frames of 1 / update rate each.
    static void step(int32_t frames);
    // Steps the frames that hold that many seconds of game time (at least one).
    static void wait(double seconds);
    static rt::Value get_state();
    static rt::Value get_substate();
    // Frames stepped since the run began.
    static int32_t get_frame();
    // `save` reads the engine's save object (FlxG.save), which scripts' FlxG does not show.

    // Keys by FlxKey name ("LEFT", "ENTER", "A" ...). tap presses, steps a frame, releases and
    // steps another.
    static void press(const std::string& key);
    static void release(const std::string& key);
    static void tap(const std::string& key);
    // Buttons of one virtual pad by FlxGamepadInputID name ("A", "DPAD_UP", "LEFT_TRIGGER" ...);
    // the pad connects on first use.
    static void pressButton(const std::string& button);
    static void releaseButton(const std::string& button);
    static void tapButton(const std::string& button);
    // The pointer at a point of the default camera's world.
    static void moveMouse(double x, double y);
    // "left", "middle" or "right".
    static void mouseDown(const std::string& button);
    static void mouseUp(const std::string& button);
    // Moves there, then a tap of the button.
    static void click(double x, double y, const std::string& button);
    // Wheel steps, positive away from the user.
    static void scroll(int32_t steps);
    // Text typed on the keyboard, as the platform's text events; steps the frame it reaches, where
    // a focused input field takes it.
    static void type(const std::string& text);

    // The file dialogs of a run are scripted, with a window too: each request takes the next
    // queued answer (an empty list cancels; with none queued it is cancelled).
    static void answerFileDialog(rt::Value paths);
    // What was asked so far: {kind: "open", "openMany" or "save", title, suggestedName}.
    static rt::Value get_fileDialogRequests();

    // Draws the current frame and saves it as a PNG at a path inside the working directory.
    static void screenshot(const std::string& path);

    // Drops the games of the run.
    static void finish();

  private:
    static rt::Ref<FlxGame> blank_;
    static rt::Ref<Main> main_;
    static int32_t frame_;
};
