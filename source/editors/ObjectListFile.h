#pragma once

#include "runtime/Record.h"

#include <string>

// A content list whose root is an object of named entries (the character list, the stage list),
// read for a wizard to add one entry and written back, whole, to the very file it came from.
class ObjectListFile {
  public:
    std::string path;
    rt::Ref<rt::Record> list;

    // The file at exactly that path; an error naming it when it is missing, does not parse or its
    // root is not an object.
    static ObjectListFile load(const std::string& path);
    // base.json when it exists, else base.jsonc, as every reader looks it up.
    static ObjectListFile loadByBase(const std::string& base);
    // The list as indented JSON.
    std::string text() const;
};
