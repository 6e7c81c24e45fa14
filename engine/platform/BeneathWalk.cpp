/*
 * Walks a path with a queue of components still to visit and a stack of descriptors for the
 * folders entered. A ".." pops the stack instead of asking the kernel, so it cannot climb past the
 * root, and a link's target is spliced into the front of the queue. The last component is opened
 * with the caller's flags, the earlier ones only as places to stand.
 */
#include "engine/platform/BeneathWalk.h"

#include "engine/platform/UniqueFd.h"

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

// The same bound on links as the kernel's.
constexpr int maxLinks = 40;

// Drops empty parts and "." but keeps "..", which open() must judge: "/a//./b/../c" gives a, b,
// .., c.
std::vector<std::string> componentsOf(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = slash + 1;
    }
    return parts;
}

// The link's target, read through a descriptor of the link itself (O_PATH | O_NOFOLLOW).
std::optional<std::string> targetOf(int link, const struct stat& st) {
    // readlinkat() cuts a long target without an error, so a completely filled buffer may hold
    // only part of it. The spare byte makes room to tell, and a full buffer is doubled and read
    // again.
    std::string target(size_t(st.st_size) + 1, '\0');
    for (;;) {
        ssize_t n = readlinkat(link, "", target.data(), target.size());
        if (n < 0) return std::nullopt;
        if (size_t(n) < target.size()) return target.substr(0, size_t(n));
        target.resize(target.size() * 2);
    }
}

} // namespace

std::optional<std::string> BeneathWalk::below(const std::string& path, const std::string& rootPath) {
    if (path.empty() || path[0] != '/') return path;
    auto parts = componentsOf(path);
    auto root = componentsOf(rootPath);
    if (rootPath.empty() || parts.size() < root.size()) return std::nullopt;
    // Whole components are compared, so with root "/game" the path "/game/a/b" gives "./a/b" while
    // "/game2/a" gives none.
    for (size_t i = 0; i < root.size(); ++i)
        if (parts[i] != root[i]) return std::nullopt;
    std::string rest = ".";
    for (size_t i = root.size(); i < parts.size(); ++i)
        rest += "/" + parts[i];
    return rest;
}

int BeneathWalk::open(int root, const std::string& rootPath, const std::string& relative, int flags) {
    flags |= O_NOFOLLOW | O_CLOEXEC;
    std::vector<UniqueFd> entered; // the folders below the root, innermost last
    // The root descriptor is borrowed from the caller and is never closed here.
    auto here = [&] { return entered.empty() ? root : entered.back().get(); };
    auto first = componentsOf(relative);
    std::deque<std::string> todo(first.begin(), first.end());
    int links = 0;
    while (!todo.empty()) {
        std::string name = todo.front();
        todo.pop_front();
        if (name == "..") {
            // Refused even if later components would lead back inside.
            if (entered.empty()) return -EXDEV;
            entered.pop_back();
            continue;
        }
        UniqueFd link;
        struct stat st;
        if (todo.empty()) {
            int fd = openat(here(), name.c_str(), flags);
            // With O_PATH and O_NOFOLLOW, opening a link succeeds and yields the link itself, so
            // it has to be recognised here and followed.
            bool isLink = fd >= 0 && (flags & O_PATH) && fstat(fd, &st) == 0 && S_ISLNK(st.st_mode);
            if (fd >= 0 && !isLink) return fd;
            if (fd >= 0) {
                link.reset(fd);
            } else {
                // A link as the last component fails with ELOOP (ENOTDIR when a folder was asked
                // for); anything else, or no link there, is the answer.
                int failed = errno;
                if (failed != ELOOP && failed != ENOTDIR) return -failed;
                link.reset(openat(here(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
                if (!link.valid() || fstat(link.get(), &st) != 0 || !S_ISLNK(st.st_mode)) return -failed;
            }
        } else {
            // Type check, link reading and entry all use this one descriptor, so a rename in
            // between cannot swap in something else.
            link.reset(openat(here(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (!link.valid() || fstat(link.get(), &st) != 0) return -errno;
            if (S_ISDIR(st.st_mode)) {
                entered.push_back(std::move(link));
                continue;
            }
            if (!S_ISLNK(st.st_mode)) return -ENOTDIR;
        }
        // Counted over the whole walk, which ends links that point at each other.
        if (++links > maxLinks) return -ELOOP;
        auto target = targetOf(link.get(), st);
        if (!target) return -errno;
        if (target->empty()) return -ENOENT;
        std::string rest = *target;
        if (rest[0] == '/') {
            auto inside = below(rest, rootPath);
            if (!inside) return -EXDEV;
            // An absolute target starts again from the root; a relative one continues from the
            // folder holding the link.
            entered.clear();
            rest = *inside;
        }
        auto parts = componentsOf(rest);
        // If b in "a/b/c" links to "../d", the queue becomes .., d, c: the first leaves a, and the
        // walk goes on to d/c.
        todo.insert(todo.begin(), parts.begin(), parts.end());
    }
    // Reached when no last name was left to open, as for "." or "a/..": the folder arrived at is
    // the answer.
    int fd = openat(here(), ".", flags);
    return fd >= 0 ? fd : -errno;
}
