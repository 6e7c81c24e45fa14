/*
 * Brings the program up, runs it and takes it down. main publishes the metadata and save location
 * first, then reads the arguments, opens a window unless headless, and runs either a script or the
 * game loop. Both ways give one exit code, which goes to the exit listeners before the services
 * stop and the cycle collector runs.
 */
#include "source/core/ApplicationMain.h"

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/app/WindowAttributes.h"
#include "engine/assets/EngineAssets.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/save/FlxSave.h"
#include "runtime/CycleCollector.h"
#include "source/core/HscriptHeadless.h"
#include "source/core/Main.h"
#include "source/core/Paths.h"

#include <memory>

namespace {

struct Options {
    bool headless = false;
    int32_t frames = 0;
    std::string script;
};

Options readOptions(const std::vector<std::string>& args) {
    Options o;
    // An option that takes a value counts only when another argument follows, so a trailing
    // "--frames" is ignored. "--frames -5" gives 0, as does text atoi cannot read.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--headless")
            o.headless = true;
        else if (args[i] == "--frames" && i + 1 < args.size())
            o.frames = std::max(0, std::atoi(args[++i].c_str()));
        else if (args[i] == "--script" && i + 1 < args.size())
            o.script = args[++i];
    }
    return o;
}

} // namespace

void ApplicationMain::registerMeta() {
    auto& meta = *Application::current().meta;
    meta.set("build", build);
    meta.set("company", company);
    meta.set("file", file);
    meta.set("name", name);
    meta.set("version", version);
}

int ApplicationMain::main(const std::vector<std::string>& args) {
    registerMeta();
    FlxSave::company = company;
    FlxSave::file = file;
    Paths::registry = [](const std::string& id, const std::string&) {
        return EngineAssets::find(id) != nullptr;
    };

    WindowAttributes attributes;
    attributes.title = name;
    // The attributes take their arguments here, before the window below is built from them.
    Options options = readOptions(attributes.applyCommandLine(args));
    FlxG::headless = options.headless;
    std::unique_ptr<Window> window;
    if (!options.headless) window = std::make_unique<Window>(attributes);
    int code = 0;
    if (!options.script.empty()) {
        code = HscriptHeadless::run(options.script);
    } else {
        // This reference ends with the block, so the exit listeners run after it is released.
        rt::Ref<Main> game = rt::make<Main>();
        code = game->game->run(options.frames);
    }
    Application::current().onExit->dispatch(code);
    FlxG::shutdownServices();
    rt::CycleCollector::collect(); // the last state ended with the game
    return code;
}

RT_REFLECT(ApplicationMain, "ApplicationMain", "ApplicationMain") {}
