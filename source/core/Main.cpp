/*
 * Sets up the process folder, the fonts, the frame rate and the first state, then builds the
 * engine's game with the memory overlay on it. The folder comes first, because the options that
 * give the frame rate are read through the file facade.
 */
#include "source/core/Main.h"

#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/platform/FileGate.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Error.h"
#include "source/core/GameFonts.h"
#include "source/core/MemoryCounter.h"
#include "source/core/OptionsHandler.h"
#include "source/core/PathScope.h"
#include "source/core/StateByName.h"

std::optional<std::string> Main::cwd;

void Main::recordCwd() {
    cwd = PathScope::currentFolder();
    // The trailing separator makes the folder usable as a plain prefix; either slash counts as
    // one.
    if (cwd && cwd->back() != '/' && cwd->back() != '\\') *cwd += '/';
    // The engine's loaders open beneath the same folder.
    if (cwd)
        FileGate::setRoot(*cwd);
    else
        FileGate::clearRoot();
}

int32_t Main::frameRate(const rt::Value& fpsCap) {
    // Written as a negated comparison so that NaN also takes the default. For example, 0.5 gives
    // 60, 59.9 gives 59 and 5000 gives 1000.
    if (!fpsCap.isNumber() || !(fpsCap.asFloat() >= 1)) return defaultFrameRate;
    return fpsCap.asFloat() >= maxFrameRate ? maxFrameRate : fpsCap.asInt();
}

rt::Value Main::firstState() {
    // Reached by its registered name, as the screens reach each other, so core needs no menu.
    const rt::ClassInfo* info = rt::Registry::findClass(firstStateName);
    // This check must stay ahead of the dereference below, since the lookup gives a pointer.
    if (!StateByName::isStateClass(info))
        throw rt::Error(std::string("Main: no state class ") + firstStateName);
    return rt::Registry::classValue(*info);
}

Main::Main() {
    if (!cwd) recordCwd();
    GameFonts::registerFamilies();
    int32_t rate = frameRate(OptionsHandler::get_options()->get("fpsCap"));
    game = rt::make<FlxGame>(0, 0, firstState(), 1, rate, rate, true, false);
    memoryCounter = rt::make<MemoryCounter>(10, 3, 0xFFFFFF);
    game->overlays->add(memoryCounter.get());
}

// Defined here because the header only forward-declares the classes its references hold.
Main::~Main() = default;

RT_REFLECT(Main, "Main", "Main") {
    b.field("game", &Main::game).staticProperty("cwd", [] {
        return Main::cwd ? rt::Value(*Main::cwd) : rt::Value();
    });
}
