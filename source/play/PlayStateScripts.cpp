// PlayState's script bridge: scripts loaded under a name, called and read by name.
#include "source/play/PlayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "runtime/ClassInfo.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "script/ParserEx.h"
#include "source/core/PluginManager.h"
#include "source/core/QTBAssets.h"
#include "source/play/DialogueBox.h"
#include "source/play/RecordField.h"

#include <chrono>
#include <utility>

namespace {

constexpr const char* skipMessage = "Function doesn't exist, silently skipping...";

// The script text of folder + file, or nothing (logged) when neither extension has a file.
std::optional<std::string> scriptText(const std::string& path, const std::string& file) {
    std::optional<std::string> text = QTBAssets::getHscript(path + file);
    if (!text) RT_LOG("no script " + path + file + ".hscript or .hxs; nothing loaded");
    return text;
}

} // namespace

// The script is registered only after it has been parsed and executed, so an exception in either
// step leaves the tables without it. When no file is found, a script already loaded under the same
// name stays in use.
void PlayState::makeHaxeState(const std::string& name, const std::string& path, const std::string& file) {
    RT_LOG("opening a haxe state (because we are cool :))");
    std::optional<std::string> text = scriptText(path, file);
    if (!text) return;
    auto program = script::ParserEx().parseString(*text, path + file);
    rt::Ref<script::Interp> in = PluginManager::createSimpleInterp();
    // Must come before execute: the other way round, the empty default callbacks would overwrite
    // the functions the script has just declared.
    bindScriptInterface(*in, path);
    in->execute(program);
    // Registration has to come before the "start" call below, since callHscript finds the script
    // by its name in this table.
    hscriptStates->set(name, rt::Value(in));
    scriptFiles_[name] = path + file;
    callHscript("start", {recordField(SONG, "song")}, name);
    RT_LOG("executed");
}

// The module goes into the one interpreter shared by all such files, so the name plays no part.
// Its classes are reached by class name through instanceExClass.
void PlayState::makeHaxeExState(const std::string& name, const std::string& path, const std::string& file) {
    (void)name;
    RT_LOG("opening a haxe state (because we are cool :))");
    std::optional<std::string> text = scriptText(path, file);
    if (!text) return;
    RT_LOG("set stuff");
    exInterp->addModule(*text, path + file);
    RT_LOG("executed");
}

script::Interp* PlayState::scriptNamed(const std::string& name, const std::string& what) {
    // The name is recorded only when the lookup fails, and the log names just the first operation
    // skipped. A script loaded under that name later is found as usual.
    auto* in = hscriptStates->get(name).as<script::Interp>();
    // Once per name: the per-frame calls would otherwise repeat it every frame.
    if (!in && unknownScripts_.insert(name).second)
        RT_LOG("no script named " + name + " is loaded; " + what + " and later calls are skipped");
    return in;
}

void PlayState::callHscript(const std::string& function, const std::vector<rt::Value>& args,
                            const std::string& name) {
    script::Interp* in = scriptNamed(name, "calling " + function);
    if (!in) return;
    if (!in->variables.exists(function)) {
        RT_LOG(skipMessage);
        return;
    }
    auto file = scriptFiles_.find(name);
    // The file is shown where it is known, so that log lines and timings point to a script's
    // source and not just to its name.
    const std::string& shown = file != scriptFiles_.end() ? file->second : name;
    // Restored on the way out, a throw too: a script's call may reach another script's.
    struct Running {
        std::string& running;
        std::string outer;
        // If script A calls into script B, runningScript_ goes from A to B and back to A, so
        // destroyFromScript can name the script that is really running.
        ~Running() { running = std::move(outer); }
    } running{runningScript_, std::exchange(runningScript_, shown)};
    const auto start = std::chrono::steady_clock::now();
    rt::callValue(in->variables.get(function), rt::Args(args));
    // The time includes scripts called from inside this one: if A takes 5 ms and 2 of them are
    // spent in B, A is charged 5 and B 2. A call that throws adds nothing.
    scriptCost_.add(
        shown, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void PlayState::callAllHScript(const std::string& function, const std::vector<rt::Value>& args) {
    for (const std::string& name : hscriptStates->keys())
        callHscript(function, args, name);
}

void PlayState::setHaxeVar(const std::string& variable, const rt::Value& value, const std::string& name) {
    if (script::Interp* in = scriptNamed(name, "setting " + variable)) in->variables.set(variable, value);
}

rt::Value PlayState::getHaxeVar(const std::string& variable, const std::string& name) {
    // Looks the script up directly and not through scriptNamed, so reading from an unknown script
    // gives a null value without a log line.
    auto* in = hscriptStates->get(name).as<script::Interp>();
    return in ? in->variables.get(variable) : rt::Value();
}

void PlayState::setAllHaxeVar(const std::string& variable, const rt::Value& value) {
    for (const std::string& name : hscriptStates->keys())
        setHaxeVar(variable, value, name);
}

rt::Value PlayState::instanceExClass(const std::string& className, const std::vector<rt::Value>& args) {
    return exInterp->instanceExClass(className, rt::Args(args));
}

void PlayState::destroyFromScript() {
    // Only a play state that is no longer the current state is really destroyed here. While it is
    // running, the request is logged and dropped, because the frame in progress still uses its
    // members.
    if (FlxG::state != this) {
        destroy();
        return;
    }
    std::string line = (runningScript_.empty() ? std::string("a script") : runningScript_) +
                       ": destroying the play state while it plays is refused; the song goes on";
    // The line itself is the key, so each script file is reported once however often it asks.
    if (rt::LogOnce::first(line)) RT_LOG(line);
}

void PlayState::destroy() {
    // The scripts go first, while the objects they were given still exist; the base class's
    // destroy runs last, after the members used here are no longer needed.
    hscriptStates->clear();
    // Clears the dialogue box's finish callback, so the box no longer holds on to it. A missing
    // box or one of another type is passed over.
    if (auto* box = dynamic_cast<DialogueBox*>(doof.get())) box->finishThing = rt::Value();
    // The note atlas serves one song; the screens after it do not keep it.
    Note::gotFrames = nullptr;
    MusicBeatState::destroy();
}
