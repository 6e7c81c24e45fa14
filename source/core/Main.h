#pragma once

#include "runtime/Binding.h"

#include <optional>
#include <string>

class FlxGame;
class MemoryCounter;

// The game object: starts the engine's game with the first state and puts the frame and memory
// overlays on top.
class Main final : public rt::Object {
    RT_CLASS(Main)
  public:
    // Reads the options, so the working directory must be recorded before.
    Main();
    ~Main() override;

    rt::Ref<FlxGame> game;
    rt::Ref<MemoryCounter> memoryCounter;

    // The working directory with a trailing "/", recorded first thing in the process; every path
    // the file facade reads or writes must lie inside it. Empty when it could not be read.
    static std::optional<std::string> cwd;
    // Records cwd from the current directory, replacing any earlier record.
    static void recordCwd();
    // The update and draw rate for the option fpsCap: a positive number, truncated and held to
    // what the engine can run; anything else gives the engine's 60.
    static int32_t frameRate(const rt::Value& fpsCap);
    static constexpr int32_t defaultFrameRate = 60;
    static constexpr int32_t maxFrameRate = 1000;
    // The class the game starts in: the title screen.
    static constexpr const char* firstStateName = "TitleState";
    static rt::Value firstState();
};
