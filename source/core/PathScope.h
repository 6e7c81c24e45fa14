#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a platform writes paths: Windows also separates with "\" and has drive letters.
enum class PathStyle { Posix, Windows };

// Decides whether a path lies inside a folder, the way the file system will see it.
class PathScope {
  public:
#ifdef _WIN32
    static constexpr PathStyle native = PathStyle::Windows;
#else
    static constexpr PathStyle native = PathStyle::Posix;
#endif

    // Lexical form: separators unified, "." and empty segments dropped, ".." folded into the
    // segment before it (kept when nothing is before it), no trailing slash.
    static std::string normalize(std::string_view path, PathStyle style = native);
    static bool isAbsolute(std::string_view path, PathStyle style = native);
    // The path joined to the base folder unless it is already absolute.
    static std::string absolute(std::string_view path, std::string_view base, PathStyle style = native);
    // True when the normalised path is the normalised root or lies below it.
    static bool isWithin(std::string_view path, std::string_view root);
    // The absolute path as the file system resolves it: symbolic links of the longest existing
    // prefix followed, the rest folded lexically. Empty when the file system refuses to tell.
    static std::optional<std::string> resolve(const std::string& absolutePath);
    // The process's current folder; empty when it cannot be read.
    static std::optional<std::string> currentFolder();
};
