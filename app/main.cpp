// The process entry: the working directory is recorded before anything reads content, and an
// error that nothing caught ends in the "Error" box and exit code -1.
#include "source/core/Main.h"
#include "engine/app/ErrorBox.h"
#include "engine/core/FlxG.h"
#include "runtime/Error.h"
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
    } catch (const rt::Error& e) {
        report(e.value().toString()); // a null error value reads "null"
    } catch (const std::exception& e) {
        report(e.what());
    }
    return ErrorBox::EXIT_CODE;
}
