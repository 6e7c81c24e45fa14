/*
 * Turns failed opens, reads, copies and folder creation into rt::Error, while the two queries at
 * the top just answer false. Reads go through openRegular, which checks the opened descriptor, and
 * readBytes then pulls the data from that same descriptor. Whole-file writes are handed to
 * AtomicFile.
 */
#include "engine/platform/FileSystem.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/UniqueFd.h"
#include "runtime/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool FileSystem::exists(const std::string& path) {
    // With the error_code overload a failed lookup, such as a parent folder that may not be
    // searched, gives false instead of an exception.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileSystem::isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void FileSystem::createDirectory(const std::string& path) {
    std::error_code ec;
    // A folder that already exists leaves ec clear, so repeating the call does no harm.
    fs::create_directories(path, ec);
    if (ec) throw rt::Error(path + ": cannot create the folder: " + ec.message());
}

void FileSystem::copy(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) throw rt::Error("Cannot copy " + from + " to " + to + ": " + ec.message());
}

std::string FileSystem::readText(const std::string& path) {
    auto bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Opens first and inspects the descriptor afterwards, so the type and size belong to the very file
// that will be read, even if the path is replaced meanwhile.
FileSystem::OpenFile FileSystem::openRegular(const std::string& path) {
    // Non-blocking so that a FIFO or a device is refused before anything waits on it.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) throw rt::Error(path + ": cannot open the file: " + std::strerror(errno));
    struct stat st;
    if (fstat(file.get(), &st) != 0)
        throw rt::Error(path + ": cannot read the file: " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw rt::Error(path + ": is a folder, not a file");
    if (!S_ISREG(st.st_mode)) throw rt::Error(path + ": is not a regular file");
    // Only the open and the type check needed the flag; callers get an ordinary blocking
    // descriptor.
    fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return {std::move(file), int64_t(st.st_size)};
}

std::vector<uint8_t> FileSystem::readBytes(const std::string& path, int64_t limit) {
    OpenFile file = openRegular(path);
    if (file.size > limit)
        throw rt::Error(path + ": is " + std::to_string(file.size) + " bytes, more than the " +
                        std::to_string(limit) + " that may be read");
    std::vector<uint8_t> bytes;
    // The size is only a hint: the file may shrink or grow while it is read.
    constexpr int64_t hintCap = int64_t(64) << 20;
    // At most 64 MiB is reserved up front; beyond that the vector grows as data really arrives.
    bytes.reserve(size_t(std::min(file.size, hintCap)));
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw rt::Error(path + ": cannot read the file: " + std::strerror(errno));
        if (n == 0) return bytes;
        // Checked before the append, so the result never exceeds limit: with a limit of 100000, a
        // first chunk of 65536 is kept and a second of 40000 would make 105536 and throws.
        if (int64_t(bytes.size()) + n > limit)
            throw rt::Error(path + ": grew past the " + std::to_string(limit) + " bytes that may be read");
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

void FileSystem::writeText(const std::string& path, const std::string& text) {
    AtomicFile::write(path, text);
}

void FileSystem::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    AtomicFile::write(path, std::string(bytes.begin(), bytes.end()));
}
