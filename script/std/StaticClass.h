#pragma once

#include "runtime/ClassInfo.h"

#include <string>

namespace script {

// Builds the class value of a static-only library class (Math, Std, ...). These are not in the
// registry: an interpreter sees them only where they are bound.
class StaticClass {
  public:
    explicit StaticClass(std::string name);
    StaticClass& fn(std::string name, std::function<rt::Value(const rt::Args&)> body);
    StaticClass& constant(std::string name, rt::Value value);
    rt::Value value() const;
    const rt::ClassInfo& info() const { return *info_; }

  private:
    rt::ClassInfo* info_; // lives as long as the process, like registered classes
};

} // namespace script
