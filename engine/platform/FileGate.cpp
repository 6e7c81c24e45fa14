#include "engine/platform/FileGate.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BeneathWalk.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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
    if (fstat(file.get(), &st) == 0) out.reserve(size_t(st.st_size));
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

void FileGate::write(const std::string& path, std::string_view bytes) {
    if (path.find('\0') != std::string::npos)
        throw refusal(path, ENOENT); // names another file to the C library
    // The working folder itself has no name in a folder beneath it to be replaced under.
    if (UniqueFd(openBeneath(path, O_PATH | O_DIRECTORY)).valid()) throw notAFile(path);
    std::string target = path;
    for (int links = 0; links <= 40; ++links) {
        auto [folderPath, name] = AtomicFile::folderAndName(target);
        if (name.empty() || name == "." || name == "..") throw notAFile(path);
        UniqueFd folder = openFolder(folderPath);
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
        try {
            AtomicFile::writeAt(folder.get(), name, bytes, path);
            return;
        } catch (const rt::Error& e) {
            throw Refused(Refusal::Failed, e.what());
        }
    }
    throw refusal(path, ELOOP);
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
