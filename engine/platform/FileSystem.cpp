#include "engine/platform/FileSystem.h"

#include "engine/platform/AtomicFile.h"
#include "runtime/Error.h"

#include <filesystem>
#include <fstream>
#include <iterator>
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
    if (isDirectory(path)) throw rt::Error(path + ": is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw rt::Error(path + ": cannot open the file");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw rt::Error(path + ": cannot read the file");
    return bytes;
}

void FileSystem::writeText(const std::string& path, const std::string& text) {
    AtomicFile::write(path, text);
}

void FileSystem::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    AtomicFile::write(path, std::string(bytes.begin(), bytes.end()));
}
