#pragma once

#include "script/Ast.h"

#include <memory>
#include <string_view>

namespace script {

// Parses script text into a program the interpreter runs. Type annotations, type parameters and
// metadata are read and ignored. Errors are ScriptErrors naming the origin and line.
class Parser {
  public:
    Parser() = default;
    virtual ~Parser() = default;
    std::shared_ptr<const Program> parseString(std::string_view text, std::string_view origin = "hscript");

  protected:
    explicit Parser(bool allowTypes) : allowTypes_(allowTypes) {}

  private:
    bool allowTypes_ = false;
};

} // namespace script
