#pragma once

#include "source/core/Main.h"
#include "tests/core/TempFolder.h"

#include <filesystem>

// A fresh temporary folder that is the working directory (and the facade's scope) for one test.
// Inside it, "game/" is the scope; "outside/" lies next to it, beyond the scope.
class ScratchFolder : public TempFolder {
  public:
    ScratchFolder() : TempFolder("quovel-core") {
        previous_ = std::filesystem::current_path();
        std::filesystem::create_directories(at("game"));
        std::filesystem::create_directories(at("outside"));
        std::filesystem::current_path(at("game"));
        Main::recordCwd();
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous_);
        Main::recordCwd();
    }

  private:
    std::filesystem::path previous_;
};
