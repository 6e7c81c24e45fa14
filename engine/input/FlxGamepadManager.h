#pragma once

#include "engine/input/FlxGamepad.h"
#include "engine/input/FlxInputManager.h"

#include <SDL2/SDL_joystick.h>

#include <map>
#include <vector>

union SDL_Event;

// Controllers by engine id (0, 1, ... in connection order, reusing freed ids), hot-plugged.
class FlxGamepadManager : public FlxInputManager {
    RT_CLASS(FlxGamepadManager)
  public:
    static constexpr int32_t ALL = -1;
    static constexpr int32_t FIRST_ACTIVE = -2;

    bool enabled = true;
    // The pad that had the most recent input; null until one has.
    rt::Ref<FlxGamepad> lastActive;

    int32_t get_numActiveGamepads() const;
    FlxGamepad* getByID(int32_t id) const;
    FlxGamepad* getFirstActiveGamepad() const;
    int32_t getFirstActiveGamepadID() const;
    std::vector<rt::Ref<FlxGamepad>> getActiveGamepads() const;
    // On any connected pad (FlxGamepadInputID codes).
    bool anyPressed(int32_t inputID) const { return anyIn(inputID, FlxInputState::PRESSED); }
    bool anyJustPressed(int32_t inputID) const { return anyIn(inputID, FlxInputState::JUST_PRESSED); }
    bool anyJustReleased(int32_t inputID) const { return anyIn(inputID, FlxInputState::JUST_RELEASED); }
    // -1 for every pad, -2 for the first active one, else the pad with that id.
    bool checkStatus(int32_t gamepadID, int32_t inputID, int32_t status) const;

    // Device added and removed, buttons, axes. True when the event was a controller's.
    bool handleEvent(const SDL_Event& e);
    void update() override;
    void reset() override;
    void destroy() override;

  private:
    bool anyIn(int32_t inputID, int32_t status) const;
    void connect(int deviceIndex);
    void disconnect(SDL_JoystickID instance);

    struct Slot {
        rt::Ref<FlxGamepad> pad;
        void* controller = nullptr; // SDL_GameController, when a real device backs the pad
    };
    std::vector<Slot> slots_;                      // by engine id; empty pad: free id
    std::map<SDL_JoystickID, int32_t> byInstance_; // SDL instance id to engine id
};
