/*
 * Checks for a path, reads a file whole, or replaces one in a single step. A write fills a
 * temporary file beside the target, sets its mode, flushes and closes it, and then renames it over
 * the old file; a failure on the way removes the temporary and leaves the old file alone.
 */
#include "source/core/DiskFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

// One write call may take just part of the bytes, so the rest is tried again until none is left.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// The mode a new file gets: the old file's, or what the process's umask allows.
mode_t modeFor(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives mode
    // 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool DiskFile::exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool DiskFile::read(const std::string& path, std::string& out) {
    Fd file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat st;
    // Opening a folder read-only succeeds, so it is refused here, before out is cleared.
    if (file.fd < 0 || fstat(file.fd, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    out.clear();
    out.reserve(size_t(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, size_t(n));
    }
}

bool DiskFile::write(const std::string& path, std::string_view bytes) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    struct stat st;
    if (name.empty() || (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) return false;
    std::string temp = folder + "." + name + ".XXXXXX";
    // mkstemp creates the file itself (never through a link), so nothing outside can be touched.
    Fd file{mkostemp(temp.data(), O_CLOEXEC)};
    if (file.fd < 0) return false;
    // mkostemp creates the file with mode 0600, hence the fchmod. The flush must come before the
    // rename, or a crash could leave the new name on missing data.
    bool ok = writeAll(file.fd, bytes) && fchmod(file.fd, modeFor(path)) == 0 && fsync(file.fd) == 0;
    // close stands first so that it runs even when an earlier step failed.
    ok = close(file.fd) == 0 && ok;
    // Keeps the destructor of Fd from closing the same number twice.
    file.fd = -1;
    if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
    unlink(temp.c_str());
    return false;
}
