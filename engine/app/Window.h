#pragma once

#include "engine/app/WindowAttributes.h"

struct SDL_Window;

// The game's window with its OpenGL 3.3 context; installs the GL renderer while it lives.
class Window {
  public:
    explicit Window(const WindowAttributes& attributes);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The open window, or null (headless).
    static Window* current();

    SDL_Window* sdl() const { return window_; }
    bool fullscreen() const;
    void setFullscreen(bool on);
    void resize(int width, int height);
    void size(int& width, int& height) const;
    void drawableSize(int& width, int& height) const;

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
