/*
 * Lets scripts read and change the open window through properties. The object keeps no state of
 * its own: each access looks the window up again and asks SDL or the engine's `Window`. With no
 * window open, getters give an empty title, zero or false, and setters change nothing.
 */
#include "engine/app/WindowObject.h"

#include "engine/app/Window.h"

#include <SDL2/SDL.h>

namespace {
// The object outlives no window in practice, but a script may keep it past the window's end.
SDL_Window* sdl() {
    return Window::current() ? Window::current()->sdl() : nullptr;
}
} // namespace

std::string WindowObject::get_title() const {
    return sdl() ? SDL_GetWindowTitle(sdl()) : "";
}
std::string WindowObject::set_title(const std::string& title) {
    if (sdl()) SDL_SetWindowTitle(sdl(), title.c_str());
    return title;
}

int32_t WindowObject::get_x() const {
    int x = 0;
    // SDL accepts null for the coordinate that is not wanted; without a window `x` stays 0.
    if (sdl()) SDL_GetWindowPosition(sdl(), &x, nullptr);
    return x;
}
int32_t WindowObject::set_x(int32_t x) {
    // SDL moves both coordinates at once, so the current y is read and passed back unchanged.
    if (sdl()) SDL_SetWindowPosition(sdl(), x, get_y());
    // Returns the value asked for; the window manager may place the window elsewhere, which shows
    // in the next read.
    return x;
}
int32_t WindowObject::get_y() const {
    int y = 0;
    if (sdl()) SDL_GetWindowPosition(sdl(), nullptr, &y);
    return y;
}
int32_t WindowObject::set_y(int32_t y) {
    if (sdl()) SDL_SetWindowPosition(sdl(), get_x(), y);
    return y;
}

int32_t WindowObject::get_width() const {
    int w = 0, h = 0;
    if (Window::current()) Window::current()->size(w, h);
    return w;
}
int32_t WindowObject::set_width(int32_t width) {
    // Both sides are set together: on a 1280 by 720 window, a width of 800 asks for 800 by 720.
    if (Window::current()) Window::current()->resize(width, get_height());
    return width;
}
int32_t WindowObject::get_height() const {
    int w = 0, h = 0;
    if (Window::current()) Window::current()->size(w, h);
    return h;
}
int32_t WindowObject::set_height(int32_t height) {
    if (Window::current()) Window::current()->resize(get_width(), height);
    return height;
}

bool WindowObject::get_fullscreen() const {
    return Window::current() && Window::current()->fullscreen();
}
bool WindowObject::set_fullscreen(bool on) {
    if (Window::current()) Window::current()->setFullscreen(on);
    return on;
}

RT_REFLECT(WindowObject, "Window", "lime.ui.Window") {
    // Scripts find the accessors by these names, so changing one breaks scripts that use it.
    b.property("title", &WindowObject::get_title, &WindowObject::set_title)
        .property("x", &WindowObject::get_x, &WindowObject::set_x)
        .property("y", &WindowObject::get_y, &WindowObject::set_y)
        .property("width", &WindowObject::get_width, &WindowObject::set_width)
        .property("height", &WindowObject::get_height, &WindowObject::set_height)
        .property("fullscreen", &WindowObject::get_fullscreen, &WindowObject::set_fullscreen);
}
