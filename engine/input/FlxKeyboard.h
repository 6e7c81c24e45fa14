#pragma once

#include "engine/input/FlxButtonList.h"
#include "engine/input/FlxInput.h"
#include "engine/input/FlxInputManager.h"
#include "engine/input/FlxKey.h"

#include <array>
#include <string>
#include <vector>

union SDL_Event;

// A key that went down, or a piece of typed text (key NONE), as the platform sent it.
struct TypedKey {
    int32_t key = FlxKey::NONE;
    std::string text;
};

// The keyboard by FlxKey code, plus the text typed for input fields.
class FlxKeyboard : public FlxInputManager {
    RT_CLASS(FlxKeyboard)
  public:
    FlxKeyboard();

    bool enabled = true;
    rt::Ref<FlxButtonList> pressed;
    rt::Ref<FlxButtonList> justPressed;
    rt::Ref<FlxButtonList> justReleased;
    rt::Ref<FlxButtonList> released;

    // FlxKey.ANY checks every key.
    bool checkStatus(int32_t key, int32_t status) const;
    bool anyPressed(const std::vector<int32_t>& keys) const { return anyIn(keys, FlxInputState::PRESSED); }
    bool anyJustPressed(const std::vector<int32_t>& keys) const {
        return anyIn(keys, FlxInputState::JUST_PRESSED);
    }
    bool anyJustReleased(const std::vector<int32_t>& keys) const {
        return anyIn(keys, FlxInputState::JUST_RELEASED);
    }
    // The lowest code in that state, or FlxKey.NONE.
    int32_t firstPressed() const { return firstIn(FlxInputState::PRESSED); }
    int32_t firstJustPressed() const { return firstIn(FlxInputState::JUST_PRESSED); }
    int32_t firstJustReleased() const { return firstIn(FlxInputState::JUST_RELEASED); }

    // Seconds from the key's latest down or up event to this frame's input update; 0 for an event
    // that carried no time (those a scripted run sends), so such a key counts at its frame.
    double eventAge(int32_t key) const;

    // Text typed since the last frame, as UTF-8; listeners get each piece as it arrives.
    std::string get_textInput() const;
    // Every key press and piece of text since the last frame, in order: a text field takes each,
    // where the per-frame key state shows several presses of one key as one.
    const std::vector<TypedKey>& typed() const { return typed_; }
    void addTextListener(rt::Value fn);
    void removeTextListener(rt::Value fn);

    // Keys, text; true when the event was the keyboard's.
    bool handleEvent(const SDL_Event& e);
    void update() override;
    void reset() override;
    void destroy() override;

  private:
    bool anyIn(const std::vector<int32_t>& keys, int32_t status) const;
    int32_t firstIn(int32_t status) const;
    static rt::Value lookup(rt::Object& self, std::string_view name, int32_t status);

    std::array<FlxInput, FlxKey::MAX_CODE + 1> keys_;
    std::array<uint32_t, FlxKey::MAX_CODE + 1> eventTicks_{}; // SDL event time, ms; 0 for none
    uint32_t updateTicks_ = 0;
    std::vector<TypedKey> typed_;    // what this frame sees
    std::vector<TypedKey> arriving_; // since the last update
    std::vector<rt::Value> textListeners_;
};
