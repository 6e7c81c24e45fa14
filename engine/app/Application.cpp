/*
 * Holds the one application object, made on first use, and gives scripts its window object only
 * while a window is open.
 */
#include "engine/app/Application.h"

#include "engine/app/Window.h"
#include "engine/app/WindowObject.h"

Application& Application::current() {
    static rt::Ref<Application> app = rt::make<Application>();
    return *app;
}

rt::Value Application::get_window() {
    if (!Window::current()) return rt::Value();
    // Made once and kept, so later reads yield the same object.
    if (!window_) window_ = rt::make<WindowObject>();
    return rt::Value(window_);
}

RT_REFLECT(Application, "Application", "lime.app.Application") {
    b.field("meta", &Application::meta)
        .field("onExit", &Application::onExit)
        .property("window", &Application::get_window)
        .staticProperty("current", [] { return &Application::current(); });
}
