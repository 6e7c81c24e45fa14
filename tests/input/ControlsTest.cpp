/*
 * Exercises a set of named input actions from binding to reading. A test builds a set, binds keys
 * or pad buttons to it directly, through a scheme or by copying, and then looks at it in one of
 * two ways. Either it injects key or button events, runs a frame so that the actions are evaluated
 * and compares the properties that read true, or it lists the inputs that the actions hold. Press
 * and release states last a single frame, so loops that reuse a key must let it go and run further
 * frames before the next case starts.
 */
#include "source/input/Controls.h"
#include "engine/input/FlxGamepadInputID.h"
#include "runtime/Array.h"
#include "tests/input/InputHarness.h"

#include <set>

namespace {

using Names = std::set<std::string>;
using Codes = std::vector<int32_t>;

// In the order scripts list them.
const char* const properties[] = {"UP_MENU",     "DOWN_MENU",   "LEFT_MENU",    "RIGHT_MENU", "UP_MENU_H",
                                  "DOWN_MENU_H", "LEFT_MENU_H", "RIGHT_MENU_H", "UP",         "LEFT",
                                  "RIGHT",       "DOWN",        "UP_P",         "LEFT_P",     "RIGHT_P",
                                  "DOWN_P",      "UP_R",        "LEFT_R",       "RIGHT_R",    "DOWN_R",
                                  "ACCEPT",      "BACK",        "PAUSE",        "SECONDARY",  "TERTIARY",
                                  "LEFT_TAB",    "RIGHT_TAB",   "RESET",        "CHEAT"};

// Letter key codes equal their upper-case ASCII values, so G shows up as 71 and H as 72 in the
// expected lists below.
constexpr int32_t G = 'G', H = 'H', ENTER = 13, ESCAPE = 27, LEFT = 37;

// The properties that read true this frame, through reflection as scripts read them.
Names firing(Controls& c) {
    // A set ignores the order of properties, so expectations can name them in any order, and an
    // unexpected extra property fails the comparison just as a missing one does.
    Names out;
    for (const char* p : properties)
        if (c.getField(p).truthy()) out.insert(p);
    return out;
}

// Turns an action's inputs into comparable text, keeping stored order and duplicates: G on the
// keyboard gives "key 71", button 11 on pad 1 gives "pad1 11". Whatever is not a keyboard input
// takes the pad form, so the helper suits only key and pad bindings.
std::vector<std::string> inputNames(FlxActionDigital& action) {
    std::vector<std::string> out;
    for (auto* i : action.inputs)
        out.push_back(
            (i->device == FlxInputDevice::KEYBOARD ? "key " : "pad" + std::to_string(i->deviceID) + " ") +
            std::to_string(i->inputID));
    return out;
}

struct ControlsTest : InputHarness {};

// A set made without a scheme must behave exactly like one made with None: the actions exist and
// can be looked up, but no key reaches them.
TEST_F(ControlsTest, NewSetWithoutSchemeHoldsTwentyNineIdleActions) {
    // Compared index by index with digitalActions, so the order is part of what is checked, not
    // just the names.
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
    // Both sets are built before the loop starts, so the second already exists while the first is
    // being checked.
    for (auto c : {rt::make<Controls>("a"), rt::make<Controls>("b", KeyboardScheme::None())}) {
        key(ENTER, true);
        frame();
        EXPECT_TRUE(firing(*c).empty());
        EXPECT_EQ(c->keyboardScheme, KeyboardScheme::None());
        EXPECT_TRUE(c->gamepadsAdded.empty());
        // Stops the test on a size mismatch, because the loop below indexes digitalActions by this
        // table's length and would otherwise read past a shorter list.
        ASSERT_EQ(c->digitalActions.size(), std::size(digitalOrder));
        for (size_t i = 0; i < std::size(digitalOrder); ++i) {
            EXPECT_EQ(c->digitalActions[i]->name, digitalOrder[i]);
            // Compares object identity: the lookup by name has to lead to the very action in the
            // list, not to an equal copy.
            EXPECT_EQ(c->byName->get(digitalOrder[i]).asObject(), c->digitalActions[i]);
        }
        // Without this release ENTER would still be down in the second pass, which would then not
        // see a fresh press.
        key(ENTER, false);
        frame();
    }
}

TEST_F(ControlsTest, EachControlFiresItsActionsInTheirTriggerStates) {
    // The sets hold what must read true on the frame the key goes down, on the next frame with it
    // still down, and on the frame it comes up. Directions have separate held, pressed and
    // released properties, menu directions have pressed and held ones, and the remaining controls
    // react to the press alone.
    struct Case {
        Control control;
        Names press, hold, release;
    };
    const Case cases[] = {
        {Control::UP, {"UP", "UP_P"}, {"UP"}, {"UP_R"}},
        {Control::LEFT, {"LEFT", "LEFT_P"}, {"LEFT"}, {"LEFT_R"}},
        {Control::RIGHT, {"RIGHT", "RIGHT_P"}, {"RIGHT"}, {"RIGHT_R"}},
        {Control::DOWN, {"DOWN", "DOWN_P"}, {"DOWN"}, {"DOWN_R"}},
        {Control::RESET, {"RESET"}, {}, {}},
        {Control::ACCEPT, {"ACCEPT"}, {}, {}},
        {Control::BACK, {"BACK"}, {}, {}},
        {Control::PAUSE, {"PAUSE"}, {}, {}},
        {Control::CHEAT, {"CHEAT"}, {}, {}},
        {Control::SECONDARY, {"SECONDARY"}, {}, {}},
        {Control::TERTIARY, {"TERTIARY"}, {}, {}},
        {Control::LEFT_MENU, {"LEFT_MENU", "LEFT_MENU_H"}, {"LEFT_MENU_H"}, {}},
        {Control::RIGHT_MENU, {"RIGHT_MENU", "RIGHT_MENU_H"}, {"RIGHT_MENU_H"}, {}},
        {Control::UP_MENU, {"UP_MENU", "UP_MENU_H"}, {"UP_MENU_H"}, {}},
        {Control::DOWN_MENU, {"DOWN_MENU", "DOWN_MENU_H"}, {"DOWN_MENU_H"}, {}},
        {Control::LEFT_TAB, {"LEFT_TAB"}, {}, {}},
        {Control::RIGHT_TAB, {"RIGHT_TAB"}, {}, {}},
    };
    for (auto& c : cases) {
        // A new set for each control keeps G bound to one control at a time, so a property of
        // another control in the result means a wrong binding.
        auto controls = rt::make<Controls>("p");
        controls->bindKeys(c.control, {G});
        key(G, true);
        frame();
        EXPECT_EQ(firing(*controls), c.press) << "control " << int(c.control);
        // No event is sent before this frame, so the key counts as held and the press-only
        // properties must drop out.
        frame();
        EXPECT_EQ(firing(*controls), c.hold) << "control " << int(c.control);
        key(G, false);
        frame();
        EXPECT_EQ(firing(*controls), c.release) << "control " << int(c.control);
        // Shows that the released state lasts one frame only, and leaves G at rest for the next
        // control.
        frame();
        EXPECT_TRUE(firing(*controls).empty());
    }
}

// Follows a control to its actions. The first action visited is the main one, which
// getActionFromControl returns: for UP that is the held action, for a menu direction the pressed
// one.
TEST_F(ControlsTest, BindingOrderDecidesInputOrderAndMainAction) {
    auto c = rt::make<Controls>("p");
    // G is given twice on purpose: binding does not filter duplicates, so the action ends up with
    // 71, 72, 71.
    c->bindKeys(Control::UP, {G, H, G});
    c->bindButtons(Control::UP_MENU, 1, {FlxGamepadInputID::DPAD_UP});
    std::vector<std::pair<std::string, int32_t>> visited;
    c->forEachBound(Control::UP, [&](FlxActionDigital& a, int32_t t) { visited.emplace_back(a.name, t); });
    c->forEachBound(Control::UP_MENU,
                    [&](FlxActionDigital& a, int32_t t) { visited.emplace_back(a.name, t); });
    // The number beside each action is its trigger state: 1 goes with the held actions, 2 with the
    // pressed ones and -1 with the released one.
    EXPECT_EQ(visited,
              (std::vector<std::pair<std::string, int32_t>>{
                  {"up", 1}, {"up-press", 2}, {"up-release", -1}, {"up-menu", 2}, {"up-menu-hold", 1}}));
    EXPECT_EQ(inputNames(*c->_upR), (std::vector<std::string>{"key 71", "key 72", "key 71"}));
    EXPECT_EQ(inputNames(*c->_menuUpHold), (std::vector<std::string>{"pad1 11"}));
    EXPECT_EQ(c->getActionFromControl(Control::UP), c->_up.get());
    EXPECT_EQ(c->getActionFromControl(Control::DOWN_MENU), c->_menuDown.get());
    EXPECT_EQ(c->getActionFromControl(Control::RIGHT_TAB), c->_rightTab.get());
}

// Replacing removes the old code first and appends the new one, so a rebound key moves to the end:
// {G, H} with G swapped for Z becomes {H, Z}.
TEST_F(ControlsTest, ReplaceBindingUnbindsThenBindsAtTheEnd) {
    struct Case {
        const char* what;
        Device device;
        // An empty optional skips that half of the replacement; with both empty nothing changes.
        std::optional<int32_t> add, remove;
        Codes keys, padButtons; // of the main action afterwards
    };
    const int32_t A = FlxGamepadInputID::A, X = FlxGamepadInputID::X, Y = FlxGamepadInputID::Y;
    // With the same code on both sides the order stays {G, H}. Unbinding and rebinding G would
    // have given {H, G}, so this case shows that equal codes leave the list untouched. In the last
    // case the request names pad 1, and pad 0 must keep its A although A is the code to remove.
    const Case cases[] = {
        {"same code", Device::Keys(), G, G, {G, H}, {A, X}},
        {"neither", Device::Keys(), {}, {}, {G, H}, {A, X}},
        {"only remove", Device::Keys(), {}, G, {H}, {A, X}},
        {"only add", Device::Keys(), 'Z', {}, {G, H, 'Z'}, {A, X}},
        {"swap", Device::Keys(), 'Z', G, {H, 'Z'}, {A, X}},
        {"pad 0 swap", Device::Gamepad(0), Y, A, {G, H}, {X, Y}},
        {"other pad", Device::Gamepad(1), Y, A, {G, H}, {A, X}},
    };
    for (auto& c : cases) {
        auto controls = rt::make<Controls>("p");
        controls->bindKeys(Control::ACCEPT, {G, H});
        controls->bindButtons(Control::ACCEPT, 0, {A, X});
        controls->replaceBinding(Control::ACCEPT, c.device, c.add, c.remove);
        EXPECT_EQ(controls->getInputsFor(Control::ACCEPT, Device::Keys()), c.keys) << c.what;
        EXPECT_EQ(controls->getInputsFor(Control::ACCEPT, Device::Gamepad(0)), c.padButtons) << c.what;
        // Editing single bindings does not touch the recorded scheme, which stays at None even
        // though keys are bound.
        EXPECT_EQ(controls->keyboardScheme, KeyboardScheme::None()) << c.what;
    }
}

// Unbinding matches on control, device and code together. The setup reuses the same codes across
// controls and devices so that matching on too little would remove an input that has to stay.
TEST_F(ControlsTest, UnbindingRemovesFromEveryActionOfTheControlOnly) {
    const int32_t A = FlxGamepadInputID::A;
    auto c = rt::make<Controls>("p");
    c->bindKeys(Control::UP, {G, G, H});
    c->bindKeys(Control::LEFT, {G});
    c->bindKeys(Control::LEFT_MENU, {G});
    // G serves here as a button number, so code 71 exists on both the keyboard and pad 0, and
    // removing the key must leave the button.
    c->bindButtons(Control::UP, 0, {A, G});
    c->bindButtons(Control::UP, 1, {A});

    // One request clears both copies of G from each of the three actions. The repeated G and the
    // unbound Q in the list have no further effect.
    c->unbindKeys(Control::UP, {G, G, 'Q'});
    for (auto* a : {c->_up.get(), c->_upP.get(), c->_upR.get()})
        EXPECT_EQ(inputNames(*a), (std::vector<std::string>{"key 72", "pad0 0", "pad0 71", "pad1 0"}))
            << a->name;
    EXPECT_EQ(inputNames(*c->_left), (std::vector<std::string>{"key 71"}));
    EXPECT_EQ(inputNames(*c->_menuLeftHold), (std::vector<std::string>{"key 71"}));

    // Only the A of pad 1 goes; the A of pad 0 has the same code but another device id. H was
    // never bound to that pad and is ignored.
    c->unbindButtons(Control::UP, 1, {A, H});
    EXPECT_EQ(inputNames(*c->_upP), (std::vector<std::string>{"key 72", "pad0 0", "pad0 71"}));
    // An id of -1 stands for any pad when unbinding, so the two buttons bound under id 0 are
    // removed while the key stays.
    c->unbindButtons(Control::UP, -1, {A, 71});
    EXPECT_EQ(inputNames(*c->_upR), (std::vector<std::string>{"key 72"}));

    // LEFT and LEFT_MENU share the key G, but clearing it from one control leaves the other alone.
    c->unbindKeys(Control::LEFT_MENU, {G});
    EXPECT_TRUE(c->_menuLeft->inputs.empty());
    EXPECT_EQ(inputNames(*c->_leftP), (std::vector<std::string>{"key 71"}));

    // The removed inputs stop firing; the remaining key still does.
    key(G, true);
    // Both keys go down in the same frame: UP can now only come from H and LEFT only from G, while
    // the menu direction stays silent.
    key(H, true);
    frame();
    EXPECT_EQ(firing(*c), (Names{"UP", "UP_P", "LEFT", "LEFT_P"}));
}

// None is neutral on either side of a merge. Two real schemes always give Custom in these cases,
// even when they are equal: Solo(false) merged with Solo(false) is Custom, not Solo(false).
TEST_F(ControlsTest, MergingSchemes) {
    struct Case {
        KeyboardScheme held, merged, result;
    };
    const Case cases[] = {
        {KeyboardScheme::None(), KeyboardScheme::None(), KeyboardScheme::None()},
        {KeyboardScheme::None(), KeyboardScheme::Duo(true), KeyboardScheme::Duo(true)},
        {KeyboardScheme::Solo(false), KeyboardScheme::None(), KeyboardScheme::Solo(false)},
        {KeyboardScheme::Solo(false), KeyboardScheme::Solo(false), KeyboardScheme::Custom()},
        {KeyboardScheme::Duo(false), KeyboardScheme::Solo(false), KeyboardScheme::Custom()},
    };
    for (auto& c : cases) {
        auto controls = rt::make<Controls>("p", c.held);
        controls->mergeKeyboardScheme(c.merged);
        EXPECT_EQ(controls->keyboardScheme, c.result)
            << rt::toValue(c.held).toString() << " + " << rt::toValue(c.merged).toString();
    }
}

// Copying hands over the input objects themselves, so two sets hold the same pointers. An input
// already present is not added again, which is why a repeated copy does not make the lists grow.
TEST_F(ControlsTest, CopyFromSharesTheInputObjects) {
    auto from = rt::make<Controls>("from", KeyboardScheme::Solo(false));
    from->addDefaultGamepad(0);
    from->addDefaultGamepad(1);
    auto to = rt::make<Controls>("to");
    // Pad 1 is recorded beforehand to show that a copy of the whole set skips ids already listed:
    // only 0 is appended, giving {1, 0}.
    to->gamepadsAdded = {1};
    to->copyFrom(*from);
    EXPECT_EQ(to->gamepadsAdded.toVector(), (Codes{1, 0}));
    EXPECT_EQ(to->keyboardScheme, KeyboardScheme::Solo(false));
    ASSERT_EQ(to->_accept->inputs.size(), from->_accept->inputs.size());
    // These are pointer comparisons, so a copy with equal codes would fail.
    for (size_t i = 0; i < to->_accept->inputs.size(); ++i)
        EXPECT_EQ(to->_accept->inputs[i], from->_accept->inputs[i]);
    // The second copy adds no inputs but still merges the schemes, and Solo(false) with
    // Solo(false) gives Custom.
    to->copyFrom(*from);
    EXPECT_EQ(to->_accept->inputs.size(), from->_accept->inputs.size());
    EXPECT_EQ(to->keyboardScheme, KeyboardScheme::Custom());

    // One pad only, twice: the id is recorded twice, the inputs stand once.
    auto pad1 = rt::make<Controls>("pad1");
    // A copy limited to one device appends its id without looking for it, unlike the full copy
    // above. It also brings no keys, so the scheme stays None.
    pad1->copyFrom(*from, Device::Gamepad(1));
    pad1->copyFrom(*from, Device::Gamepad(1));
    EXPECT_EQ(pad1->gamepadsAdded.toVector(), (Codes{1, 1}));
    EXPECT_EQ(inputNames(*pad1->_accept), (std::vector<std::string>{"pad1 0"}));
    EXPECT_EQ(pad1->keyboardScheme, KeyboardScheme::None());

    // Taking the keyboard out of one set leaves the shared inputs working in the other.
    from->removeKeyboard();
    // Removing the keyboard strips the key inputs but does not reset the recorded scheme;
    // removeDevice, tested further down, does both.
    EXPECT_EQ(from->keyboardScheme, KeyboardScheme::Solo(false));
    key(ENTER, true);
    frame();
    EXPECT_FALSE(from->ACCEPT());
    EXPECT_TRUE(to->ACCEPT());
    // The solo scheme binds ENTER to both ACCEPT and PAUSE, so a single key must raise the two of
    // them.
    EXPECT_TRUE(to->PAUSE());
}

// Covers how the inputs and the list of recorded pad ids drift apart: removal takes every matching
// input but at most one id.
TEST_F(ControlsTest, RemovingGamepadsAndDevices) {
    auto c = rt::make<Controls>("p", KeyboardScheme::Solo(false));
    c->addDefaultGamepad(0);
    c->addDefaultGamepad(1);
    c->addDefaultGamepad(0);
    EXPECT_EQ(c->_accept->inputs.size(), 6u); // Z, SPACE, ENTER, pad 0 twice, pad 1

    // The ids are {0, 1, 0} at this point. Both A inputs of pad 0 disappear, yet only the first 0
    // is struck from the list, leaving {1, 0}.
    c->removeGamepad(0);
    EXPECT_EQ(c->gamepadsAdded.toVector(), (Codes{1, 0}));
    EXPECT_EQ(inputNames(*c->_accept), (std::vector<std::string>{"key 90", "key 32", "key 13", "pad1 0"}));
    // Without an id the inputs of all pads go, but the list of ids is left as it was. The three
    // that remain are the solo keys.
    c->removeGamepad();
    EXPECT_EQ(c->gamepadsAdded.toVector(), (Codes{1, 0}));
    EXPECT_EQ(c->_accept->inputs.size(), 3u);

    // The ids become {1, 0, 2}. Removing device 2 at the end takes its id out again, which is why
    // {1, 0} returns.
    c->addDefaultGamepad(2);
    c->removeDevice(Device::Keys());
    EXPECT_EQ(c->keyboardScheme, KeyboardScheme::None());
    EXPECT_EQ(inputNames(*c->_accept), (std::vector<std::string>{"pad2 0"}));
    c->removeDevice(Device::Gamepad(2));
    EXPECT_EQ(c->gamepadsAdded.toVector(), (Codes{1, 0}));
    EXPECT_TRUE(c->_accept->inputs.empty());
}

TEST_F(ControlsTest, SchemesBindThroughTheKeyboard) {
    struct Case {
        KeyboardScheme scheme;
        int32_t key;
        Names press;
    };
    // One key may serve several controls. D is the default saved note key for left and also the
    // solo scheme's key for the right menu direction, so it fires both, whereas the arrow LEFT
    // reaches only the menu under Solo but also the note direction under Duo.
    const Case cases[] = {
        {KeyboardScheme::Solo(false), ENTER, {"ACCEPT", "PAUSE"}},
        {KeyboardScheme::Solo(false), ESCAPE, {"BACK", "PAUSE"}},
        {KeyboardScheme::Solo(false), 'Q', {"TERTIARY", "LEFT_TAB"}},
        {KeyboardScheme::Solo(false), 'D', {"LEFT", "LEFT_P", "RIGHT_MENU", "RIGHT_MENU_H"}},
        {KeyboardScheme::Solo(false), LEFT, {"LEFT_MENU", "LEFT_MENU_H"}},
        {KeyboardScheme::Duo(false), LEFT, {"LEFT", "LEFT_P", "LEFT_MENU", "LEFT_MENU_H"}},
        {KeyboardScheme::Duo(false), 221, {"TERTIARY", "LEFT_TAB"}},
        {KeyboardScheme::Duo(true), 'E', {"SECONDARY"}},
        {KeyboardScheme::Duo(true), 'H', {"LEFT", "LEFT_P"}},
        {KeyboardScheme::None(), ENTER, {}},
    };
    for (auto& c : cases) {
        auto controls = rt::make<Controls>("p", c.scheme);
        key(c.key, true);
        frame();
        EXPECT_EQ(firing(*controls), c.press) << rt::toValue(c.scheme).toString() << " key " << c.key;
        // The first frame after this consumes the released state and the second brings the key to
        // rest, so the next case starts with a clean press.
        key(c.key, false);
        frame();
        frame();
    }
}

// Applying a scheme reads the note keys from the save and, unless told otherwise, first clears the
// keyboard bindings. Pad bindings survive either way.
TEST_F(ControlsTest, SettingASchemeWithAndWithoutReset) {
    auto c = rt::make<Controls>("p", KeyboardScheme::Solo(false));
    c->addDefaultGamepad(0);
    // Building the set with a solo scheme has already filled the empty save with the default note
    // keys.
    EXPECT_EQ(rt::toValue(save->data->get("keys")).toString(),
              "{left: [68], down: [70], up: [74], right: [75]}");

    // Passing false skips the clearing, so the scheme is bound on top of itself and each accept
    // key appears twice.
    c->setKeyboardScheme(KeyboardScheme::Solo(false), false);
    EXPECT_EQ(c->getInputsFor(Control::ACCEPT, Device::Keys()), (Codes{'Z', 32, ENTER, 'Z', 32, ENTER}));

    // Puts a string where a record is expected. Applying a scheme must replace it with a usable
    // record, even with None, which binds no keys.
    save->data->set("keys", rt::Value("broken"));
    c->setKeyboardScheme(KeyboardScheme::None());
    EXPECT_EQ(c->keyboardScheme, KeyboardScheme::None());
    EXPECT_TRUE(c->getInputsFor(Control::ACCEPT, Device::Keys()).empty());
    EXPECT_EQ(c->getInputsFor(Control::ACCEPT, Device::Gamepad(0)), (Codes{FlxGamepadInputID::A}));
    EXPECT_TRUE(save->data->get("keys").isRecord());

    // The saved note keys are read when the scheme is applied.
    save->data->get("keys").asRecord()->set("left", rt::Array::of({rt::Value(37), rt::Value(65)}));
    // Custom also takes the note directions from the save, in stored order: 37 and 65 come back as
    // LEFT and A.
    c->setKeyboardScheme(KeyboardScheme::Custom());
    EXPECT_EQ(c->getInputsFor(Control::LEFT, Device::Keys()), (Codes{LEFT, 'A'}));
}

TEST_F(ControlsTest, GetInputsForReadsTheMainActionOfOneDevice) {
    auto c = rt::make<Controls>("p");
    c->bindKeys(Control::UP_MENU, {'W'});
    c->_menuUpHold->addKey('I', 1); // not the main action
    c->bindButtons(Control::UP_MENU, 0, {FlxGamepadInputID::DPAD_UP});
    c->bindButtons(Control::UP_MENU, 1, {FlxGamepadInputID::Y});
    EXPECT_EQ(c->getInputsFor(Control::UP_MENU, Device::Keys()), (Codes{'W'}));
    EXPECT_EQ(c->getInputsFor(Control::UP_MENU, Device::Gamepad(1)), (Codes{FlxGamepadInputID::Y}));
    // Here -1 is taken literally and matches no bound pad, in contrast to unbindButtons, where it
    // covers all of them.
    EXPECT_TRUE(c->getInputsFor(Control::UP_MENU, Device::Gamepad(-1)).empty());

    // Scripts pass a list to append to and get that very list back.
    auto list = rt::Array::of({rt::Value(5)});
    rt::Value got = c->callMethod(
        "getInputsFor", {rt::toValue(Control::UP_MENU), rt::toValue(Device::Gamepad(0)), rt::Value(list)});
    // Identity matters here: a script that keeps its own reference to the list has to see the
    // codes arrive in it. The 5 already inside stays in front of the appended button 11.
    EXPECT_EQ(got.asObject(), list.get());
    EXPECT_EQ(list->toString(), "[5,11]");
}

// A prompt names the first input of a control's main action, keys in square brackets and pad
// buttons in round ones. Accept holds Z, SPACE, ENTER and then pad button A, so the full set
// answers "[Z]" and only the set without keys answers "(A)".
TEST_F(ControlsTest, PromptNames) {
    auto c = rt::make<Controls>("p", KeyboardScheme::Solo(false));
    c->addDefaultGamepad(0);
    auto pad = rt::make<Controls>("pad");
    pad->addDefaultGamepad(0);
    c->bindKeys(Control::CHEAT, {255}); // a code without a name
    struct Case {
        Controls* set;
        const char* token;
        const char* prompt;
    };
    // Tokens are matched without regard to case but need the underscore form. An unknown token and
    // a control with no input both give "[?]", while a bound code that has no name gives "[null]".
    const Case cases[] = {
        {c.get(), "accept", "[Z]"},
        {c.get(), "Accept", "[Z]"},
        {c.get(), "up_menu", "[W]"},
        {c.get(), "LEFT", "[D]"},
        {c.get(), "cheat", "[null]"},
        {pad.get(), "accept", "(A)"},
        {pad.get(), "left_tab", "(LEFT_SHOULDER)"},
        {pad.get(), "reset", "[?]"}, // no input at all
        {c.get(), "up-menu", "[?]"},
        {c.get(), "jump", "[?]"}, // names no control
    };
    for (auto& k : cases)
        EXPECT_EQ(k.set->getDialogueNameFromToken(k.token), k.prompt) << k.token;
    EXPECT_EQ(c->getDialogueName(*c->_accept), "[Z]");

    auto mouse = rt::make<FlxActionDigital>("click");
    mouse->addMouse(0, 2);
    // Caught by hand instead of with EXPECT_THROW because the message is checked too; the
    // ADD_FAILURE line is reached only when nothing was thrown.
    try {
        c->getDialogueName(*mouse);
        ADD_FAILURE() << "a mouse input was named";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "unhandled device: MOUSE");
    }
}

TEST_F(ControlsTest, DefaultGamepadButtonsServeTwoControls) {
    // The pad has to be connected before its buttons count. Events carry the device id 7, while
    // the bindings address the same pad as number 0.
    padDevice(7, true);
    auto c = rt::make<Controls>("p");
    c->addDefaultGamepad(0);
    struct Case {
        SDL_GameControllerButton button;
        Names press;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, {"ACCEPT", "DOWN", "DOWN_P"}},
        {SDL_CONTROLLER_BUTTON_B, {"BACK", "RIGHT", "RIGHT_P"}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {"TERTIARY", "LEFT_TAB"}},
        {SDL_CONTROLLER_BUTTON_START, {"PAUSE"}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {"UP", "UP_P", "UP_MENU", "UP_MENU_H"}},
    };
    // As with keys, the release is followed by two frames, one for the released state and one at
    // rest, before the next button goes down.
    for (auto& k : cases) {
        padButton(7, k.button, true);
        frame();
        EXPECT_EQ(firing(*c), k.press) << "button " << int(k.button);
        padButton(7, k.button, false);
        frame();
        frame();
    }
}

// Reaches the class the way scripts do: created through the registry, with fields read and methods
// called by name.
TEST_F(ControlsTest, ScriptsSeeTheSetByName) {
    auto* info = rt::Registry::findClass("Controls");
    ASSERT_NE(info, nullptr);
    rt::Value c(info->createInstance({rt::Value("script"), rt::toValue(KeyboardScheme::Solo(false))}));
    EXPECT_EQ(c.get("name").toString(), "script");
    EXPECT_EQ(c.get("keyboardScheme").toString(), "Solo(false)");
    EXPECT_EQ(c.get("_accept").get("name").toString(), "accept");
    EXPECT_FALSE(c.asObject()->callMethod("get_ACCEPT", {}).truthy());
    // The map's keys use hyphens, so "left-menu" is found and "left_menu" gives null. Dialogue
    // tokens work the other way round, with underscores.
    auto map = Controls::controlsFromStringMap;
    EXPECT_EQ(map->keys().front(), "up");
    EXPECT_EQ(map->get("left-menu").toString(), "LEFT_MENU");
    EXPECT_TRUE(map->get("left_menu").isNull());
    // An unknown name is an error here, whereas a dialogue prompt for it quietly becomes "[?]".
    EXPECT_THROW(c.as<Controls>()->checkByName("jump"), rt::Error);
}

} // namespace
