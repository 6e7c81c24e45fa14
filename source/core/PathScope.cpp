#include "source/core/PathScope.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

bool isSeparator(char c, PathStyle style) {
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

} // namespace

std::string PathScope::normalize(std::string_view path, PathStyle style) {
    std::string prefix;
    size_t start = 0;
    if (style == PathStyle::Windows && path.size() >= 2 && path[1] == ':') {
        prefix = std::string(path.substr(0, 2)); // drive letter: "C:"
        start = 2;
    } else if (style == PathStyle::Windows && path.size() >= 2 && isSeparator(path[0], style) &&
               isSeparator(path[1], style)) {
        prefix = "//"; // network share
        start = 2;
    }
    bool rooted = start < path.size() && isSeparator(path[start], style);

    // Empty segments are collapsed before ".." applies: "a//.." is the folder above "a", as the
    // file system reads it, not "a".
    std::vector<std::string_view> kept;
    size_t i = start;
    while (i <= path.size()) {
        size_t j = i;
        while (j < path.size() && !isSeparator(path[j], style))
            ++j;
        std::string_view seg = path.substr(i, j - i);
        if (seg == "..") {
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!rooted && prefix.empty())
                kept.push_back(seg); // a root has no parent
        } else if (!seg.empty() && seg != ".") {
            kept.push_back(seg);
        }
        i = j + 1;
    }

    std::string out = prefix;
    if (rooted && prefix != "//") out += '/';
    for (size_t k = 0; k < kept.size(); ++k) {
        if (k) out += '/';
        out += kept[k];
    }
    if (out.empty()) return rooted ? "/" : ".";
    return out;
}

bool PathScope::isAbsolute(std::string_view path, PathStyle style) {
    if (!path.empty() && path[0] == '/') return true;
    if (style == PathStyle::Windows)
        return (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') ||
               (path.size() >= 2 && path[1] == ':');
    return false;
}

std::string PathScope::absolute(std::string_view path, std::string_view base, PathStyle style) {
    if (isAbsolute(path, style)) return std::string(path);
    std::string out(base);
    if (out.empty() || !isSeparator(out.back(), style)) out += '/';
    return out + std::string(path);
}

bool PathScope::isWithin(std::string_view path, std::string_view root) {
    if (path.substr(0, root.size()) != root) return false;
    if (path.size() == root.size()) return true;
    return root.back() == '/' || path[root.size()] == '/';
}

std::optional<std::string> PathScope::resolve(const std::string& absolutePath) {
    // Find the longest prefix the file system can resolve; what follows it does not exist, so no
    // link can hide in it and folding it lexically is what any later open would meet.
    std::vector<size_t> cuts{absolutePath.size()};
    for (size_t i = absolutePath.size(); i-- > 1;)
        if (absolutePath[i] == '/') cuts.push_back(i);
    cuts.push_back(1);
    for (size_t cut : cuts) {
        std::string prefix = absolutePath.substr(0, cut);
        std::unique_ptr<char, decltype(&std::free)> real(realpath(prefix.c_str(), nullptr), &std::free);
        if (real) {
            std::string rest = absolutePath.substr(cut);
            return normalize(std::string(real.get()) + "/" + rest, PathStyle::Posix);
        }
        if (errno != ENOENT && errno != ENOTDIR) return std::nullopt; // a loop, no permission: refuse
    }
    return std::nullopt;
}

std::optional<std::string> PathScope::currentFolder() {
    std::unique_ptr<char, decltype(&std::free)> dir(getcwd(nullptr, 0), &std::free);
    if (!dir) return std::nullopt;
    return std::string(dir.get());
}
