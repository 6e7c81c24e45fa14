#pragma once

#include <optional>
#include <string>

// Opens a path beneath a folder one component at a time, following links itself and never
// leaving the folder: what the file gate does where the kernel cannot (no openat2, or an absolute
// link that points back inside).
class BeneathWalk {
  public:
    // The descriptor opened with flags (O_NOFOLLOW and O_CLOEXEC added), or -errno; -EXDEV when
    // the path or a link on it leads outside, decided before anything outside is looked at.
    static int open(int root, const std::string& rootPath, const std::string& relative, int flags);
    // An absolute path whose leading components are the root's, as a path below the root ("."
    // for the root itself); a relative path as it is; none for an absolute path elsewhere.
    static std::optional<std::string> below(const std::string& path, const std::string& rootPath);
};
