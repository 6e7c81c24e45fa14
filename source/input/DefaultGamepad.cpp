/*
 * Supplies the fixed default pad layout as one table, built on the first call and returned by
 * reference afterwards. One button may serve several controls: A is both DOWN and ACCEPT, and
 * LEFT_SHOULDER is both TERTIARY and LEFT_TAB.
 */
#include "source/input/DefaultGamepad.h"

#include "engine/input/FlxGamepadInputID.h"

const std::vector<ControlCodes>& DefaultGamepad::buttons() {
    using B = FlxGamepadInputID;
    // RESET and CHEAT have no entry, so this table gives them no button. The menu directions leave
    // out the face buttons, so A accepts without also moving down.
    static const std::vector<ControlCodes> table{
        {Control::UP, {B::DPAD_UP, B::LEFT_STICK_DIGITAL_UP, B::Y}},
        {Control::LEFT, {B::DPAD_LEFT, B::LEFT_STICK_DIGITAL_LEFT, B::X}},
        {Control::RIGHT, {B::DPAD_RIGHT, B::LEFT_STICK_DIGITAL_RIGHT, B::B}},
        {Control::DOWN, {B::DPAD_DOWN, B::LEFT_STICK_DIGITAL_DOWN, B::A}},
        {Control::ACCEPT, {B::A}},
        {Control::BACK, {B::B}},
        {Control::PAUSE, {B::START}},
        {Control::SECONDARY, {B::RIGHT_SHOULDER}},
        {Control::TERTIARY, {B::LEFT_SHOULDER}},
        {Control::LEFT_MENU, {B::DPAD_LEFT, B::LEFT_STICK_DIGITAL_LEFT}},
        {Control::RIGHT_MENU, {B::DPAD_RIGHT, B::LEFT_STICK_DIGITAL_RIGHT}},
        {Control::UP_MENU, {B::DPAD_UP, B::LEFT_STICK_DIGITAL_UP}},
        {Control::DOWN_MENU, {B::DPAD_DOWN, B::LEFT_STICK_DIGITAL_DOWN}},
        {Control::LEFT_TAB, {B::LEFT_SHOULDER}},
        {Control::RIGHT_TAB, {B::RIGHT_SHOULDER}},
    };
    return table;
}
