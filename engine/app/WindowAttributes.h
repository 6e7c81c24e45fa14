#pragma once

#include <optional>
#include <string>
#include <vector>

// The one window and its rendering context, as the application configures them.
struct WindowAttributes {
    bool allowHighDPI = false;
    bool alwaysOnTop = false;
    bool borderless = false;
    int frameRate = 60;
    bool fullscreen = false;
    int height = 720;
    bool hidden = false;
    bool maximized = false;
    bool minimized = false;
    bool resizable = true;
    std::string title;
    int width = 1280;
    std::optional<int> x;
    std::optional<int> y;
    // Rendering context.
    int antialiasing = 0;
    int background = 0;
    int colorDepth = 32;
    bool depth = true;
    bool hardware = true;
    bool stencil = true;
    bool vsync = false;

    // Applies "--window-NAME=VALUE" (or "--window-NAME VALUE") options; returns the arguments that
    // are not window options. A flag without a value means true.
    std::vector<std::string> applyCommandLine(const std::vector<std::string>& args);
    // Sets one attribute or context field by name; false when no field has that name.
    bool set(const std::string& name, const std::string& value);
};
