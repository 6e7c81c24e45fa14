#pragma once

#include "runtime/Binding.h"

#include <string>

// The open window as scripts see it (their `window`): its title, place, size and full-screen
// state, read and written through the engine's window.
class WindowObject final : public rt::Object {
    RT_CLASS(WindowObject)
  public:
    std::string get_title() const;
    std::string set_title(const std::string& title);
    int32_t get_x() const;
    int32_t set_x(int32_t x);
    int32_t get_y() const;
    int32_t set_y(int32_t y);
    int32_t get_width() const;
    int32_t set_width(int32_t width);
    int32_t get_height() const;
    int32_t set_height(int32_t height);
    bool get_fullscreen() const;
    bool set_fullscreen(bool on);
};
