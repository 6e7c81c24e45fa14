/*
 * Opens the single SDL window with its OpenGL context and publishes it through a file-wide
 * pointer. The constructor works in a fixed order: video, GL attributes, window, context, pointer,
 * renderer. The destructor undoes the steps from the renderer back to the window, and the
 * remaining methods pass straight through to SDL.
 */
#include "engine/app/Window.h"

#include "engine/render/GLRenderer.h"
#include "runtime/Error.h"

#include <SDL2/SDL.h>

namespace {
// Points to the open window without owning it.
Window* openWindow = nullptr;
}

Window* Window::current() {
    return openWindow;
}

Window::Window(const WindowAttributes& a) {
    if (openWindow) throw rt::Error("Only one window can be open");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw rt::Error(std::string("Cannot start video: ") + SDL_GetError());
    // SDL reads these attributes while making the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil ? 8 : 0);
    // Alpha gets 8 bits from a colour depth of 32 up: the default 32 gives 8, while 24 gives 0.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.colorDepth >= 32 ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.antialiasing > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.antialiasing);
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, a.hardware ? 1 : 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (a.allowHighDPI) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (a.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (a.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (a.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= a.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (a.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    if (a.minimized) flags |= SDL_WINDOW_MINIMIZED;
    if (a.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Each coordinate left unset falls back on its own to a place SDL chooses.
    int x = a.x ? *a.x : int(SDL_WINDOWPOS_UNDEFINED), y = a.y ? *a.y : int(SDL_WINDOWPOS_UNDEFINED);
    window_ = SDL_CreateWindow(a.title.c_str(), x, y, a.width, a.height, flags);
    if (!window_) throw rt::Error(std::string("Cannot open the window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied first, since later SDL calls may overwrite the error text.
        std::string why = SDL_GetError();
        // A constructor that throws never reaches its destructor, so the window must be destroyed
        // here.
        SDL_DestroyWindow(window_);
        throw rt::Error("Cannot create an OpenGL 3.3 context: " + why);
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(a.vsync ? 1 : 0);
    openWindow = this;
    Renderer::install(std::make_unique<GLRenderer>(window_));
}

Window::~Window() {
    // The renderer is taken away while the context still exists.
    Renderer::install(nullptr);
    openWindow = nullptr;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

bool Window::fullscreen() const {
    // The desktop full-screen flag contains this bit, so the test covers both kinds.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

void Window::size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void Window::drawableSize(int& width, int& height) const {
    // Counted in pixels, which can exceed the units of `size` on a high-DPI display.
    SDL_GL_GetDrawableSize(window_, &width, &height);
}
