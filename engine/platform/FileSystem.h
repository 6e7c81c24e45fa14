#pragma once

#include "engine/platform/UniqueFd.h"

#include <cstdint>
#include <string>
#include <vector>

// Plain file operations for the content tools. It confines nothing itself: the game's file
// facade decides which paths may be touched. Failures throw rt::Error naming the path.
class FileSystem {
  public:
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // With every missing parent.
    static void createDirectory(const std::string& path);
    // Overwrites the destination.
    static void copy(const std::string& from, const std::string& to);
    static std::string readText(const std::string& path);
    struct OpenFile {
        UniqueFd fd;
        int64_t size = 0;
    };
    // A regular file opened for reading, with its size: a folder, FIFO or device is refused before
    // anything waits on it.
    static OpenFile openRegular(const std::string& path);
    // Regular files only. A file longer than limit is refused before it is read, and no more
    // memory than the file holds is taken, whatever size it claims (a sparse file claims terabytes).
    static std::vector<uint8_t> readBytes(const std::string& path, int64_t limit = INT64_MAX);
    // Whole-file writes, atomic: readers see the old contents or the new, never a part.
    static void writeText(const std::string& path, const std::string& text);
    static void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
};
