#pragma once

#include "engine/core/FlxState.h"

#include <string>
#include <vector>

// A screen reaches another screen by its registered class name, so screens need not include
// each other and a screen that is not built yet is only a log line.
class StateByName {
  public:
    // Whether a registered class can be made into a state by name.
    static bool isStateClass(const rt::ClassInfo* info);
    // A new instance of the named class, made with those constructor arguments; null when no class
    // has that name or it is not a state.
    static rt::Ref<FlxState> make(const std::string& className, const std::vector<rt::Value>& args = {});
    // make, with the log line "<screen>: no <className> to switch to; staying here" when null.
    static rt::Ref<FlxState> find(const std::string& screen, const std::string& className,
                                  const std::vector<rt::Value>& args = {});
    // find, then FlxG.switchState; false (and the log line) when the screen stays.
    static bool switchTo(const std::string& screen, const std::string& className);
};
