#pragma once

#include "source/core/Signal.h"
#include "source/input/Controls.h"

// The game's two players, each with its action set. Player 1 plays every menu and the game;
// player 2 is the second player of duo play.
class PlayerSettings : public rt::Object {
    RT_CLASS(PlayerSettings)
  public:
    // Creates the action set "player" + id with the scheme's keys.
    PlayerSettings(int32_t id, const KeyboardScheme& scheme);

    int32_t id;
    rt::Ref<Controls> controls;

    // Replaces the player's keyboard bindings; gamepad bindings stay.
    void setKeyboardScheme(const KeyboardScheme& scheme);

    // Counts the creation of player 1 only.
    static int32_t numPlayers;
    static int32_t numAvatars;
    static rt::Ref<PlayerSettings> player1;
    static rt::Ref<PlayerSettings> player2;
    static rt::Ref<Signal> onAvatarAdd;
    static rt::Ref<Signal> onAvatarRemove;

    // Creates the missing players (the save object must be bound: the solo scheme reads the note
    // keys) and gives the first two connected pads, whatever their ids, to player 1 and player 2.
    static void init();
    static void reset();
};
