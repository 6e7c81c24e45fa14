/*
 * Collects SDL key and text events as they arrive and presents them frame by frame. handleEvent()
 * records presses, times and text, and update() turns them into what the frame reads, so it has to
 * run before that frame's queries. The four button lists are given lookup(), which ends in
 * checkStatus(), so names and codes follow the same rules.
 */
#include "engine/input/FlxKeyboard.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_timer.h>

#include <algorithm>

FlxKeyboard::FlxKeyboard()
    : pressed(rt::make<FlxButtonList>(this, FlxInputState::PRESSED, &FlxKeyboard::lookup)),
      justPressed(rt::make<FlxButtonList>(this, FlxInputState::JUST_PRESSED, &FlxKeyboard::lookup)),
      justReleased(rt::make<FlxButtonList>(this, FlxInputState::JUST_RELEASED, &FlxKeyboard::lookup)),
      released(rt::make<FlxButtonList>(this, FlxInputState::RELEASED, &FlxKeyboard::lookup)) {}

// An unknown name gives null, not false, which keeps it distinct from a key that merely isn't in
// the asked state.
rt::Value FlxKeyboard::lookup(rt::Object& self, std::string_view name, int32_t status) {
    int32_t code = FlxKey::fromString(std::string(name));
    if (code == FlxKey::NONE) return rt::Value();
    return static_cast<FlxKeyboard&>(self).checkStatus(code, status);
}

// While disabled, and for codes outside 0 to MAX_CODE, keys count as released: true for RELEASED,
// false for the rest.
bool FlxKeyboard::checkStatus(int32_t key, int32_t status) const {
    if (!enabled) return status == FlxInputState::RELEASED;
    if (key == FlxKey::ANY) {
        // ANY released means no key is down.
        if (status == FlxInputState::RELEASED) return firstIn(FlxInputState::PRESSED) == FlxKey::NONE;
        return firstIn(status) != FlxKey::NONE;
    }
    if (key < 0 || key > FlxKey::MAX_CODE) return status == FlxInputState::RELEASED;
    return keys_[size_t(key)].check(status);
}

// False for an empty list. ANY may be one of the keys, as each goes through checkStatus().
bool FlxKeyboard::anyIn(const std::vector<int32_t>& keys, int32_t status) const {
    return std::any_of(keys.begin(), keys.end(), [&](int32_t k) { return checkStatus(k, status); });
}

// The index is the key code, so the scan runs upwards: with SPACE (32) and A (65) held it returns
// 32.
int32_t FlxKeyboard::firstIn(int32_t status) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].check(status)) return int32_t(i);
    return FlxKey::NONE;
}

// A listener equal to one already present is ignored, so it gets each piece of text once.
void FlxKeyboard::addTextListener(rt::Value fn) {
    if (std::none_of(textListeners_.begin(), textListeners_.end(), [&](auto& l) { return l.equals(fn); }))
        textListeners_.push_back(std::move(fn));
}

void FlxKeyboard::removeTextListener(rt::Value fn) {
    textListeners_.erase(
        std::remove_if(textListeners_.begin(), textListeners_.end(), [&](auto& l) { return l.equals(fn); }),
        textListeners_.end());
}

bool FlxKeyboard::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) return true; // held keys stay pressed; repeats matter only to text
        int32_t code = FlxKey::fromScancode(e.key.keysym.scancode);
        // Keys without a code are still reported as handled, but must not reach the arrays below.
        if (code < 0) return true;
        // Stamped for down and up alike, so the age counts from whichever came last.
        eventTicks_[size_t(code)] = e.key.timestamp;
        if (e.type == SDL_KEYDOWN) {
            keys_[size_t(code)].press();
            arriving_.push_back({code, {}});
        } else {
            keys_[size_t(code)].release();
        }
        return true;
    }
    case SDL_TEXTINPUT: {
        arriving_.push_back({FlxKey::NONE, e.text.text});
        // Goes into the same queue as the key presses, which keeps text and keys in the order they
        // came.
        auto listeners = textListeners_;
        // Loops over a copy, because a listener may add or remove listeners while it runs.
        for (auto& l : listeners)
            rt::callValue(l, {rt::Value(std::string(e.text.text))});
        return true;
    }
    default:
        return false;
    }
}

// An event at 5000 ms with the update at 5012 ms gives 0.012.
double FlxKeyboard::eventAge(int32_t key) const {
    if (key < 0 || key > FlxKey::MAX_CODE) return 0;
    uint32_t at = eventTicks_[size_t(key)];
    // An event stamped after the update gives 0; the unsigned subtraction would otherwise wrap to
    // a huge age.
    if (at == 0 || updateTicks_ < at) return 0;
    return (updateTicks_ - at) / 1000.0;
}

void FlxKeyboard::update() {
    updateTicks_ = SDL_GetTicks();
    for (auto& k : keys_)
        k.update();
    // The swap hands the new entries to this frame, and the clear then drops the previous frame's,
    // which the swap moved into arriving_.
    typed_.swap(arriving_);
    arriving_.clear();
}

// Key presses sit in the same list with empty text, so they add nothing here.
std::string FlxKeyboard::get_textInput() const {
    std::string text;
    for (const auto& t : typed_)
        text += t.text;
    return text;
}

// Also on a state switch: the input fields that listened belong to the state that ends.
void FlxKeyboard::reset() {
    for (auto& k : keys_)
        k.reset();
    // With the times cleared, eventAge() gives 0 until a key's next event.
    eventTicks_.fill(0);
    typed_.clear();
    arriving_.clear();
    textListeners_.clear();
}

void FlxKeyboard::destroy() {
    textListeners_.clear();
    FlxInputManager::destroy();
}

RT_REFLECT(FlxKeyboard, "FlxKeyboard", "flixel.input.keyboard.FlxKeyboard") {
    b.parent<FlxInputManager>()
        .field("enabled", &FlxKeyboard::enabled)
        .field("pressed", &FlxKeyboard::pressed)
        .field("justPressed", &FlxKeyboard::justPressed)
        .field("justReleased", &FlxKeyboard::justReleased)
        .field("released", &FlxKeyboard::released)
        .property("textInput", &FlxKeyboard::get_textInput)
        .method("checkStatus", &FlxKeyboard::checkStatus)
        .method("anyPressed", &FlxKeyboard::anyPressed)
        .method("anyJustPressed", &FlxKeyboard::anyJustPressed)
        .method("anyJustReleased", &FlxKeyboard::anyJustReleased)
        .method("firstPressed", &FlxKeyboard::firstPressed)
        .method("firstJustPressed", &FlxKeyboard::firstJustPressed)
        .method("firstJustReleased", &FlxKeyboard::firstJustReleased)
        .method("addTextListener", &FlxKeyboard::addTextListener)
        .method("removeTextListener", &FlxKeyboard::removeTextListener);
}
