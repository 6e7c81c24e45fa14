#include "engine/platform/FileGate.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BeneathWalk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

struct Root {
    UniqueFd fd;
    std::string path; // as the file system resolves it, links followed
};

std::optional<Root>& recorded() {
    static std::optional<Root> root;
    return root;
}

std::string realPath(const char* path) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path, nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

// The kernel's resolution beneath the root; the walk where the kernel lacks openat2, or refuses
// what may still lie inside (an absolute link, a rename race on "..").
int openBeneath(const std::string& path, int flags) {
    auto& root = recorded();
    int rootFd = root ? root->fd.get() : AT_FDCWD;
    std::string rootPath = root ? root->path : realPath(".");
    auto relative = BeneathWalk::below(path, rootPath);
    if (!relative) return -EXDEV;
    struct open_how how = {};
    how.flags = uint64_t(flags | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    long fd = syscall(SYS_openat2, rootFd, relative->c_str(), &how, sizeof how);
    if (fd >= 0) return int(fd);
    if (errno != EXDEV && errno != ENOSYS && errno != EPERM && errno != EAGAIN && errno != E2BIG)
        return -errno;
    return BeneathWalk::open(rootFd, rootPath, *relative, flags);
}

FileGate::Refused refusal(const std::string& path, int error) {
    using R = FileGate::Refusal;
    switch (error) {
    case EXDEV:
        return {R::Outside, path + ": lies outside the working folder"};
    case ENOENT:
    case ENOTDIR:
        return {R::Missing, path + ": no such file"};
    default:
        return {R::Failed, path + ": cannot be opened: " + std::strerror(error)};
    }
}

UniqueFd openOrThrow(const std::string& path, int flags) {
    if (path.find('\0') != std::string::npos) throw refusal(path, ENOENT);
    int fd = openBeneath(path, flags);
    if (fd < 0) throw refusal(path, -fd);
    return UniqueFd(fd);
}

FileGate::Refused notAFile(const std::string& path) {
    return {FileGate::Refusal::NotAFile, path + ": is not a regular file"};
}

UniqueFd openFile(const std::string& path) {
    // Non-blocking so that opening a FIFO returns at once; it is refused below.
    UniqueFd file = openOrThrow(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat st;
    if (fstat(file.get(), &st) != 0) throw refusal(path, errno);
    if (!S_ISREG(st.st_mode)) throw notAFile(path);
    fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

} // namespace

void FileGate::setRoot(const std::string& folder) {
    UniqueFd fd(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string path = realPath(folder.c_str());
    if (!fd.valid() || path.empty()) {
        clearRoot();
        return;
    }
    recorded() = Root{std::move(fd), path};
}

void FileGate::clearRoot() {
    recorded().reset();
}

std::string FileGate::read(const std::string& path) {
    UniqueFd file = openFile(path);
    struct stat st;
    std::string out;
    // The size is a hint only, and a sparse file's may be far more than memory holds.
    if (fstat(file.get(), &st) == 0) out.reserve(size_t(std::min<off_t>(st.st_size, off_t(64) << 20)));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Refused(Refusal::Failed, path + ": cannot be read: " + std::strerror(errno));
        if (n == 0) return out;
        out.append(buffer, size_t(n));
    }
}

bool FileGate::exists(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    return UniqueFd(openBeneath(path, O_PATH)).valid();
}

UniqueFd FileGate::openFolder(const std::string& path) {
    return openOrThrow(path, O_RDONLY | O_DIRECTORY);
}

namespace {

struct Target {
    UniqueFd folder;
    std::string name;
};

// The folder and name that a write of path replaces, links to files inside followed.
Target writeTarget(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        throw refusal(path, ENOENT); // names another file to the C library
    // The working folder itself has no name in a folder beneath it to be replaced under.
    if (UniqueFd(openBeneath(path, O_PATH | O_DIRECTORY)).valid()) throw notAFile(path);
    std::string target = path;
    for (int links = 0; links <= 40; ++links) {
        auto [folderPath, name] = AtomicFile::folderAndName(target);
        if (name.empty() || name == "." || name == "..") throw notAFile(path);
        UniqueFd folder = FileGate::openFolder(folderPath);
        struct stat st;
        if (fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
            // Written through to the file it names, which the gate then confines like any path.
            std::string link(PATH_MAX, '\0');
            ssize_t n = readlinkat(folder.get(), name.c_str(), link.data(), link.size());
            if (n <= 0) throw refusal(path, n < 0 ? errno : ENOENT);
            link.resize(size_t(n));
            target = link[0] == '/' ? link : folderPath + "/" + link;
            continue;
        }
        return {std::move(folder), name};
    }
    throw refusal(path, ELOOP);
}

FileGate::Refused failed(const std::string& path, const char* step) {
    return {FileGate::Refusal::Failed, path + ": " + step + " failed: " + std::strerror(errno)};
}

// Into a temporary beside the file, named and locked as AtomicFile's own are, so that the same
// sweep removes what a kill leaves and never one still being written; then renamed over it.
void streamAt(int folder, const std::string& name, int source, const std::string& path) {
    struct stat old;
    bool replacing = fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && !S_ISREG(old.st_mode)) throw notAFile(path);
    AtomicFile::removeStaleTemporariesAt(folder, name);
    UniqueFd file;
    std::string tempName;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        std::string temporary = "/proc/self/fd/" + std::to_string(folder) + "/" + name + ".XXXXXX";
        file.reset(mkostemp(temporary.data(), O_CLOEXEC));
        if (!file.valid()) throw failed(path, "creating the temporary file");
        tempName = AtomicFile::folderAndName(temporary).second;
        struct stat st;
        // Another writer's sweep may have taken it between the creation and the lock.
        if (flock(file.get(), LOCK_EX) != 0 || fstat(file.get(), &st) != 0 || st.st_nlink == 0) file.reset();
    }
    if (!file.valid()) throw failed(path, "locking the temporary file");
    auto abandon = [&](const char* step) {
        int saved = errno;
        file.reset();
        unlinkat(folder, tempName.c_str(), 0);
        errno = saved;
        return failed(path, step);
    };
    std::vector<char> chunk(size_t(1) << 20);
    if (lseek(source, 0, SEEK_SET) < 0) throw abandon("reading the source");
    for (;;) {
        ssize_t n = ::read(source, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw abandon("reading the source");
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(file.get(), chunk.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) throw abandon("writing");
            done += w;
        }
    }
    // A new file gets the mode an ordinary write gives it, not the temporary's private one.
    mode_t mode = replacing ? (old.st_mode & 07777) : 0644;
    if (fchmod(file.get(), mode) != 0) throw abandon("keeping the mode");
    if (fsync(file.get()) != 0) throw abandon("flushing");
    if (AtomicFile::beforeRename) AtomicFile::beforeRename(path);
    // Closed only after the rename, so that the lock guards the temporary until it is gone.
    if (renameat(folder, tempName.c_str(), folder, name.c_str()) != 0) throw abandon("renaming into place");
    fsync(folder);
}

} // namespace

void FileGate::write(const std::string& path, std::string_view bytes) {
    Target target = writeTarget(path);
    try {
        AtomicFile::writeAt(target.folder.get(), target.name, bytes, path);
    } catch (const rt::Error& e) {
        throw Refused(Refusal::Failed, e.what());
    }
}

void FileGate::copyIn(const std::string& path, int source) {
    Target target = writeTarget(path);
    streamAt(target.folder.get(), target.name, source, path);
}

UniqueFd FileGate::openRead(const std::string& path) {
    return openFile(path);
}

bool FileGate::remove(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    auto [folderPath, name] = AtomicFile::folderAndName(path);
    if (name.empty() || name == "." || name == "..") throw notAFile(path);
    UniqueFd folder;
    try {
        folder = openFolder(folderPath);
    } catch (const Refused& refused) {
        if (refused.why == Refusal::Missing) return false;
        throw;
    }
    struct stat st;
    if (fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return false;
        throw refusal(path, errno);
    }
    if (unlinkat(folder.get(), name.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) != 0)
        throw Refused(Refusal::Failed, path + ": cannot be removed: " + std::strerror(errno));
    return true;
}

void FileGate::removeStaleTemporaries(const std::string& path) {
    auto [folderPath, name] = AtomicFile::folderAndName(path);
    try {
        AtomicFile::removeStaleTemporariesAt(openFolder(folderPath).get(), name);
    } catch (const Refused&) {
        // A folder that cannot be opened holds none to delete.
    }
}

void FileGate::makeFolders(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw refusal(path, ENOENT);
    if (UniqueFd(openBeneath(path, O_PATH | O_DIRECTORY)).valid()) return;
    auto [parent, name] = AtomicFile::folderAndName(path);
    if (name.empty() || name == "." || name == "..") throw refusal(path, ENOENT);
    if (parent != path) makeFolders(parent);
    UniqueFd folder = openFolder(parent);
    if (mkdirat(folder.get(), name.c_str(), 0777) != 0 && errno != EEXIST) throw refusal(path, errno);
    // What stands there now (made by us or by someone else) must be a folder beneath the root.
    int made = openBeneath(path, O_PATH | O_DIRECTORY);
    if (made < 0) throw refusal(path, -made);
    UniqueFd closed(made);
}
