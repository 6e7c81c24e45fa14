#pragma once

#include <string>

// The game's script mode (--script FILE, headless or in the open window): FILE runs in an
// interpreter from the script host with `Run` to drive the game, and trace prints to standard
// output.
class HscriptHeadless {
  public:
    // 0 when the script ran to its end; 1, with the error on standard error, when it raised one.
    static int run(const std::string& file);
};
