#pragma once

#include "script/Variables.h"

#include <string>

namespace script {

struct Frame;
struct Node;

// A name looked up in the running interpreter's variables, with the entry cached per interpreter;
// failing that, a script class or a registered class or enum of that name.
struct GlobalRef {
    std::string name;
    mutable uint64_t serial = 0;
    mutable Variables::Entry* entry = nullptr;

    rt::Value get(Frame& f, const Node& at) const;
    const rt::Value* peek(Frame& f) const {
        Variables::Entry& e = entryIn(f);
        return e.present && !e.weak ? &e.value : nullptr;
    }
    void set(Frame& f, rt::Value v) const;

  private:
    Variables::Entry& entryIn(Frame& f) const;
};

} // namespace script
