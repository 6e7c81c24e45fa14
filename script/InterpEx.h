#pragma once

#include "script/Interp.h"

namespace script {

// The extended interpreter of the script-class extension: it also has Type, Math and Std, adds
// modules of class declarations to the one class table of the process, and makes instances of
// registered script classes by name.
class InterpEx : public Interp {
    RT_CLASS(InterpEx)
  public:
    InterpEx();
    // Reads class declarations as well.
    rt::Value executeText(std::string_view text, std::string_view origin = "hscript") override;
    // Parses a module and registers every class it declares (again, if it was added before).
    void addModule(std::string_view text, std::string_view origin = "module");
    rt::Value instanceExClass(std::string_view name, const rt::Args& args);
};

} // namespace script
