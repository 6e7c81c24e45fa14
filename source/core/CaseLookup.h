#pragma once

#include <string>

// Content made on Windows names its files in any case. When a path does not exist as written,
// this finds it component by component ignoring case; an exact match always wins.
class CaseLookup {
  public:
    // The path with the case of each existing component taken from the disk; components after
    // the first one that matches nothing are kept as written.
    static std::string find(const std::string& path);
};
