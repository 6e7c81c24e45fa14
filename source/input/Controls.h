#pragma once

#include "engine/input/FlxActionSet.h"
#include "runtime/StringMap.h"
#include "source/input/ControlCodes.h"
#include "source/input/Device.h"
#include "source/input/KeyboardScheme.h"
#include "source/input/OptionalArg.h"

#include <functional>
#include <optional>

// Every action of a player's set: field, action name, property, the Control it stands for, and the
// trigger state (FlxInputState) its inputs fire on. The order is the fields' declaration order; per
// Control it is also the order in which binding visits the actions.
#define QUOVEL_CONTROLS_ACTIONS(X)                                                                           \
    X(_up, "up", UP, UP, PRESSED)                                                                            \
    X(_left, "left", LEFT, LEFT, PRESSED)                                                                    \
    X(_right, "right", RIGHT, RIGHT, PRESSED)                                                                \
    X(_down, "down", DOWN, DOWN, PRESSED)                                                                    \
    X(_upP, "up-press", UP_P, UP, JUST_PRESSED)                                                              \
    X(_leftP, "left-press", LEFT_P, LEFT, JUST_PRESSED)                                                      \
    X(_rightP, "right-press", RIGHT_P, RIGHT, JUST_PRESSED)                                                  \
    X(_downP, "down-press", DOWN_P, DOWN, JUST_PRESSED)                                                      \
    X(_upR, "up-release", UP_R, UP, JUST_RELEASED)                                                           \
    X(_leftR, "left-release", LEFT_R, LEFT, JUST_RELEASED)                                                   \
    X(_rightR, "right-release", RIGHT_R, RIGHT, JUST_RELEASED)                                               \
    X(_downR, "down-release", DOWN_R, DOWN, JUST_RELEASED)                                                   \
    X(_menuLeft, "left-menu", LEFT_MENU, LEFT_MENU, JUST_PRESSED)                                            \
    X(_menuRight, "right-menu", RIGHT_MENU, RIGHT_MENU, JUST_PRESSED)                                        \
    X(_menuUp, "up-menu", UP_MENU, UP_MENU, JUST_PRESSED)                                                    \
    X(_menuDown, "down-menu", DOWN_MENU, DOWN_MENU, JUST_PRESSED)                                            \
    X(_menuLeftHold, "left-menu-hold", LEFT_MENU_H, LEFT_MENU, PRESSED)                                      \
    X(_menuRightHold, "right-menu-hold", RIGHT_MENU_H, RIGHT_MENU, PRESSED)                                  \
    X(_menuUpHold, "up-menu-hold", UP_MENU_H, UP_MENU, PRESSED)                                              \
    X(_menuDownHold, "down-menu-hold", DOWN_MENU_H, DOWN_MENU, PRESSED)                                      \
    X(_accept, "accept", ACCEPT, ACCEPT, JUST_PRESSED)                                                       \
    X(_back, "back", BACK, BACK, JUST_PRESSED)                                                               \
    X(_pause, "pause", PAUSE, PAUSE, JUST_PRESSED)                                                           \
    X(_reset, "reset", RESET, RESET, JUST_PRESSED)                                                           \
    X(_cheat, "cheat", CHEAT, CHEAT, JUST_PRESSED)                                                           \
    X(_secondary, "secondary", SECONDARY, SECONDARY, JUST_PRESSED)                                           \
    X(_tertiary, "tertiary", TERTIARY, TERTIARY, JUST_PRESSED)                                               \
    X(_leftTab, "left-tab", LEFT_TAB, LEFT_TAB, JUST_PRESSED)                                                \
    X(_rightTab, "right-tab", RIGHT_TAB, RIGHT_TAB, JUST_PRESSED)

// One player's named input actions over keyboard and gamepads. Binding a key or button to a Control
// adds it to every action of that Control, each with the action's own trigger state.
class Controls : public FlxActionSet {
    RT_CLASS(Controls)
  public:
    // An absent scheme is None.
    explicit Controls(std::string name, std::optional<KeyboardScheme> scheme = std::nullopt);

#define QUOVEL_ACTION_FIELD(field, action, property, control, trigger) rt::Ref<FlxActionDigital> field;
    QUOVEL_CONTROLS_ACTIONS(QUOVEL_ACTION_FIELD)
#undef QUOVEL_ACTION_FIELD
    rt::Ref<rt::StringMap> byName;
    rt::ListOf<int32_t> gamepadsAdded;
    KeyboardScheme keyboardScheme = KeyboardScheme::None();

    // True while an input of the action is in its trigger state this frame.
#define QUOVEL_ACTION_GETTER(field, action, property, control, trigger)                                      \
    bool property() {                                                                                        \
        return field->check();                                                                               \
    }
    QUOVEL_CONTROLS_ACTIONS(QUOVEL_ACTION_GETTER)
#undef QUOVEL_ACTION_GETTER

    // The action names of the seventeen controls' main actions.
    static rt::Ref<rt::StringMap> controlsFromStringMap;

    void update() override;

    // The first action of the Control's binding order.
    FlxActionDigital* getActionFromControl(Control control) const;
    void forEachBound(Control control,
                      const std::function<void(FlxActionDigital&, int32_t trigger)>& f) const;
    bool checkByName(const std::string& name);

    void bindKeys(Control control, const std::vector<int32_t>& keys);
    void bindButtons(Control control, int32_t id, const std::vector<int32_t>& buttons);
    void unbindKeys(Control control, const std::vector<int32_t>& keys);
    void unbindButtons(Control control, int32_t id, const std::vector<int32_t>& buttons);

    void addGamepad(int32_t id, const std::vector<ControlCodes>& buttons);
    void addDefaultGamepad(int32_t id);
    void setKeyboardScheme(const KeyboardScheme& scheme, bool reset = true);
    void removeKeyboard();
    void removeGamepad(int32_t id = -1);
    void removeDevice(const Device& device);

    // Shares the other set's inputs (the objects themselves) and merges its device bookkeeping.
    void copyFrom(Controls& other, std::optional<Device> device = std::nullopt);
    void copyTo(Controls& other, std::optional<Device> device = std::nullopt);
    void mergeKeyboardScheme(const KeyboardScheme& scheme);
    void replaceBinding(Control control, const Device& device, std::optional<int32_t> toAdd = std::nullopt,
                        std::optional<int32_t> toRemove = std::nullopt);
    // Codes of the inputs of the Control's main action on that device, in list order.
    std::vector<int32_t> getInputsFor(Control control, const Device& device) const;

    // Prompt text of the action's first input: [D] for a key, (A) for a button.
    std::string getDialogueName(FlxActionDigital& action);
    // The prompt of the main action of the Control named by the token in capitals ("accept", "left_menu").
    std::string getDialogueNameFromToken(const std::string& token);

    static void init();
    static void addKeys(FlxActionDigital& action, const std::vector<int32_t>& keys, int32_t trigger);
    static void addButtons(FlxActionDigital& action, const std::vector<int32_t>& buttons, int32_t trigger,
                           int32_t id);
    static void removeKeys(FlxActionDigital& action, const std::vector<int32_t>& keys);
    static void removeButtons(FlxActionDigital& action, int32_t id, const std::vector<int32_t>& buttons);
    static bool isDevice(const FlxActionInput& input, const Device& device);
    static bool isGamepad(const FlxActionInput& input, int32_t id);

    // Shown in place of a prompt that cannot be named.
    static constexpr const char* unknownPrompt = "[?]";
};
