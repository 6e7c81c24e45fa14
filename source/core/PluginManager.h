#pragma once

#include "runtime/Binding.h"
#include "script/InterpEx.h"

#include <string>
#include <vector>

// Gives every script interpreter of the game the same starting names, and loads the plugin
// classes listed in the content folder into the one class table that extended interpreters share.
class PluginManager {
    RT_STATIC_CLASS(PluginManager)
  public:
    static rt::Ref<script::InterpEx> interp;
    // The class list as the last init read it.
    static rt::ListOf<std::string> hscriptClasses;

    // Binds the shared names into the interpreter (replacing earlier values) and returns it.
    static script::Interp* addVarsToInterp(script::Interp* in);
    static rt::Ref<script::Interp> createSimpleInterp();
    // Reads the class list, binds the shared names into interp and adds every listed module. A
    // missing list or a module that fails is logged and skipped, so content faults never stop the game.
    static void init();

    static constexpr const char* classFolder = "assets/scripts/plugin_classes/";
};
