/*
 * Replaces files by way of a locked temporary and sweeps up abandoned ones. The calls that take a
 * path split it, open the folder and pass its descriptor to the variants ending in At, which do
 * their work relative to that descriptor, so the folder stays the same one even if it is renamed
 * meanwhile. Failing steps report through errno, which has to survive until fail() builds the
 * message.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/platform/UniqueFd.h"
#include "runtime/Error.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t suffixLength = 6;

[[noreturn]] void fail(const std::string& path, const char* step) {
    throw rt::Error(path + ": " + step + " failed: " + std::strerror(errno));
}

// Only uniqueness matters here, since the exclusive open in createTemporary() catches a name
// already taken; that is why rand() will do when getrandom() fails. The alphabet must stay within
// what isTemporaryOf() accepts, or the sweep would miss these files.
std::string randomSuffix() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[suffixLength];
    if (getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes))
        for (auto& b : bytes)
            b = static_cast<unsigned char>(std::rand());
    std::string out;
    // The subtraction leaves out the terminating NUL, giving 62 letters: byte 200 picks index 200
    // % 62 = 14, an O.
    for (unsigned char b : bytes)
        out += letters[b % (sizeof letters - 1)];
    return out;
}

// Creates the temporary file, locked while it is written; the kernel gives a new file the mode
// the umask allows.
UniqueFd createTemporary(int folder, const std::string& name, std::string& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = name + "." + randomSuffix();
        UniqueFd fd(
            openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd.valid()) {
            // A taken name earns another suffix; any other error would likely recur, so it goes
            // back with errno for the caller to report.
            if (errno != EEXIST) return fd;
            continue;
        }
        struct stat st;
        // Another writer's sweep may have taken it between the open and the lock.
        if (flock(fd.get(), LOCK_EX) == 0 && fstat(fd.get(), &st) == 0 && st.st_nlink > 0) return fd;
    }
    return UniqueFd();
}

// One write may take only part of the bytes: if 4 of 10 go out, the next round offers the
// remaining 6. An interrupted call is repeated.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

} // namespace

void (*AtomicFile::beforeRename)(const std::string& path) = nullptr;

// "a.txt" gives "." and "a.txt", "/a" gives "/" and "a", and "dir/" gives an empty name, which
// writeAt() refuses.
std::pair<std::string, std::string> AtomicFile::folderAndName(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

void AtomicFile::write(const std::string& path, std::string_view contents) {
    auto [folderPath, name] = folderAndName(path);
    UniqueFd folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) fail(path, "opening the folder");
    writeAt(folder.get(), name, contents, path);
}

void AtomicFile::writeAt(int folder, const std::string& name, std::string_view contents,
                         const std::string& path) {
    if (name.empty() || name == "." || name == "..") throw rt::Error(path + ": names no file");
    struct stat old;
    // A link is examined itself, not its target, because the rename replaces the link and leaves
    // the file it points to alone.
    bool replacing = fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && S_ISDIR(old.st_mode)) throw rt::Error(path + ": is a folder, not a file");
    if (replacing && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        throw rt::Error(path + ": is not a regular file");
    removeStaleTemporariesAt(folder, name);
    std::string temporary;
    UniqueFd file = createTemporary(folder, name, temporary);
    if (!file.valid()) fail(path, "creating the temporary file");
    // Closing and unlinking may change errno, so the failing step's value is put back before
    // fail() reads it. It never returns, as fail() throws.
    auto abandon = [&](const char* step) {
        int saved = errno;
        file.reset();
        unlinkat(folder, temporary.c_str(), 0);
        errno = saved;
        fail(path, step);
    };
    if (!writeAll(file.get(), contents)) abandon("writing");
    // Done before the rename so that the file never appears under its name with another mode:
    // under umask 022 the temporary starts as 0644, and an old 0640 is restored here.
    if (replacing && S_ISREG(old.st_mode) && fchmod(file.get(), old.st_mode & 07777) != 0)
        abandon("keeping the mode");
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (fsync(file.get()) != 0) abandon("flushing");
    // Closed only after the rename, so that the lock guards the temporary until it is gone.
    if (beforeRename) beforeRename(path);
    if (renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) abandon("renaming into place");
    // The rename itself reaches the disk with the folder.
    fsync(folder);
}

// For "save.json", "save.json.aB3xY9" matches: 9 + 1 + 6 = 16 characters. The length is compared
// first, which keeps the index of the dot in range.
bool AtomicFile::isTemporaryOf(const std::string& name, const std::string& entry) {
    if (entry.size() != name.size() + 1 + suffixLength || entry.compare(0, name.size(), name) != 0 ||
        entry[name.size()] != '.')
        return false;
    for (size_t i = name.size() + 1; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}

void AtomicFile::removeStaleTemporaries(const std::string& path) {
    auto [folderPath, name] = folderAndName(path);
    UniqueFd folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Sweeping is optional tidying, so a folder that cannot be opened is passed over, where
    // write() would throw.
    if (folder.valid()) removeStaleTemporariesAt(folder.get(), name);
}

void AtomicFile::removeStaleTemporariesAt(int folder, const std::string& name) {
    // closedir() closes the descriptor given to fdopendir(), so the listing gets a copy and the
    // caller's folder stays open.
    int copy = dup(folder);
    DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        // After a failed fdopendir() the copy still belongs to this function.
        if (copy >= 0) close(copy);
        return;
    }
    while (dirent* entry = readdir(listing)) {
        if (!isTemporaryOf(name, entry->d_name)) continue;
        // Non-blocking, so that a FIFO with a matching name cannot hang the sweep; a link with
        // such a name fails to open and is left alone.
        UniqueFd stale(openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st;
        // A temporary whose writer still runs holds the lock; a killed writer's lock went with it.
        if (stale.valid() && fstat(stale.get(), &st) == 0 && S_ISREG(st.st_mode) &&
            flock(stale.get(), LOCK_EX | LOCK_NB) == 0)
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(listing);
}
