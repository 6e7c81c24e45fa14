#pragma once

#include "source/input/Controls.h"

#include <optional>

// The key-binding screen's rules apart from drawing: browsing the four direction lines with the
// menu actions, and capturing keys for one line until Escape or Enter.
class KeyBindingMenu {
  public:
    static constexpr int32_t lineCount = 4;
    static constexpr int32_t ESCAPE = 27, ENTER = 13;

    bool askingToBind = false;
    int32_t awaitingFor = -1;
    int32_t curSelected = 0;
    rt::ListOf<int32_t> currentKeys;

    // What one frame asks of the screen.
    struct Frame {
        bool showBox = false;
        int32_t move = 0; // selection step, 0 for none
        bool leave = false;
        bool hideBox = false;
        std::optional<int32_t> storedLine; // its keys were replaced in the save object
    };
    // While browsing the menu actions are read, all three on the same frame; while capturing only
    // the first key that went down this frame (-1 for none).
    Frame update(Controls& controls, int32_t firstJustPressed);
    // Moves the selection, wrapping at both ends.
    void select(int32_t step);
};
