/*
 * Keeps one slot per engine id and a map from SDL instance id to slot, which device events fill
 * and empty together. Button and axis events go through the map to the pad they belong to, while
 * queries walk the slots and skip the empty ones. update() then moves each connected pad on by a
 * frame.
 */
#include "engine/input/FlxGamepadManager.h"

#include "runtime/Log.h"

#include <SDL2/SDL.h>

int32_t FlxGamepadManager::get_numActiveGamepads() const {
    int32_t n = 0;
    for (auto& s : slots_)
        n += s.pad ? 1 : 0;
    return n;
}

// Null for a negative id, an id past the last slot, and an id whose pad has gone.
FlxGamepad* FlxGamepadManager::getByID(int32_t id) const {
    return id >= 0 && size_t(id) < slots_.size() ? slots_[size_t(id)].pad.get() : nullptr;
}

FlxGamepad* FlxGamepadManager::getFirstActiveGamepad() const {
    for (auto& s : slots_)
        if (s.pad) return s.pad.get();
    return nullptr;
}

// -1 when no pad is connected. That is also the value of ALL, so test the result before handing it
// to checkStatus().
int32_t FlxGamepadManager::getFirstActiveGamepadID() const {
    FlxGamepad* p = getFirstActiveGamepad();
    return p ? p->id : -1;
}

std::vector<rt::Ref<FlxGamepad>> FlxGamepadManager::getActiveGamepads() const {
    std::vector<rt::Ref<FlxGamepad>> out;
    for (auto& s : slots_)
        if (s.pad) out.push_back(s.pad);
    return out;
}

// False when no pad is connected, whatever the status.
bool FlxGamepadManager::anyIn(int32_t inputID, int32_t status) const {
    for (auto& s : slots_)
        if (s.pad && s.pad->checkStatus(inputID, status)) return true;
    return false;
}

// A disabled manager or an absent pad acts as a pad with nothing held: true for RELEASED, false
// for the other states.
bool FlxGamepadManager::checkStatus(int32_t gamepadID, int32_t inputID, int32_t status) const {
    if (!enabled) return status == FlxInputState::RELEASED;
    if (gamepadID == ALL) {
        // Released on every pad, or pressed on any.
        if (status == FlxInputState::RELEASED) return !anyIn(inputID, FlxInputState::PRESSED);
        return anyIn(inputID, status);
    }
    FlxGamepad* pad = gamepadID == FIRST_ACTIVE ? getFirstActiveGamepad() : getByID(gamepadID);
    if (!pad) return status == FlxInputState::RELEASED;
    return pad->checkStatus(inputID, status);
}

void FlxGamepadManager::connect(int deviceIndex) {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = deviceIndex; // a synthesised device carries its own id
    std::string name = "gamepad";
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_IsGameController(deviceIndex)) {
        controller = SDL_GameControllerOpen(deviceIndex);
        if (!controller) {
            RT_LOG(std::string("Could not open game controller: ") + SDL_GetError());
            return;
        }
        // Button, axis and removal events name the device by instance id, not by the index it was
        // opened with, so the map is keyed by this one.
        instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (const char* n = SDL_GameControllerName(controller)) name = n;
    }
    // SDL counts opens of the same controller, so the close below undoes only the open just made
    // and the slot's handle stays valid.
    if (byInstance_.count(instance)) {
        if (controller) SDL_GameControllerClose(controller); // already known (reported twice at start)
        return;
    }
    // Takes the lowest free id: with pads 0, 1 and 2, losing 1 means the next pad becomes 1; with
    // no gap the list grows.
    size_t id = 0;
    while (id < slots_.size() && slots_[id].pad)
        ++id;
    if (id == slots_.size()) slots_.emplace_back();
    auto pad = rt::make<FlxGamepad>(int32_t(id));
    pad->name = name;
    slots_[id] = Slot{pad, controller};
    byInstance_[instance] = int32_t(id);
}

void FlxGamepadManager::disconnect(SDL_JoystickID instance) {
    auto it = byInstance_.find(instance);
    if (it == byInstance_.end()) return;
    Slot& slot = slots_[size_t(it->second)];
    if (slot.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(slot.controller));
    // Others may still hold a reference to this pad, so it is marked and reset before the slot
    // lets go of it.
    slot.pad->connected = false;
    slot.pad->reset();
    if (lastActive == slot.pad) lastActive = nullptr;
    // Emptied, not erased: erasing would shift the later slots and change their ids.
    slot = Slot{};
    byInstance_.erase(it);
}

bool FlxGamepadManager::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    // For an added device "which" is a device index, for a removed one an instance id.
    case SDL_CONTROLLERDEVICEADDED:
        connect(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        disconnect(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: {
        SDL_JoystickID which = e.type == SDL_CONTROLLERAXISMOTION ? e.caxis.which : e.cbutton.which;
        auto it = byInstance_.find(which);
        if (it == byInstance_.end()) return true;
        FlxGamepad* pad = slots_[size_t(it->second)].pad.get();
        // Stick and trigger motion never changes lastActive; only a button event for which the pad
        // returns true does.
        if (pad->handleEvent(e) && e.type != SDL_CONTROLLERAXISMOTION) lastActive = pad;
        return true;
    }
    default:
        return false;
    }
}

void FlxGamepadManager::update() {
    for (auto& s : slots_)
        if (s.pad) s.pad->update();
}

void FlxGamepadManager::reset() {
    for (auto& s : slots_)
        if (s.pad) s.pad->reset();
}

void FlxGamepadManager::destroy() {
    // Walks a copy, because disconnect() erases from byInstance_ and would invalidate the iterator
    // of the loop.
    for (auto& [instance, id] : std::map<SDL_JoystickID, int32_t>(byInstance_))
        disconnect(instance);
    FlxInputManager::destroy();
}

RT_REFLECT(FlxGamepadManager, "FlxGamepadManager", "flixel.input.gamepad.FlxGamepadManager") {
    b.parent<FlxInputManager>()
        .field("enabled", &FlxGamepadManager::enabled)
        .field("lastActive", &FlxGamepadManager::lastActive)
        .property("numActiveGamepads", &FlxGamepadManager::get_numActiveGamepads)
        .method("getByID", &FlxGamepadManager::getByID)
        .method("getFirstActiveGamepad", &FlxGamepadManager::getFirstActiveGamepad)
        .method("getFirstActiveGamepadID", &FlxGamepadManager::getFirstActiveGamepadID)
        .method("getActiveGamepads", &FlxGamepadManager::getActiveGamepads)
        .method("anyPressed", &FlxGamepadManager::anyPressed)
        .method("anyJustPressed", &FlxGamepadManager::anyJustPressed)
        .method("anyJustReleased", &FlxGamepadManager::anyJustReleased)
        .method("checkStatus", &FlxGamepadManager::checkStatus);
}
