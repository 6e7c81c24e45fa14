#pragma once

#include "runtime/Value.h"

#include <string>

namespace script {

struct Frame;
struct Node;

// A name looked up in the running interpreter's variables, with the variable's index cached per
// interpreter; failing that, a script class or a registered class or enum of that name.
struct GlobalRef {
    std::string name;
    mutable uint64_t serial = 0;
    mutable int index = -1;

    rt::Value get(Frame& f, const Node& at) const;
    void set(Frame& f, rt::Value v) const;

  private:
    int indexIn(Frame& f) const;
};

} // namespace script
