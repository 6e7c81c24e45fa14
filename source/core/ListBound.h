#pragma once

#include "runtime/Array.h"

#include <cstddef>
#include <string>
#include <vector>

// Lists read from content are cut at a bound no real content comes near, so a huge file cannot
// make the game build, lay out or hold more than it can: what is past the bound is ignored, with
// one log line naming the file and the count. Text shown from content is cut the same way.
class ListBound {
  public:
    static constexpr size_t kMostEntries = 10000;

    static void cut(std::vector<std::string>& list, size_t most, const std::string& file, const char* what);
    static void cut(rt::Array& list, size_t most, const std::string& file, const char* what);
    // Cut at a character boundary, so a UTF-8 character is never split; true when it was cut.
    static bool cutText(std::string& text, size_t most);
    static void cutText(std::string& text, size_t most, const std::string& file);

  private:
    static void report(size_t count, size_t most, const std::string& file, const char* what);
};
