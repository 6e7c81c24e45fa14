#pragma once

#include "runtime/Value.h"

#include <string>

// The menus' content files read as JSON through the file facade; a parse error names the file,
// the line and the column ("<file>:<line>:<col>: ...").
class JsonFile {
  public:
    // base + ".json", else base + ".jsonc"; raises the facade's read error when neither exists.
    static rt::Value readByBase(const std::string& base);
    // The same, but null when neither file exists: for content that may be left out.
    static rt::Value readOptional(const std::string& base);
    // The file a base name stands for: base + ".json" when it exists, else base + ".jsonc".
    static std::string fileOf(const std::string& base);
    // The file at exactly that path.
    static rt::Value read(const std::string& path);
    static rt::Value parse(const std::string& text, const std::string& path);
};
