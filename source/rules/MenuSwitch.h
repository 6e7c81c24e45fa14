#pragma once

#include <string>

// The menus leave for another screen by its class name, through the loading switch; a screen that
// is not built yet is a log line and the menu stays.
class MenuSwitch {
  public:
    static bool to(const std::string& screen, const std::string& className);
};
