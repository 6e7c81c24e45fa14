#pragma once

#include "engine/platform/UniqueFd.h"
#include "runtime/Error.h"

#include <string>
#include <string_view>

// The one way the program opens a file by a path that content or a script can name. The kernel
// resolves the path beneath the working folder (openat2 with RESOLVE_BENEATH from a descriptor
// of it), so a link swapped in after any check still cannot lead outside; only regular files are
// read or written, so a FIFO never blocks. Paths are relative to the root or absolute inside it.
class FileGate {
  public:
    enum class Refusal { Outside, Missing, NotAFile, Failed };
    // Names the path and the reason; never tells whether anything outside the root exists.
    class Refused : public rt::Error {
      public:
        Refused(Refusal why, const std::string& message) : rt::Error(message), why(why) {}
        const Refusal why;
    };

    // The folder every path is opened beneath, set on the main thread. Until one is set (and
    // after clearRoot) it is the process's current folder at the moment of each open.
    static void setRoot(const std::string& folder);
    static void clearRoot();

    // The whole of a regular file.
    static std::string read(const std::string& path);
    // A file or a folder is there.
    static bool exists(const std::string& path);
    // A folder, opened for listing.
    static UniqueFd openFolder(const std::string& path);
    // Replaces the file's contents atomically, keeping its mode; a link to a file inside is
    // written through. The folder must exist.
    static void write(const std::string& path, std::string_view bytes);
    // Replaces the file's contents atomically with the whole of the open source, copied a bounded
    // chunk at a time, so no file needs its size in memory. As write otherwise.
    static void copyIn(const std::string& path, int source);
    // A regular file opened for reading.
    static UniqueFd openRead(const std::string& path);
    // Deletes a file or an empty folder; false when nothing is there.
    static bool remove(const std::string& path);
    // Deletes the temporaries a killed write left beside the file; a folder that cannot be opened
    // holds none to delete.
    static void removeStaleTemporaries(const std::string& path);
    // Creates the folder and every missing parent, each one inside the folder above it as opened
    // beneath the root, so no link can carry the new folders outside.
    static void makeFolders(const std::string& path);
};
