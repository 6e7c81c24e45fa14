#pragma once

#include "tests/core/ScratchFolder.h"

#include <filesystem>
#include <initializer_list>
#include <string>

// Copies those parts of the repository's pack into the scratch folder's "game/" (the working
// directory), then lays the fixture folder over them.
inline void copyPack(const ScratchFolder& folder, const std::filesystem::path& repo,
                     std::initializer_list<const char*> parts, const char* fixture) {
    namespace fs = std::filesystem;
    for (const char* part : parts) {
        fs::path target = folder.at("game/" + std::string(part));
        fs::create_directories(target.parent_path());
        fs::copy(repo / part, target, fs::copy_options::recursive);
    }
    fs::copy(repo / fixture, folder.at("game"),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}
