#include "engine/platform/FileSystem.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/UniqueFd.h"
#include "runtime/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool FileSystem::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileSystem::isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void FileSystem::createDirectory(const std::string& path) {
    std::error_code ec;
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

std::vector<uint8_t> FileSystem::readBytes(const std::string& path) {
    // Non-blocking so that a FIFO or a device is refused before anything waits on it.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) throw rt::Error(path + ": cannot open the file: " + std::strerror(errno));
    struct stat st;
    if (fstat(file.get(), &st) != 0)
        throw rt::Error(path + ": cannot read the file: " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw rt::Error(path + ": is a folder, not a file");
    if (!S_ISREG(st.st_mode)) throw rt::Error(path + ": is not a regular file");
    fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(st.st_size));
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw rt::Error(path + ": cannot read the file: " + std::strerror(errno));
        if (n == 0) return bytes;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

void FileSystem::writeText(const std::string& path, const std::string& text) {
    AtomicFile::write(path, text);
}

void FileSystem::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    AtomicFile::write(path, std::string(bytes.begin(), bytes.end()));
}
