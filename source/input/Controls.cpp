/*
 * Holds one player's digital actions and binds keys and pad buttons to them. A single table ties
 * each action to a logical control and a trigger, and binding or unbinding a control walks that
 * table to reach all of its actions. Schemes, pads, copies and single replacements all end as
 * inputs added to or removed from those actions, while keyboardScheme and gamepadsAdded record
 * what was bound. The prompt methods read the bindings back as text, and the reflection block at
 * the end offers the same operations to scripts.
 */
#include "source/input/Controls.h"

#include "engine/core/FlxG.h"
#include "engine/input/FlxActionManager.h"
#include "engine/input/FlxGamepadInputID.h"
#include "engine/input/FlxInputFrontEnd.h"
#include "engine/input/FlxKey.h"
#include "runtime/Log.h"
#include "runtime/ObjectMap.h"
#include "source/input/DefaultGamepad.h"
#include "source/input/SchemeKeys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// One row of the table: the member that holds the action, the action's name, the control it
// belongs to and the input state that fires it. Several rows may share a control and differ in
// trigger.
struct ActionEntry {
    rt::Ref<FlxActionDigital> Controls::*field;
    const char* name;
    Control control;
    int32_t trigger;
};

// Expands the shared action list into table rows. The same list is expanded again in the
// reflection block, so an action added there reaches both.
#define QUOVEL_ACTION_ENTRY(field, action, property, control, trigger)                                       \
    {&Controls::field, action, Control::control, FlxInputState::trigger},
const ActionEntry actionTable[] = {QUOVEL_CONTROLS_ACTIONS(QUOVEL_ACTION_ENTRY)};
#undef QUOVEL_ACTION_ENTRY

// The order of the set's digitalActions, which scripts see.
const char* const digitalOrder[] = {"up",
                                    "left",
                                    "right",
                                    "down",
                                    "up-press",
                                    "left-press",
                                    "right-press",
                                    "down-press",
                                    "up-release",
                                    "left-release",
                                    "right-release",
                                    "down-release",
                                    "accept",
                                    "back",
                                    "pause",
                                    "reset",
                                    "cheat",
                                    "secondary",
                                    "tertiary",
                                    "down-menu",
                                    "down-menu-hold",
                                    "left-menu",
                                    "left-menu-hold",
                                    "right-menu",
                                    "right-menu-hold",
                                    "up-menu",
                                    "up-menu-hold",
                                    "left-tab",
                                    "right-tab"};

// Builds the script-side lookup from a dashed control name to its enum constant. The names stand
// for controls, not actions, so it has no "-press", "-release" or "-hold" forms.
rt::Ref<rt::StringMap> buildControlsFromStringMap() {
    const std::pair<const char*, Control> entries[] = {
        {"up", Control::UP},
        {"down", Control::DOWN},
        {"left", Control::LEFT},
        {"right", Control::RIGHT},
        {"up-menu", Control::UP_MENU},
        {"left-menu", Control::LEFT_MENU},
        {"down-menu", Control::DOWN_MENU},
        {"right-menu", Control::RIGHT_MENU},
        {"accept", Control::ACCEPT},
        {"secondary", Control::SECONDARY},
        {"tertiary", Control::TERTIARY},
        {"back", Control::BACK},
        {"pause", Control::PAUSE},
        {"reset", Control::RESET},
        {"cheat", Control::CHEAT},
        {"left-tab", Control::LEFT_TAB},
        {"right-tab", Control::RIGHT_TAB},
    };
    auto map = rt::make<rt::StringMap>();
    for (auto& [name, control] : entries)
        map->set(name, rt::toValue(control));
    return map;
}

bool contains(const std::vector<int32_t>& codes, int32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Takes matching inputs out from the last to the first, without destroying them: another set may
// share them after copyFrom.
template <class Match> void removeInputs(FlxActionDigital& action, Match match) {
    // Testing before the decrement lets the unsigned index stop after 0. Going backwards, a
    // removal shifts only entries that were already visited, so none is skipped.
    for (size_t i = action.inputs.size(); i-- > 0;) {
        // The Ref keeps the input alive while the action lets go of it.
        rt::Ref<FlxActionInput> input = action.inputs[i];
        if (match(*input)) action.remove(input.get(), false);
    }
}

} // namespace

// Building this map converts Control values during static initialization. That does not depend on
// Control.cpp having been initialized first, because controlEnum builds its enum on the first
// call.
rt::Ref<rt::StringMap> Controls::controlsFromStringMap = buildControlsFromStringMap();

// The order matters: the actions are created first, then added to the set, then indexed by name,
// and only then bound, because binding dereferences the action fields.
Controls::Controls(std::string name, std::optional<KeyboardScheme> scheme) : FlxActionSet(std::move(name)) {
    byName = rt::make<rt::StringMap>();
    for (auto& entry : actionTable)
        this->*entry.field = rt::make<FlxActionDigital>(entry.name);
    for (const char* actionName : digitalOrder) {
        // Every name in digitalOrder must also be in actionTable, as the search result is used
        // directly. The string_view makes this a comparison of text rather than of pointers.
        auto it = std::find_if(std::begin(actionTable), std::end(actionTable),
                               [&](const ActionEntry& e) { return std::string_view(e.name) == actionName; });
        add((this->*it->field).get());
    }
    for (auto* action : digitalActions)
        byName->set(action->name, rt::Value(action));
    // A new set has no keys to remove, hence no reset. Without a scheme the set starts as None.
    setKeyboardScheme(scheme.value_or(KeyboardScheme::None()), false);
}

void Controls::update() {
    FlxActionSet::update();
}

// Returns the action of the first row for the control, so the table's order decides which one
// getInputsFor and the prompts read. Gives null when no row has the control.
FlxActionDigital* Controls::getActionFromControl(Control control) const {
    for (auto& entry : actionTable)
        if (entry.control == control) return (this->*entry.field).get();
    return nullptr;
}

// Visits every row of the control, not just the first, and passes the row's trigger along so that
// each action is bound to its own input state.
void Controls::forEachBound(Control control, const std::function<void(FlxActionDigital&, int32_t)>& f) const {
    for (auto& entry : actionTable)
        if (entry.control == control) f(*(this->*entry.field), entry.trigger);
}

bool Controls::checkByName(const std::string& name) {
    auto* action = byName->get(name).as<FlxActionDigital>();
    // this-> is needed for the set's own name, since the parameter hides it.
    if (!action) throw rt::Error("Controls " + this->name + ": no action named \"" + name + "\"");
    return action->check();
}

// One key goes to every action of the control, each with its own trigger, so the held, pressed and
// released forms of a control stay on the same keys.
void Controls::bindKeys(Control control, const std::vector<int32_t>& keys) {
    forEachBound(control, [&](FlxActionDigital& action, int32_t trigger) { addKeys(action, keys, trigger); });
}

void Controls::bindButtons(Control control, int32_t id, const std::vector<int32_t>& buttons) {
    forEachBound(control, [&](FlxActionDigital& action, int32_t trigger) {
        addButtons(action, buttons, trigger, id);
    });
}

// The trigger plays no part in removal: the keys leave every action of this control, but stay
// bound to any other control that uses them.
void Controls::unbindKeys(Control control, const std::vector<int32_t>& keys) {
    forEachBound(control, [&](FlxActionDigital& action, int32_t) { removeKeys(action, keys); });
}

void Controls::unbindButtons(Control control, int32_t id, const std::vector<int32_t>& buttons) {
    forEachBound(control, [&](FlxActionDigital& action, int32_t) { removeButtons(action, id, buttons); });
}

// Adds to the bindings that exist already; nothing is removed first.
void Controls::addGamepad(int32_t id, const std::vector<ControlCodes>& buttons) {
    gamepadsAdded.push_back(id);
    for (auto& [control, codes] : buttons)
        bindButtons(control, id, codes);
}

void Controls::addDefaultGamepad(int32_t id) {
    addGamepad(id, DefaultGamepad::buttons());
}

void Controls::setKeyboardScheme(const KeyboardScheme& scheme, bool reset) {
    // Must come before the binding below, or the new keys would be removed too. With reset false
    // the old keys stay bound beside the new ones, though keyboardScheme names only the new
    // scheme.
    if (reset) removeKeyboard();
    keyboardScheme = scheme;
    // The saved note keys are fetched on each call, so setting the same scheme again picks up
    // changed keys.
    NoteKeys noteKeys = NoteKeys::ensureSaved();
    for (auto& [control, keys] : SchemeKeys::of(scheme, noteKeys))
        bindKeys(control, keys);
}

// Selects by device, so pad bindings survive. keyboardScheme is left as it was; setKeyboardScheme
// is what updates it.
void Controls::removeKeyboard() {
    for (auto* action : digitalActions)
        removeInputs(*action,
                     [](const FlxActionInput& input) { return input.device == FlxInputDevice::KEYBOARD; });
}

void Controls::removeGamepad(int32_t id) {
    for (auto* action : digitalActions)
        removeInputs(*action, [id](const FlxActionInput& input) { return isGamepad(input, id); });
    gamepadsAdded.remove(id);
}

void Controls::removeDevice(const Device& device) {
    // Going through setKeyboardScheme also records the scheme as None, which removeKeyboard alone
    // would not do.
    if (device.kind == Device::Kind::Keys)
        setKeyboardScheme(KeyboardScheme::None());
    else
        removeGamepad(device.id);
}

// Actions are paired by name, and a name missing from either set is skipped. The input objects
// themselves are shared between both sets, not cloned, which is why removal elsewhere must not
// destroy them. Without a device everything is copied.
void Controls::copyFrom(Controls& other, std::optional<Device> device) {
    for (auto& actionName : other.byName->keys()) {
        auto* from = other.byName->get(actionName).as<FlxActionDigital>();
        auto* to = byName->get(actionName).as<FlxActionDigital>();
        if (!from || !to) continue;
        for (auto& input : from->inputs.toVector())
            if (!device || isDevice(*input, *device)) to->add(input.get());
    }
    // The inputs are in place by now; what follows only updates the records of pads and scheme to
    // match. A full copy skips pad ids that this set already lists.
    if (!device) {
        for (int32_t id : other.gamepadsAdded)
            if (!gamepadsAdded.contains(id)) gamepadsAdded.push_back(id);
        mergeKeyboardScheme(other.keyboardScheme);
    } else if (device->kind == Device::Kind::Keys) {
        mergeKeyboardScheme(other.keyboardScheme);
    } else {
        gamepadsAdded.push_back(device->id);
    }
}

void Controls::copyTo(Controls& other, std::optional<Device> device) {
    other.copyFrom(*this, device);
}

// None changes nothing when merged in, and a set that is None takes the other scheme. Any other
// pair becomes Custom, even two equal schemes, since the keys now come from two sources.
void Controls::mergeKeyboardScheme(const KeyboardScheme& scheme) {
    if (scheme.kind == KeyboardScheme::Kind::None) return;
    keyboardScheme = keyboardScheme.kind == KeyboardScheme::Kind::None ? scheme : KeyboardScheme::Custom();
}

void Controls::replaceBinding(Control control, const Device& device, std::optional<int32_t> toAdd,
                              std::optional<int32_t> toRemove) {
    // Replacing a code with itself changes nothing, and two absent values compare equal as well.
    // Past this point at least one is present: only toAdd makes a plain bind, only toRemove a
    // plain unbind.
    if (toAdd == toRemove) return;
    if (device.kind == Device::Kind::Keys) {
        if (toRemove) unbindKeys(control, {*toRemove});
        if (toAdd) bindKeys(control, {*toAdd});
    } else {
        if (toRemove) unbindButtons(control, device.id, {*toRemove});
        if (toAdd) bindButtons(control, device.id, {*toAdd});
    }
}

// Reads only the control's first action. The control's other actions get the same codes from
// bindKeys and bindButtons, so listing them too would repeat each code.
std::vector<int32_t> Controls::getInputsFor(Control control, const Device& device) const {
    std::vector<int32_t> out;
    for (auto* input : getActionFromControl(control)->inputs) {
        // A pad id alone decides: keyboard inputs carry -2 and so match no real pad.
        bool matches = device.kind == Device::Kind::Keys ? input->device == FlxInputDevice::KEYBOARD
                                                         : input->deviceID == device.id;
        if (matches) out.push_back(input->inputID);
    }
    return out;
}

// Names the first input bound to the action, so binding order decides what a prompt shows: a key
// in square brackets, a pad button in round ones. With nothing bound it logs and returns the
// placeholder text instead of failing.
std::string Controls::getDialogueName(FlxActionDigital& action) {
    if (action.inputs.empty()) {
        RT_LOG("Controls " + name + ": no input bound to \"" + action.name + "\" to name in a prompt");
        return unknownPrompt;
    }
    const FlxActionInput& input = *action.inputs.front();
    switch (input.device) {
    case FlxInputDevice::KEYBOARD:
        return "[" + FlxKey::toString(input.inputID).toString() + "]";
    case FlxInputDevice::GAMEPAD:
        return "(" + FlxGamepadInputID::toString(input.inputID).toString() + ")";
    default:
        // Only keys and pad buttons have a prompt form; an input from another device is an error.
        throw rt::Error("unhandled device: " + flxInputDeviceName(input.device));
    }
}

std::string Controls::getDialogueNameFromToken(const std::string& token) {
    std::string upper = token;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    // The index doubles as the Control value: "accept" becomes "ACCEPT", index 5, Control::ACCEPT.
    // Tokens use the enum's spelling, so "left_menu" is found, while "left-menu", the form used in
    // controlsFromStringMap, is not.
    int64_t index = controlEnum().indexOf(upper);
    if (index < 0) {
        RT_LOG("Controls " + name + ": the prompt token \"" + token + "\" names no control " + upper);
        return unknownPrompt;
    }
    return getDialogueName(*getActionFromControl(Control(index)));
}

// Puts a new action manager among the engine's inputs. It is static and touches no Controls
// instance.
void Controls::init() {
    auto manager = rt::make<FlxActionManager>();
    FlxG::inputs->add(manager.get());
}

void Controls::addKeys(FlxActionDigital& action, const std::vector<int32_t>& keys, int32_t trigger) {
    for (int32_t key : keys)
        action.addKey(key, trigger);
}

void Controls::addButtons(FlxActionDigital& action, const std::vector<int32_t>& buttons, int32_t trigger,
                          int32_t id) {
    for (int32_t button : buttons)
        action.addGamepad(button, trigger, id);
}

void Controls::removeKeys(FlxActionDigital& action, const std::vector<int32_t>& keys) {
    removeInputs(action, [&](const FlxActionInput& input) {
        // The device is tested as well as the code, because a pad button may have the same number
        // as a key.
        return input.device == FlxInputDevice::KEYBOARD && contains(keys, input.inputID);
    });
}

void Controls::removeButtons(FlxActionDigital& action, int32_t id, const std::vector<int32_t>& buttons) {
    removeInputs(action, [&](const FlxActionInput& input) {
        // Limited to the given pad, so the same button on another pad stays bound unless id is
        // ALL.
        return isGamepad(input, id) && contains(buttons, input.inputID);
    });
}

bool Controls::isDevice(const FlxActionInput& input, const Device& device) {
    if (device.kind == Device::Kind::Keys) return input.device == FlxInputDevice::KEYBOARD;
    return isGamepad(input, device.id);
}

bool Controls::isGamepad(const FlxActionInput& input, int32_t id) {
    // ALL works as a wildcard only in the id asked for. An input that was itself bound for ALL is
    // matched by ALL, but not by the id of a single pad.
    return input.device == FlxInputDevice::GAMEPAD && (id == FlxActionInput::ALL || id == input.deviceID);
}

namespace {

// Scripts can pass null where the C++ methods take a reference; this turns it into a readable
// error before anything is dereferenced.
template <class T> T& need(T* object, const char* what) {
    if (!object) throw rt::Error(std::string("Controls: expected ") + what + ", got null");
    return *object;
}

// Turns a script's map into the list that addGamepad takes, one entry per key. Each key must
// convert to a Control and each value to a list of whole numbers, and the entries follow the order
// of the map's keys.
std::vector<ControlCodes> buttonMap(const rt::Value& map) {
    auto* m = map.asObjectMap();
    if (!m)
        throw rt::Error("Controls.addGamepad: expected a map from Control to buttons, got " + map.toString());
    std::vector<ControlCodes> out;
    for (auto& key : m->keys())
        out.push_back({rt::fromValue<Control>(key), rt::fromValue<std::vector<int32_t>>(m->get(key))});
    return out;
}

// Serves both addGamepad and addGamepadLiteral, which therefore behave alike for scripts.
void addGamepadByMap(Controls& c, int32_t id, rt::Value map) {
    c.addGamepad(id, buttonMap(map));
}

} // namespace

// Describes the class to scripts. Methods whose C++ signature suits a script call are bound
// directly. The others go through small lambdas that check for null, unwrap a callback or fill a
// script's array.
RT_REFLECT(Controls, "Controls", "Controls") {
    b.parent<FlxActionSet>().ctor<std::string, std::optional<KeyboardScheme>>({rt::Value()});
// The fields are registered under their C++ member names, not under the dashed action names that
// byName uses.
#define QUOVEL_ACTION_REFLECT(member, action, property, control, trigger) b.field(#member, &Controls::member);
    QUOVEL_CONTROLS_ACTIONS(QUOVEL_ACTION_REFLECT)
#undef QUOVEL_ACTION_REFLECT
    b.field("byName", &Controls::byName)
        .field("gamepadsAdded", &Controls::gamepadsAdded)
        .field("keyboardScheme", &Controls::keyboardScheme);
    // Scripts list the properties in this order, which is not the fields' order.
#define QUOVEL_PROPERTY(p) b.property(#p, &Controls::p);
    QUOVEL_PROPERTY(UP_MENU)
    QUOVEL_PROPERTY(DOWN_MENU)
    QUOVEL_PROPERTY(LEFT_MENU)
    QUOVEL_PROPERTY(RIGHT_MENU)
    QUOVEL_PROPERTY(UP_MENU_H)
    QUOVEL_PROPERTY(DOWN_MENU_H)
    QUOVEL_PROPERTY(LEFT_MENU_H)
    QUOVEL_PROPERTY(RIGHT_MENU_H)
    QUOVEL_PROPERTY(UP)
    QUOVEL_PROPERTY(LEFT)
    QUOVEL_PROPERTY(RIGHT)
    QUOVEL_PROPERTY(DOWN)
    QUOVEL_PROPERTY(UP_P)
    QUOVEL_PROPERTY(LEFT_P)
    QUOVEL_PROPERTY(RIGHT_P)
    QUOVEL_PROPERTY(DOWN_P)
    QUOVEL_PROPERTY(UP_R)
    QUOVEL_PROPERTY(LEFT_R)
    QUOVEL_PROPERTY(RIGHT_R)
    QUOVEL_PROPERTY(DOWN_R)
    QUOVEL_PROPERTY(ACCEPT)
    QUOVEL_PROPERTY(BACK)
    QUOVEL_PROPERTY(PAUSE)
    QUOVEL_PROPERTY(SECONDARY)
    QUOVEL_PROPERTY(TERTIARY)
    QUOVEL_PROPERTY(LEFT_TAB)
    QUOVEL_PROPERTY(RIGHT_TAB)
    QUOVEL_PROPERTY(RESET)
    QUOVEL_PROPERTY(CHEAT)
#undef QUOVEL_PROPERTY
    b.method("update", &Controls::update)
        .method("getActionFromControl", &Controls::getActionFromControl)
        .method(
            "forEachBound",
            +[](Controls& c, Control control, rt::Value callback) {
                // The callback runs once for each action of the control and gets the action and
                // its trigger. Capturing by reference is enough because forEachBound finishes
                // before the lambda returns.
                c.forEachBound(control, [&](FlxActionDigital& action, int32_t trigger) {
                    rt::callValue(callback, {rt::Value(&action), rt::Value(trigger)});
                });
            })
        .method("bindKeys", &Controls::bindKeys)
        .method("bindButtons", &Controls::bindButtons)
        .method("unbindKeys", &Controls::unbindKeys)
        .method("unbindButtons", &Controls::unbindButtons)
        .method("addGamepad", &addGamepadByMap)
        .method("addGamepadLiteral", &addGamepadByMap)
        .method("addDefaultGamepad", &Controls::addDefaultGamepad)
        .method("setKeyboardScheme", &Controls::setKeyboardScheme, {true})
        .method("removeKeyboard", &Controls::removeKeyboard)
        .method("removeGamepad", &Controls::removeGamepad, {-1})
        .method("removeDevice", &Controls::removeDevice)
        .method("copyFrom",
                +[](Controls& c, Controls* other, std::optional<Device> device) {
                    c.copyFrom(need(other, "a Controls"), device);
                },
                {rt::Value()})
        .method("copyTo",
                +[](Controls& c, Controls* other, std::optional<Device> device) {
                    c.copyTo(need(other, "a Controls"), device);
                },
                {rt::Value()})
        .method("mergeKeyboardScheme", &Controls::mergeKeyboardScheme)
        .method("replaceBinding", &Controls::replaceBinding, {rt::Value(), rt::Value()})
        .method("getInputsFor",
                +[](Controls& c, Control control, Device device, rt::Value list) {
                    // A script may pass an array to collect into; the codes are then appended
                    // after what it holds and that same array is returned. Anything that is not an
                    // array gives a new one.
                    rt::Ref<rt::Array> out =
                        list.asArray() ? rt::Ref<rt::Array>(list.asArray()) : rt::make<rt::Array>();
                    for (int32_t code : c.getInputsFor(control, device))
                        out->push(rt::Value(code));
                    return rt::Value(out);
                },
                {rt::Value()})
        .method("checkByName", &Controls::checkByName)
        .method(
            "getDialogueName",
            +[](Controls& c, FlxActionDigital* action) {
                return c.getDialogueName(need(action, "an action"));
            })
        .method("getDialogueNameFromToken", &Controls::getDialogueNameFromToken);
    // The static members need no Controls instance; those that take an action or an input refuse
    // null through need.
    b.staticField("controlsFromStringMap", &Controls::controlsFromStringMap)
        .staticMethod("init", &Controls::init)
        .staticMethod(
            "addKeys", +[](FlxActionDigital* a, std::vector<int32_t> keys,
                           int32_t trigger) { Controls::addKeys(need(a, "an action"), keys, trigger); })
        .staticMethod(
            "addButtons",
            +[](FlxActionDigital* a, std::vector<int32_t> buttons, int32_t trigger, int32_t id) {
                Controls::addButtons(need(a, "an action"), buttons, trigger, id);
            })
        .staticMethod(
            "removeKeys",
            +[](FlxActionDigital* a, std::vector<int32_t> keys) {
                Controls::removeKeys(need(a, "an action"), keys);
            })
        .staticMethod(
            "removeButtons",
            +[](FlxActionDigital* a, int32_t id, std::vector<int32_t> buttons) {
                Controls::removeButtons(need(a, "an action"), id, buttons);
            })
        .staticMethod(
            "isDevice", +[](FlxActionInput* input,
                            Device device) { return Controls::isDevice(need(input, "an input"), device); })
        .staticMethod(
            "isGamepad", +[](FlxActionInput* input, int32_t id) {
                return Controls::isGamepad(need(input, "an input"), id);
            });
}
