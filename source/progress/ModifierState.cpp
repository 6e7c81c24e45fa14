#include "source/progress/ModifierState.h"

rt::Ref<rt::Record> ModifierState::namedModifiers = rt::make<rt::Record>();

bool ModifierState::isOn(std::string_view internName) {
    return namedModifiers && namedModifiers->get(internName).get("value").truthy();
}

RT_REFLECT(ModifierState, "ModifierState", "ModifierState") {
    b.staticField("namedModifiers", &ModifierState::namedModifiers);
}
