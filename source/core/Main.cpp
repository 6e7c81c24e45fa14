#include "source/core/Main.h"

#include "source/core/PathScope.h"

std::optional<std::string> Main::cwd;

void Main::recordCwd() {
    cwd = PathScope::currentFolder();
    if (cwd && cwd->back() != '/' && cwd->back() != '\\') *cwd += '/';
}

int32_t Main::frameRate(const rt::Value& fpsCap) {
    if (!fpsCap.isNumber() || !(fpsCap.asFloat() >= 1)) return defaultFrameRate;
    return fpsCap.asFloat() >= maxFrameRate ? maxFrameRate : fpsCap.asInt();
}

RT_REFLECT(Main, "Main", "Main") {
    b.staticProperty("cwd", [] { return Main::cwd ? rt::Value(*Main::cwd) : rt::Value(); });
}
