#include "source/core/Main.h"

#include "source/core/PathScope.h"

std::optional<std::string> Main::cwd;

void Main::recordCwd() {
    cwd = PathScope::currentFolder();
    if (cwd && cwd->back() != '/' && cwd->back() != '\\') *cwd += '/';
}

RT_REFLECT(Main, "Main", "Main") {
    b.staticProperty("cwd", [] { return Main::cwd ? rt::Value(*Main::cwd) : rt::Value(); });
}
