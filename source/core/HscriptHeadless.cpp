#include "source/core/HscriptHeadless.h"

#include "source/core/PluginManager.h"

#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"
#include "runtime/CycleCollector.h"
#include "script/ParserEx.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
std::string readScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw rt::Error("Cannot read the script " + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

int HscriptHeadless::run(const std::string& file) {
    int status = 0;
    try {
        FlxG::headless = true;
        // A blank state under a stepped game, so FlxG.game and FlxG.state are there for the script.
        auto game = rt::make<FlxGame>(0, 0, rt::Value(rt::make<FlxState>()));
        game->step(0);
        PluginManager::init();
        auto program = script::ParserEx().parseString(readScript(file), file);
        PluginManager::createSimpleInterp()->execute(program);
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    std::fflush(stdout);
    // The run ends the blank state: what the script left in cycles goes with it.
    rt::CycleCollector::collect();
    return status;
}
