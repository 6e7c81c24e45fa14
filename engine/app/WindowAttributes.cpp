/*
 * Fills the window settings from command-line text. `applyCommandLine` splits each window option
 * into a name and a value and hands them to `set`, which finds the field by name and converts the
 * text to its type. Other arguments are returned in their order, and text that is not a whole
 * number throws where one is needed.
 */
#include "engine/app/WindowAttributes.h"

#include "runtime/Error.h"

#include <cstdlib>

namespace {
// An empty value comes from a bare flag and so means true. The match is exact: "TRUE" or "on"
// gives false.
bool toBool(const std::string& v) {
    return v.empty() || v == "true" || v == "1" || v == "yes";
}
int toInt(const std::string& name, const std::string& v) {
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // strtol leaves `end` at the first character it cannot use, so "12px" stops at "p" and throws.
    // Empty text leaves `end` on the terminator and needs its own check.
    if (v.empty() || *end)
        throw rt::Error("Window option --window-" + name + " needs a whole number, got \"" + v + "\"");
    return int(n);
}
} // namespace

bool WindowAttributes::set(const std::string& name, const std::string& v) {
    // Pairs an option name with a pointer to a member, so a new flag or number needs just one more
    // table row.
    struct B {
        const char* n;
        bool WindowAttributes::*p;
    };
    struct I {
        const char* n;
        int WindowAttributes::*p;
    };
    static const B bools[] = {{"allowHighDPI", &WindowAttributes::allowHighDPI},
                              {"alwaysOnTop", &WindowAttributes::alwaysOnTop},
                              {"borderless", &WindowAttributes::borderless},
                              {"fullscreen", &WindowAttributes::fullscreen},
                              {"hidden", &WindowAttributes::hidden},
                              {"maximized", &WindowAttributes::maximized},
                              {"minimized", &WindowAttributes::minimized},
                              {"resizable", &WindowAttributes::resizable},
                              {"depth", &WindowAttributes::depth},
                              {"hardware", &WindowAttributes::hardware},
                              {"stencil", &WindowAttributes::stencil},
                              {"vsync", &WindowAttributes::vsync}};
    static const I ints[] = {
        {"frameRate", &WindowAttributes::frameRate},   {"height", &WindowAttributes::height},
        {"width", &WindowAttributes::width},           {"antialiasing", &WindowAttributes::antialiasing},
        {"background", &WindowAttributes::background}, {"colorDepth", &WindowAttributes::colorDepth}};
    // The comma stores the value first and then returns true.
    for (auto& b : bools)
        if (name == b.n) return this->*b.p = toBool(v), true;
    for (auto& i : ints)
        if (name == i.n) return this->*i.p = toInt(name, v), true;
    if (name == "title") return title = v, true;
    // Assigning fills the optional, so the Window constructor uses this place instead of leaving
    // it to SDL.
    if (name == "x") return x = toInt(name, v), true;
    if (name == "y") return y = toInt(name, v), true;
    return false;
}

std::vector<std::string> WindowAttributes::applyCommandLine(const std::vector<std::string>& args) {
    static const std::string prefix = "--window-";
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.compare(0, prefix.size(), prefix) != 0) {
            rest.push_back(a);
            continue;
        }
        std::string body = a.substr(prefix.size()), value;
        auto eq = body.find('=');
        // The first "=" splits, so "--window-title=a=b" sets the title to "a=b".
        if (eq != std::string::npos) {
            value = body.substr(eq + 1);
            body = body.substr(0, eq);
        } else if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0) {
            // Moving `i` on keeps the value out of the returned arguments.
            value = args[++i];
        }
        // Unknown window options are ignored, as the platform does.
        set(body, value);
    }
    return rest;
}
