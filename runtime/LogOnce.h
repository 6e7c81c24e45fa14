#pragma once

#include <string>

namespace rt {

// Lines a caller would repeat every frame (a missing file, a class not built yet) are logged once
// per visit of a screen: the game empties the scope at every state switch, so a second song logs
// its own missing files, and no log test depends on what ran before it. Main-thread only.
class LogOnce {
  public:
    // True the first time this line comes since the scope was last emptied.
    static bool first(const std::string& line);
    static void reset();
};

} // namespace rt
