#pragma once

#include "engine/input/FlxButtonList.h"
#include "engine/input/FlxGamepadInputID.h"
#include "engine/input/FlxInput.h"

#include <array>

union SDL_Event;

// One connected controller, fed by SDL game-controller events.
class FlxGamepad : public rt::Object {
    RT_CLASS(FlxGamepad)
  public:
    explicit FlxGamepad(int32_t id);

    const int32_t id;
    std::string name;
    bool connected = true;
    // Stick values inside this radius read as 0.
    double deadZone = 0.15;
    rt::Ref<FlxButtonList> pressed;
    rt::Ref<FlxButtonList> justPressed;
    rt::Ref<FlxButtonList> justReleased;
    rt::Ref<FlxButtonList> released;

    bool checkStatus(int32_t inputID, int32_t status) const;
    bool anyPressed(const std::vector<int32_t>& ids) const;
    bool anyJustPressed(const std::vector<int32_t>& ids) const;
    bool anyInput() const { return firstIn(FlxInputState::PRESSED) != FlxGamepadInputID::NONE; }
    int32_t firstPressedID() const { return firstIn(FlxInputState::PRESSED); }
    int32_t firstJustPressedID() const { return firstIn(FlxInputState::JUST_PRESSED); }
    int32_t firstJustReleasedID() const { return firstIn(FlxInputState::JUST_RELEASED); }
    // Stick axes from -1 to 1 after the dead zone; triggers from 0 to 1.
    double getXAxis(int32_t stick) const;
    double getYAxis(int32_t stick) const;

    // The button an SDL controller button reads as; NONE for buttons the engine does not know.
    static int32_t inputIDOf(uint8_t sdlButton);
    // Button and axis events of this pad; true when its state changed.
    bool handleEvent(const SDL_Event& e);
    void update();
    void reset();

  private:
    int32_t firstIn(int32_t status) const;
    void setAxis(int axis, double value);
    static rt::Value lookup(rt::Object& self, std::string_view name, int32_t status);

    std::array<FlxInput, FlxGamepadInputID::COUNT> buttons_;
    std::array<double, 6> axes_{};
};
