#include "source/core/PluginManager.h"

#include "source/core/CoolUtil.h"
#include "source/core/HscriptGlobals.h"
#include "source/core/QTBAssets.h"

#include "runtime/Log.h"
#include "runtime/Registry.h"
#include "script/ClassTable.h"
#include "script/std/StdLib.h"

#include <map>
#include <set>

rt::Ref<script::InterpEx> PluginManager::interp = rt::make<script::InterpEx>();
rt::ListOf<std::string> PluginManager::hscriptClasses;

namespace {

// A shared name and where its value comes from: a registered class, a standard library class, or
// (for the two rows without either) a fixed value.
struct SharedName {
    const char* name;
    const char* registered; // class in the registry
    const char* library;    // standard library class
};

const SharedName kShared[] = {
    {"Conductor", "Conductor", nullptr},
    {"FlxSprite", "DynamicSprite", nullptr},
    {"FlxSound", "DynamicSound", nullptr},
    {"FlxAtlasFrames", "DynamicAtlasFrames", nullptr},
    {"FlxGroup", "FlxTypedGroup", nullptr},
    {"FlxAngle", "FlxAngle", nullptr},
    {"FlxMath", "FlxMath", nullptr},
    {"TitleState", "TitleState", nullptr},
    {"makeRangeArray", nullptr, nullptr},
    {"QTBAssets", "QTBAssets", nullptr},
    {"FlxG", nullptr, nullptr},
    {"FlxTimer", "FlxTimer", nullptr},
    {"FlxTween", "FlxTween", nullptr},
    {"Std", nullptr, "Std"},
    {"StringTools", nullptr, "StringTools"},
    {"MetroSprite", "MetroSprite", nullptr},
    {"FlxTrail", "FlxTrail", nullptr},
    {"FlxEase", "FlxEase", nullptr},
    {"Reflect", nullptr, "Reflect"},
    {"Character", "Character", nullptr},
    {"OptionsHandler", "OptionsHandler", nullptr},
    {"debug", nullptr, nullptr},
};

rt::Value sharedValue(const SharedName& row) {
    std::string_view name = row.name;
    if (row.registered) {
        if (const rt::ClassInfo* info = rt::Registry::findClass(row.registered))
            return rt::Registry::classValue(*info);
        static std::set<std::string_view> reported; // once per name, not once per interpreter
        if (reported.insert(name).second)
            RT_LOG("No class " + std::string(row.registered) + " is registered for the script name " +
                   std::string(name));
        return rt::Value();
    }
    if (row.library) return script::stdClass(row.library);
    if (name == "makeRangeArray") return rt::Registry::classValue(rt::classOf<CoolUtil>()).get("numberArray");
    if (name == "FlxG") return HscriptGlobals::view();
    return rt::Value(false); // debug
}

// The class list's lines, or none (with the reason in the log) when it cannot be read.
std::vector<std::string> readClassList(const std::string& path) {
    if (!QTBAssets::exists(path)) {
        RT_LOG(path + " does not exist; no plugin classes are loaded");
        return {};
    }
    try {
        // An empty line (an empty file is one) names no module.
        std::vector<std::string> names = CoolUtil::coolTextFile(path);
        std::erase(names, std::string());
        return names;
    } catch (const rt::Error& e) {
        RT_LOG(path + " cannot be read (" + e.what() + "); no plugin classes are loaded");
        return {};
    }
}

void addModuleFile(script::InterpEx& in, const std::string& path) {
    try {
        in.addModule(QTBAssets::getText(path), path);
    } catch (const rt::Error& e) {
        // The parser's and the interpreter's messages already begin with the file and line.
        RT_LOG(std::string("Skipped plugin module: ") + e.what());
    }
}

// The script class each name stands for now.
std::map<std::string, const script::ScriptClass*> classesByName() {
    std::map<std::string, const script::ScriptClass*> out;
    for (auto& name : script::ClassTable::names())
        out[name] = script::ClassTable::find(name);
    return out;
}

script::ScriptClass* superOf(const script::ScriptClass& cls) {
    const std::string& super = cls.decl().superName;
    return super.empty() ? nullptr : script::ClassTable::find(super);
}

// A class whose chain of script superclasses comes back to itself can never be made; each is
// logged with its module and taken out of the table, so the rest of the modules still serve.
void leaveOutCycles(const std::map<std::string, std::string>& definedBy) {
    for (const auto& [name, module] : definedBy) {
        script::ScriptClass* cls = script::ClassTable::find(name);
        if (!cls) continue;
        std::set<const script::ScriptClass*> seen;
        script::ScriptClass* c = superOf(*cls);
        while (c && c != cls && seen.insert(c).second)
            c = superOf(*c);
        if (c != cls) continue;
        const std::string& super = cls->decl().superName;
        RT_LOG("Plugin module " + module + ": class " + name + " extends itself" +
               (super == name ? std::string() : " through " + super) + "; left out");
        script::ClassTable::remove(*cls);
    }
}

// Loads the listed modules in order. A later module that defines a class again replaces it, as
// the class table does; the log names both modules, since one of them is usually a mistake.
void addModules(script::InterpEx& in, const std::vector<std::string>& names) {
    std::map<std::string, std::string> definedBy; // class name -> module, in this load
    for (auto& name : names) {
        std::string path = std::string(PluginManager::classFolder) + name + ".hx";
        if (!QTBAssets::exists(path)) {
            RT_LOG("Plugin module " + name + " has no file " + path);
            continue;
        }
        auto before = classesByName();
        addModuleFile(in, path);
        for (auto& [cls, now] : classesByName()) {
            auto old = before.find(cls);
            if (old != before.end() && old->second == now) continue;
            auto earlier = definedBy.find(cls);
            if (earlier != definedBy.end())
                RT_LOG("Plugin module " + name + " defines class " + cls + " again; module " +
                       earlier->second + " defined it first");
            definedBy[cls] = name;
        }
    }
    leaveOutCycles(definedBy);
}

} // namespace

script::Interp* PluginManager::addVarsToInterp(script::Interp* in) {
    if (!in) throw rt::Error("PluginManager.addVarsToInterp: no interpreter given");
    for (auto& row : kShared)
        in->variables.set(row.name, sharedValue(row));
    return in;
}

rt::Ref<script::Interp> PluginManager::createSimpleInterp() {
    auto in = rt::make<script::Interp>();
    addVarsToInterp(in.get());
    return in;
}

void PluginManager::init() {
    hscriptClasses.assign(readClassList(std::string(classFolder) + "classes.txt"));
    addVarsToInterp(interp.get());
    HscriptGlobals::init();
    addModules(*interp, hscriptClasses.toVector());
    RT_LOG(script::ClassTable::describe());
}

RT_REFLECT(PluginManager, "PluginManager", "PluginManager") {
    b.staticField("interp", &PluginManager::interp)
        .staticField("hscriptClasses", &PluginManager::hscriptClasses)
        .staticMethod("addVarsToInterp", &PluginManager::addVarsToInterp)
        .staticMethod("createSimpleInterp", &PluginManager::createSimpleInterp)
        .staticMethod("init", &PluginManager::init);
}
