#pragma once

#include "runtime/Value.h"

#include <string>

// The menus' content files read as JSON through the file facade; a parse error names the file.
class JsonFile {
  public:
    // base + ".json", else base + ".jsonc"; raises the facade's read error when neither exists.
    static rt::Value readByBase(const std::string& base);
    // The file at exactly that path.
    static rt::Value read(const std::string& path);
    static rt::Value parse(const std::string& text, const std::string& path);
};
