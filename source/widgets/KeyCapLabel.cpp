/*
 * Chooses the wording of a key cap, preferring a gamepad's binding over the keyboard's, and works
 * out when the cap must grow.
 */
#include "source/widgets/KeyCapLabel.h"

#include "runtime/Log.h"

#include <cmath>

std::string KeyCapLabel::shown(const std::string& label, bool showBoundKey, const BoundKeys& keys) {
    if (!showBoundKey) return label;
    if (!keys.knowsControl(label)) {
        RT_LOG("key cap: \"" + label + "\" is not a control name; showing it as it is");
        return label;
    }
    if (keys.hasGamepad()) {
        auto buttons = keys.buttonsFor(label, 0);
        return keys.buttonName(buttons.empty() ? 0 : buttons.front());
    }
    auto bound = keys.keysFor(label);
    std::string name = keys.keyName(bound.empty() ? 0 : bound.front());
    RT_LOG(name);
    return name;
}

std::optional<int32_t> KeyCapLabel::widenedWidth(double labelWidth, double capWidth) {
    // On a cap 50 wide the limit is 33.3: a label of 40 gives 40 + 3 * 17 = 91, one of 30 leaves
    // the cap alone.
    if (labelWidth > capWidth / 1.5) return int32_t(std::trunc(labelWidth + 3 * labelX));
    return std::nullopt;
}
