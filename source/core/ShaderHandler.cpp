/*
 * Loads a shader's script from its folder under assets/shaders, runs it in an interpreter of its
 * own and keeps that interpreter under a state name. The constructor does this once and then calls
 * the script's create; afterwards the call, set and get methods find the interpreter by state name
 * and work on its variables, which hold its functions too. A missing script raises, while a
 * missing state or function is logged and skipped.
 */
#include "source/core/ShaderHandler.h"

#include "source/core/PluginManager.h"
#include "source/core/QTBAssets.h"

#include "engine/render/FlxGraphicsShader.h"
#include "runtime/Log.h"
#include "runtime/Registry.h"
#include "script/ParserEx.h"

namespace {
const rt::Value& doNothing() {
    static const rt::Value fn(rt::makeFunction("nothing", [](const rt::Args&) { return rt::Value(); }));
    return fn;
}
} // namespace

// For folder "glow", folder_ is "assets/shaders/glow/" and the script is shader.hscript or
// shader.hxs in it. create is called last because callAllHScript finds only states already stored.
ShaderHandler::ShaderHandler(const std::string& folder) : folder_("assets/shaders/" + folder + "/") {
    makeHaxeState("shader", folder_, "shader");
    callAllHScript("create", {});
}

void ShaderHandler::makeHaxeState(const std::string& state, const std::string& path,
                                  const std::string& file) {
    RT_LOG("opening a haxe state (because we are cool :))");
    auto text = QTBAssets::getHscript(path + file);
    if (!text)
        throw rt::Error("The shader folder " + path + " has no script " + file + ".hscript or " + file +
                        ".hxs");
    auto program = script::ParserEx().parseString(*text, path + file);
    rt::Ref<script::Interp> in = PluginManager::createSimpleInterp();
    in->variables.set("FlxShader", rt::Registry::classValue(rt::classOf<FlxGraphicsShader>()));
    // These defaults go in before the script runs, so its own definitions replace them. A script
    // without update then gets a silent no-op instead of a log line on each update call.
    in->variables.set("update", doNothing());
    in->variables.set("new", doNothing());
    RT_LOG("set stuff");
    {
        // Covers the script's top-level code and ends with the block; callHscript opens its own
        // scope for later calls.
        FlxShader::OriginScope origin(folder_);
        in->execute(program);
    }
    // Stored only after execute returns, so a script that raises leaves no state behind.
    hscriptStates->set(state, rt::Value(in));
    RT_LOG("executed");
}

script::Interp* ShaderHandler::stateOf(const std::string& state, const std::string& what) {
    // Gives null for an unknown name and also for a stored value that is not an interpreter, so
    // callers need just one check.
    auto* in = hscriptStates->get(state).as<script::Interp>();
    if (!in) RT_LOG("No script state " + state + " in this shader; " + what + " is skipped");
    return in;
}

void ShaderHandler::callHscript(const std::string& func, const std::vector<rt::Value>& args,
                                const std::string& state) {
    script::Interp* in = stateOf(state, "calling " + func);
    if (!in) return;
    if (!in->variables.exists(func)) {
        RT_LOG(skipMessage);
        return;
    }
    FlxShader::OriginScope origin(folder_);
    rt::callValue(in->variables.get(func), rt::Args(args));
}

void ShaderHandler::callAllHScript(const std::string& func, const std::vector<rt::Value>& args) {
    for (auto& state : hscriptStates->keys())
        callHscript(func, args, state);
}

void ShaderHandler::setHaxeVar(const std::string& name, const rt::Value& value, const std::string& state) {
    if (script::Interp* in = stateOf(state, "setting " + name)) in->variables.set(name, value);
}

rt::Value ShaderHandler::getHaxeVar(const std::string& name, const std::string& state) {
    script::Interp* in = stateOf(state, "reading " + name);
    // A null result can mean a missing state as well as a variable that holds null; the log line
    // tells them apart.
    return in ? in->variables.get(name) : rt::Value();
}

void ShaderHandler::setAllHaxeVar(const std::string& name, const rt::Value& value) {
    for (auto& state : hscriptStates->keys())
        setHaxeVar(name, value, state);
}

void ShaderHandler::update(double elapsed) {
    callAllHScript("update", {rt::Value(elapsed)});
}

RT_REFLECT(ShaderHandler, "ShaderHandler", "ShaderHandler") {
    using H = ShaderHandler;
    // The constructor loads and runs the shader's script, so creating one from a script can raise
    // when the folder has none.
    b.ctor<std::string>()
        .field("hscriptStates", &H::hscriptStates)
        .field("exInterp", &H::exInterp)
        .field("haxeSprites", &H::haxeSprites)
        .method("callHscript", &H::callHscript)
        .method("callAllHScript", &H::callAllHScript)
        .method("setHaxeVar", &H::setHaxeVar)
        .method("getHaxeVar", &H::getHaxeVar)
        .method("setAllHaxeVar", &H::setAllHaxeVar)
        .method("makeHaxeState", &H::makeHaxeState)
        .method("update", &H::update);
}
