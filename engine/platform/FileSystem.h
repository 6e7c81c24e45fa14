#pragma once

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
    // Regular files only: a folder, FIFO or device is refused before it is read.
    static std::vector<uint8_t> readBytes(const std::string& path);
    // Whole-file writes, atomic: readers see the old contents or the new, never a part.
    static void writeText(const std::string& path, const std::string& text);
    static void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
};
