/*
 * Holds the two players as shared static state and creates them on demand. init may run again and
 * again: it fills in what is missing, then hands out the connected pads, while reset drops the
 * players so that the next init builds new ones with the starting schemes.
 */
#include "source/input/PlayerSettings.h"

#include "engine/core/FlxG.h"
#include "engine/input/FlxGamepadManager.h"

#include <algorithm>

int32_t PlayerSettings::numPlayers = 0;
int32_t PlayerSettings::numAvatars = 0;
rt::Ref<PlayerSettings> PlayerSettings::player1;
rt::Ref<PlayerSettings> PlayerSettings::player2;
rt::Ref<Signal> PlayerSettings::onAvatarAdd = rt::make<Signal>();
rt::Ref<Signal> PlayerSettings::onAvatarRemove = rt::make<Signal>();

PlayerSettings::PlayerSettings(int32_t id, const KeyboardScheme& scheme)
    : id(id), controls(rt::make<Controls>("player" + std::to_string(id), scheme)) {}

void PlayerSettings::setKeyboardScheme(const KeyboardScheme& scheme) {
    controls->setKeyboardScheme(scheme, true);
}

void PlayerSettings::init() {
    // An existing player is left alone, so a scheme set since the last call survives this one.
    if (!player1) {
        player1 = rt::make<PlayerSettings>(0, KeyboardScheme::Solo(false));
        ++numPlayers;
    }
    // Duo with flag false selects the arrow-key set. This player is not added to numPlayers.
    if (!player2) player2 = rt::make<PlayerSettings>(1, KeyboardScheme::Duo(false));
    if (!FlxG::gamepads) return;
    // Pads keep their ids when others leave, so the first two active ones need not be 0 and 1.
    auto pads = FlxG::gamepads->getActiveGamepads();
    Controls* owners[] = {player1->controls.get(), player2->controls.get()};
    // The shorter of the two lists sets the limit: one pad goes to player 1 alone, and with three
    // pads the third is left out. Active pads with ids 2 and 5 go to player 1 and player 2 in that
    // order.
    for (size_t i = 0; i < std::min(pads.size(), std::size(owners)); ++i) {
        // The title screen runs this on every visit; a pad already attached keeps its one set of bindings.
        if (!owners[i]->gamepadsAdded.contains(pads[i]->id)) owners[i]->addDefaultGamepad(pads[i]->id);
    }
}

void PlayerSettings::reset() {
    // Only the static references are dropped here; code that still holds a player keeps a working
    // object that init no longer knows. The avatar count and the two signals are left as they are.
    player1 = nullptr;
    player2 = nullptr;
    numPlayers = 0;
}

RT_REFLECT(PlayerSettings, "PlayerSettings", "PlayerSettings") {
    b.ctor<int32_t, KeyboardScheme>()
        .field("id", &PlayerSettings::id)
        .field("controls", &PlayerSettings::controls)
        .method("setKeyboardScheme", &PlayerSettings::setKeyboardScheme)
        .staticField("numPlayers", &PlayerSettings::numPlayers)
        .staticField("numAvatars", &PlayerSettings::numAvatars)
        .staticField("player1", &PlayerSettings::player1)
        .staticField("player2", &PlayerSettings::player2)
        .staticField("onAvatarAdd", &PlayerSettings::onAvatarAdd)
        .staticField("onAvatarRemove", &PlayerSettings::onAvatarRemove)
        .staticMethod("init", &PlayerSettings::init)
        .staticMethod("reset", &PlayerSettings::reset);
}
