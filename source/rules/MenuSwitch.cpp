/*
 * Switches screens only when the class lookup yields a state, and returns whether it did.
 */
#include "source/rules/MenuSwitch.h"

#include "source/core/StateByName.h"
#include "source/rules/LoadingState.h"

bool MenuSwitch::to(const std::string& screen, const std::string& className) {
    auto next = StateByName::find(screen, className);
    if (next) LoadingState::loadAndSwitchState(next);
    return bool(next);
}
