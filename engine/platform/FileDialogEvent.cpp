/*
 * Holds a script event's listeners and calls them with the given arguments.
 */
#include "engine/platform/FileDialogEvent.h"

#include <algorithm>

void FileDialogEvent::add(rt::Value listener) {
    listeners_.push_back(std::move(listener));
}

void FileDialogEvent::remove(rt::Value listener) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.equals(listener); });
    // Removes the first match only, so a listener added twice is still called once.
    if (it != listeners_.end()) listeners_.erase(it);
}

void FileDialogEvent::dispatch(const std::vector<rt::Value>& args) {
    auto listeners = listeners_; // a listener may add or remove others
    // An error raised by one listener keeps the later ones from being called.
    for (auto& l : listeners)
        rt::callValue(l, rt::Args(args));
}

RT_REFLECT(FileDialogEvent, "FileDialogEvent", "lime.ui.FileDialogEvent") {
    b.method("add", &FileDialogEvent::add).method("remove", &FileDialogEvent::remove);
}
