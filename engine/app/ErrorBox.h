#pragma once

#include <string>

// The fatal-error report: a modal "Error" box, or standard error when no display can show one.
class ErrorBox {
  public:
    static void show(const std::string& message);
    // The process exit code after an uncaught error.
    static constexpr int EXIT_CODE = -1;
};
