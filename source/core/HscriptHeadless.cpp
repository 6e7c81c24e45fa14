#include "source/core/HscriptHeadless.h"

#include "script/CallDeadline.h"

#include "source/core/PluginManager.h"
#include "source/core/ScriptedRun.h"

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "runtime/CycleCollector.h"
#include "script/ParserEx.h"
#include "script/std/StdLib.h"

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
    int code = 0;
    rt::Ref<script::Interp> in;
    try {
        FlxG::headless = !Window::current();
        ScriptedRun::begin();
        PluginManager::init();
        auto program = script::ParserEx().parseString(readScript(file), file);
        in = PluginManager::createSimpleInterp();
        in->variables.set("Run", rt::Registry::classValue(rt::classOf<ScriptedRun>()));
        // Classes by name, for what the shared names leave out.
        in->variables.set("Type", script::stdClass("Type"));
        script::CallDeadline::Unbounded driver;
        in->execute(program);
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        code = 1;
    }
    // The run is the program's end: exit listeners run while the script's interpreter lives.
    Application::current().onExit->dispatch(code);
    ScriptedRun::finish();
    std::fflush(stdout);
    // The run is over: what the script left in cycles goes with its interpreter.
    in = nullptr;
    rt::CycleCollector::collect();
    return code;
}
