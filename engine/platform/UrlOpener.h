#pragma once

#include <functional>
#include <string>
#include <vector>

// Opens web pages in the user's browser: http and https only, handed to xdg-open as one
// argument, never through a shell.
class UrlOpener {
  public:
    // False (with a log line) for anything that is not a plain http(s) address, or when nothing
    // could be started.
    static bool open(const std::string& url);
    static bool isWebAddress(const std::string& url);
    // How the opener is started; tests put a recorder here.
    static std::function<bool(const std::vector<std::string>& argv)> launch;
};
