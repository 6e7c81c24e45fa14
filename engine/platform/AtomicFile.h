#pragma once

#include <string>
#include <string_view>
#include <utility>

// The program's one way of replacing a file's contents so that a crash at any moment leaves the
// old file or the new one: write a temporary file beside it (the file's name, a dot and six
// letters or digits), flush it, give it the old file's mode, rename it over, flush the folder.
// A write first deletes the temporaries that killed writes of the same file left; a writer holds
// a lock on its own temporary, so one still being written is never taken for a stale one.
class AtomicFile {
  public:
    // Anywhere: for the per-user save folder and paths the user picked in a dialog. Paths that
    // content or a script can name go through FileGate::write instead. Throws rt::Error naming
    // the file and the failing step.
    static void write(const std::string& path, std::string_view contents);
    // The file called name in the open folder; path names it in errors.
    static void writeAt(int folder, const std::string& name, std::string_view contents,
                        const std::string& path);
    // Whether entry is a temporary file of the file called name.
    static bool isTemporaryOf(const std::string& name, const std::string& entry);
    // Deletes the temporary files a killed writer left beside the file.
    static void removeStaleTemporaries(const std::string& path);
    // The same in the open folder, for the file called name.
    static void removeStaleTemporariesAt(int folder, const std::string& name);
    // Called with the path just before each rename into place, when set: tests stop the process
    // there as a kill would.
    static void (*beforeRename)(const std::string& path);
    // The folder holding the file ("." or "/" when the path names none) and the file's name.
    static std::pair<std::string, std::string> folderAndName(const std::string& path);
};
