/*
 * Runs key binding as two states, browsing lines and collecting keys, and reports each frame's
 * outcome in a Frame. ACCEPT fixes the line to bind; later presses accumulate until ESCAPE or
 * ENTER ends the collection.
 */
#include "source/input/KeyBindingMenu.h"

#include "source/input/NoteKeys.h"

KeyBindingMenu::Frame KeyBindingMenu::update(Controls& controls, int32_t firstJustPressed) {
    Frame frame;
    if (!askingToBind) {
        if (controls.ACCEPT()) {
            awaitingFor = curSelected;
            askingToBind = true;
            frame.showBox = true;
        }
        if (controls.UP_MENU())
            frame.move = -1;
        else if (controls.DOWN_MENU())
            frame.move = 1;
        frame.leave = controls.BACK();
        // Returning here keeps the key press that opened the box from being collected or closing
        // it in the same frame.
        return frame;
    }
    if (firstJustPressed == ESCAPE || firstJustPressed == ENTER) {
        // A line index set from outside names no direction: nothing is stored for it.
        bool known = awaitingFor >= 0 && awaitingFor < lineCount;
        // Both ending keys store what was collected; with no keys collected, nothing is stored.
        if (!currentKeys.empty() && known) {
            NoteKeys::store(size_t(awaitingFor), currentKeys.toVector());
            frame.storedLine = awaitingFor;
        }
        awaitingFor = -1;
        askingToBind = false;
        currentKeys.clear();
        frame.hideBox = true;
    } else if (firstJustPressed != -1) {
        currentKeys.push_back(firstJustPressed);
    }
    return frame;
}

// Wraps to the opposite end rather than by remainder: from 0, a step of -1 or -2 selects lineCount
// - 1.
void KeyBindingMenu::select(int32_t step) {
    curSelected += step;
    if (curSelected < 0)
        curSelected = lineCount - 1;
    else if (curSelected >= lineCount)
        curSelected = 0;
}
