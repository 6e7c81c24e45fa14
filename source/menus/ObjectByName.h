#pragma once

#include "runtime/Value.h"
#include <vector>

#include <string>

// Objects and statics of classes that other parts of the game register, reached by class name so
// the menus build before those classes exist: a missing class or member is a log line, not an error.
class ObjectByName {
  public:
    // A new instance, or null (with the log line "<who>: no <className> to make") when the class is
    // not registered or cannot be made by name.
    static rt::Value make(const std::string& who, const std::string& className,
                          const std::vector<rt::Value>& args);
    // A static field's value; null (with a log line) when the class or the field is missing.
    static rt::Value getStatic(const std::string& who, const std::string& className,
                               const std::string& field);
    // Sets a static field; false (with a log line) when the class or the field is missing.
    static bool setStatic(const std::string& who, const std::string& className, const std::string& field,
                          const rt::Value& value);
};
