// The process entry: the working directory is recorded before anything reads content, and an
// error that nothing caught ends in the "Error" box and exit code -1.
#include "source/core/Main.h"
#include "engine/app/Application.h"
#include "engine/app/ErrorBox.h"
#include "engine/core/FlxG.h"
#include "source/core/ApplicationMain.h"

#include <cstdio>

namespace {

void report(const std::string& message) {
    // A headless run has nobody to close a modal box.
    if (FlxG::headless)
        std::fprintf(stderr, "Error: %s\n", message.c_str());
    else
        ErrorBox::show(message);
}

} // namespace

int main(int argc, char** argv) {
    Main::recordCwd();
    try {
        return ApplicationMain::main(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        // An rt::Error's text: its value ("null" for a null one), with its place in a script
        // when a script call raised it.
        report(e.what());
    }
    Application::current().onExit->dispatch(ErrorBox::EXIT_CODE);
    return ErrorBox::EXIT_CODE;
}
