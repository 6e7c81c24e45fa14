#pragma once

#include <string>

// Replaces a file's contents so that a crash at any moment leaves either the old file or the
// new one: write a temporary file beside it, flush it to disk, rename it over, flush the folder.
class AtomicFile {
  public:
    // Throws rt::Error naming the file and the failing step.
    static void write(const std::string& path, const std::string& contents);
};
