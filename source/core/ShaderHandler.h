#pragma once

#include "runtime/Binding.h"
#include "runtime/StringMap.h"
#include "script/InterpEx.h"

#include <string>
#include <vector>

// A scripted shader: the script of a folder under assets/shaders/ runs in an interpreter of its
// own, its create is called once, and the owner passes later calls (above all update) on to it.
class ShaderHandler : public rt::Object {
    RT_CLASS(ShaderHandler)
  public:
    explicit ShaderHandler(const std::string& folder);

    // State name to plain interpreter; "shader" is made by the constructor.
    rt::Ref<rt::StringMap> hscriptStates = rt::make<rt::StringMap>();
    rt::Ref<script::InterpEx> exInterp = rt::make<script::InterpEx>();
    // Kept for scripts, which may store objects in it by name.
    rt::Ref<rt::StringMap> haxeSprites = rt::make<rt::StringMap>();

    // Calls a function of one state's script; a missing function or state is logged and skipped.
    void callHscript(const std::string& func, const std::vector<rt::Value>& args, const std::string& state);
    void callAllHScript(const std::string& func, const std::vector<rt::Value>& args);
    void setHaxeVar(const std::string& name, const rt::Value& value, const std::string& state);
    rt::Value getHaxeVar(const std::string& name, const std::string& state);
    void setAllHaxeVar(const std::string& name, const rt::Value& value);
    // Loads and runs path + file (a script extension is tried in order) as the state's script.
    void makeHaxeState(const std::string& state, const std::string& path, const std::string& file);
    void update(double elapsed);

    static constexpr const char* skipMessage = "Function doesn't exist, silently skipping...";

  private:
    // "assets/shaders/<folder>/": shaders its scripts make name it in their compile errors.
    std::string folder_;
    script::Interp* stateOf(const std::string& state, const std::string& what);
};
