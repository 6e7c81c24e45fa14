#include "engine/app/ErrorBox.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

void ErrorBox::show(const std::string& message) {
    // Without a display (CI, a terminal session) SDL cannot open the box, so the text goes to stderr.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    bool display = set("DISPLAY") || set("WAYLAND_DISPLAY");
    if (display && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", message.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "Error: %s\n", message.c_str());
}
