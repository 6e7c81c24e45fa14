/*
 * Checks three parts of the application shell: the window settings, with their defaults and their
 * changes by command line or by name; the error box, which turns to standard error when there is
 * no display; and the exit event, which passes the exit code to its listeners.
 */
#include "engine/app/ErrorBox.h"
#include "engine/app/ExitEvent.h"
#include "engine/app/WindowAttributes.h"
#include "runtime/Error.h"
#include "runtime/Function.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(WindowAttributesTest, DefaultsAreTheGameWindow) {
    WindowAttributes a;
    EXPECT_EQ(a.width, 1280);
    EXPECT_EQ(a.height, 720);
    EXPECT_TRUE(a.resizable);
    EXPECT_FALSE(a.fullscreen);
    EXPECT_FALSE(a.vsync);
    EXPECT_TRUE(a.depth && a.stencil && a.hardware);
    EXPECT_FALSE(a.x.has_value());
}

TEST(WindowAttributesTest, WindowOptionsOnTheCommandLine) {
    WindowAttributes a;
    // Values come after "=" or as the next argument, and a bare switch followed by another option
    // means true. The unknown "--window-unknown=1" is swallowed too, while arguments without the
    // window prefix are returned in their order.
    auto rest = a.applyCommandLine({"--headless", "--window-width=640", "--window-height", "360",
                                    "--window-fullscreen", "--window-vsync=false", "--window-title=Hi there",
                                    "--window-unknown=1", "--frames", "3"});
    EXPECT_EQ(rest, (std::vector<std::string>{"--headless", "--frames", "3"}));
    EXPECT_EQ(a.width, 640);
    EXPECT_EQ(a.height, 360);
    EXPECT_TRUE(a.fullscreen);
    EXPECT_FALSE(a.vsync);
    EXPECT_EQ(a.title, "Hi there");
    EXPECT_THROW(a.applyCommandLine({"--window-width=wide"}), rt::Error);
}

TEST(WindowAttributesTest, ConfigFieldsByName) {
    WindowAttributes a;
    EXPECT_TRUE(a.set("vsync", "true")) << "context fields are set by name too";
    EXPECT_TRUE(a.vsync);
    EXPECT_TRUE(a.set("x", "20"));
    // x is an optional that starts out empty, so it may be read only because the set call above
    // succeeded.
    EXPECT_EQ(*a.x, 20);
    EXPECT_FALSE(a.set("nothing", "1"));
}

TEST(ErrorBoxTest, WithoutADisplayTheErrorGoesToStandardError) {
    const char* display = std::getenv("DISPLAY");
    // Copied before the environment is changed, since the pointer from getenv may no longer be
    // valid after unsetenv.
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    setenv("WAYLAND_DISPLAY", "", 1);
    ::testing::internal::CaptureStderr();
    ErrorBox::show("Tried to access a file that is out of scope.");
    std::string err = ::testing::internal::GetCapturedStderr();
    if (display) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(err, "Error: Tried to access a file that is out of scope.\n");
}

} // namespace

TEST(ExitEventTest, ListenersRunOnceInOrderAndAFailureStopsNoOther) {
    auto event = rt::make<ExitEvent>();
    std::vector<std::string> ran;
    event->add([&](int code) { ran.push_back("first " + std::to_string(code)); });
    // Placed in the middle to show that its error neither leaves dispatch nor keeps the script
    // listener after it from running.
    event->add([&](int) { throw rt::Error("broken listener"); });
    event->addFunction(rt::Value(rt::makeFunction("late", [&](const rt::Args& a) {
        ran.push_back("script " + a[0].toString());
        // Adds to the event while dispatch is going through it, so dispatch must not walk a list
        // that this call can change. The new listener waits for the next round.
        event->add([&](int) { ran.push_back("added while running"); });
        return rt::Value();
    })));
    event->dispatch(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 3", "script 3"}));
    event->dispatch(0); // what a listener added runs on the next dispatch only, then nothing again
    event->dispatch(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 3", "script 3", "added while running"}));
    // A number cannot be called, so it is refused when it is added and not later, while the
    // program is exiting.
    EXPECT_THROW(event->addFunction(rt::Value(1)), rt::Error);
}
