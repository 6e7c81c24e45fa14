#pragma once

#include "source/core/Main.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A fresh temporary folder that is the working directory (and the facade's scope) for one test.
// Inside it, "game/" is the scope; "outside/" lies next to it, beyond the scope.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quovel-core-XXXXXX").string();
        base_ = mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::create_directories(base_ / "game");
        std::filesystem::create_directories(base_ / "outside");
        std::filesystem::current_path(base_ / "game");
        Main::recordCwd();
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous_);
        Main::recordCwd();
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    // A path below the folder, in or next to the scope.
    std::filesystem::path at(const std::string& relative) const { return base_ / relative; }
    // Writes a file below the folder, creating its folders.
    void put(const std::string& relative, const std::string& content) const {
        auto path = at(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(at(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::filesystem::path base_;
    std::filesystem::path previous_;
};
