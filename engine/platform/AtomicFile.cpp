#include "engine/platform/AtomicFile.h"

#include "runtime/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
[[noreturn]] void fail(const std::string& path, const char* step) {
    throw rt::Error(path + ": " + step + " failed: " + std::strerror(errno));
}
} // namespace

void AtomicFile::write(const std::string& path, const std::string& contents) {
    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) fail(path, "creating the temporary file");
    std::string tmp(name.data());
    auto abandon = [&](const char* step) {
        int saved = errno;
        close(fd);
        unlink(tmp.c_str());
        errno = saved;
        fail(path, step);
    };
    for (size_t done = 0; done < contents.size();) {
        ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) abandon("writing");
        done += size_t(n);
    }
    if (fchmod(fd, 0644) != 0) abandon("setting permissions");
    if (fsync(fd) != 0) abandon("flushing");
    if (close(fd) != 0) {
        unlink(tmp.c_str());
        fail(path, "closing");
    }
    if (rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        unlink(tmp.c_str());
        errno = saved;
        fail(path, "renaming into place");
    }
    // The rename itself reaches the disk with the folder.
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    int dfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
}
