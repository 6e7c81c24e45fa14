#pragma once

#include <string>
#include <string_view>

// Whole-file reads and writes on the disk. A write never leaves a half-written file behind: it
// goes to a temporary file in the same folder, is flushed, and then replaces the old file.
class DiskFile {
  public:
    // Anything at the path, a file or a folder.
    static bool exists(const std::string& path);
    // The file's bytes as they are (no text decoding); false for a folder or an unreadable file.
    static bool read(const std::string& path, std::string& out);
    // False when the folder is missing, not writable, or the disk is full; the old file is intact.
    static bool write(const std::string& path, std::string_view bytes);
};
