/*
 * Ties a save object to one file on disk, loading its record on bind and writing it back on flush.
 * The shared state is filePath_: bind sets it, and while it is empty flush and erase do nothing
 * and return false. Names are checked before they become part of a path, SaveCodec converts
 * between record and text, and AtomicFile does the writing. Errors thrown as rt::Error while
 * decoding or saving are caught here and logged.
 */
#include "engine/save/FlxSave.h"

#include "engine/platform/AtomicFile.h"
#include "engine/save/SaveCodec.h"
#include "runtime/Error.h"
#include "runtime/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

// Read on every folder() call, so a change affects later binds; an object already bound keeps its
// path.
std::string FlxSave::company = "quillbox77";
std::string FlxSave::file = "trundlewick";

namespace {

// Only plain names reach the file system: no separators, no "..", nothing hidden.
bool plainPart(const std::string& s) {
    // The leading dot test refuses "." and ".." along with hidden names; the limit of 100 counts
    // bytes.
    if (s.empty() || s[0] == '.' || s.size() > 100) return false;
    // Unsigned because isalnum is undefined for the negative values a plain char may hold.
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == ' ')) return false;
    return true;
}

// Checks each part between slashes, and an empty part fails, so "/a", "a//b" and "a/" are refused.
bool plainPath(const std::string& path) {
    size_t start = 0;
    // With <=, a trailing slash still gets one more pass, which sees the empty last part.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (!plainPart(path.substr(start, slash - start))) return false;
        start = slash + 1;
    }
    return true;
}

// The whole file, or false with the system's reason (permission denied, a folder, an I/O error).
bool readWhole(const std::string& path, std::string& text, std::string& reason) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (f) {
        char buf[65536];
        while (size_t n = std::fread(buf, 1, sizeof buf, f.get()))
            text.append(buf, n);
        // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
        if (!std::ferror(f.get())) return true;
    }
    // Taken before f goes out of scope, since closing the file may change errno.
    reason = std::strerror(errno);
    return false;
}

// Moves a damaged file to <path>.damaged-<time>[-n], never over an earlier copy. Returns the new
// name, or empty with the reason.
std::string moveAside(const std::string& path, std::string& reason) {
    // The time is in whole seconds, so a second file moved aside within the same second gets "-2"
    // added.
    std::string stem = path + ".damaged-" + std::to_string(std::time(nullptr));
    for (int n = 1; n < 1000; ++n) {
        std::string aside = n == 1 ? stem : stem + "-" + std::to_string(n);
        // RENAME_NOREPLACE checks and renames in one step. A taken name is the one failure that
        // another number can cure.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) break;
    }
    reason = std::strerror(errno);
    return {};
}

} // namespace

std::string FlxSave::folder() {
    // A relative path is ignored in both variables; the last resort is the current directory.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string root;
    if (xdg && xdg[0] == '/')
        root = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        root = std::string(home) + "/.local/share";
    else
        root = ".";
    return root + "/" + company + "/" + file;
}

bool FlxSave::bind(const std::string& name, const std::string& path) {
    // Unbinds and empties first, so a refused name leaves nothing of the earlier binding, and
    // unflushed changes are gone.
    filePath_.clear();
    data = rt::make<rt::Record>();
    if (!plainPart(name) || (!path.empty() && !plainPath(path))) {
        RT_LOG("Save object name \"" + name + "\" or path \"" + path + "\" is not a plain name; not bound");
        return false;
    }
    name_ = name;
    path_ = path;
    std::string dir = folder() + (path.empty() ? "" : "/" + path);
    filePath_ = dir + "/" + name + ".sol";
    AtomicFile::removeStaleTemporaries(filePath_);
    std::error_code ec;
    if (!fs::exists(filePath_, ec)) return true;
    std::string text, reason;
    if (!readWhole(filePath_, text, reason)) {
        // Not damage: the data may be fine, so leave the file alone and write nothing over it.
        RT_LOG("Save file " + filePath_ + " cannot be read (" + reason + "); left as it is, not bound");
        filePath_.clear();
        return false;
    }
    try {
        rt::Value v = SaveCodec::decode(text);
        // Well-formed text whose outermost value is something else, such as an array, is treated
        // as damage too.
        if (!v.asRecord()) throw rt::Error("the data is not a record");
        data = v.asRecord();
    } catch (const rt::Error& e) {
        // Keep the damaged file for the user to look at; never overwrite it silently.
        std::string aside = moveAside(filePath_, reason);
        RT_LOG("Save file " + filePath_ + " is damaged (" + e.what() + "); kept as " +
               (aside.empty() ? "it was (could not move: " + reason + ")" : aside) + ", starting empty");
        data = rt::make<rt::Record>();
    }
    return true;
}

bool FlxSave::flush() {
    if (filePath_.empty()) return false;
    try {
        // Encoded in full before the disk is touched, so a value that cannot be saved leaves the
        // existing file as it was.
        std::string text = SaveCodec::encode(rt::Value(data));
        std::error_code ec;
        fs::create_directories(fs::path(filePath_).parent_path(), ec);
        if (ec) throw rt::Error(filePath_ + ": cannot create its folder: " + ec.message());
        AtomicFile::write(filePath_, text);
        return true;
    } catch (const rt::Error& e) {
        RT_LOG(std::string("Could not save ") + name_ + ": " + e.what());
        return false;
    }
}

bool FlxSave::close() {
    bool ok = flush();
    // Unbinds even when the write failed; the record itself stays in memory.
    filePath_.clear();
    return ok;
}

bool FlxSave::erase() {
    if (filePath_.empty()) return false;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so erasing a never-flushed object
    // succeeds.
    fs::remove(filePath_, ec);
    data = rt::make<rt::Record>();
    if (ec) RT_LOG("Could not erase " + filePath_ + ": " + ec.message());
    return !ec;
}

RT_REFLECT(FlxSave, "FlxSave", "flixel.util.FlxSave") {
    b.ctor<>()
        .field("data", &FlxSave::data)
        .property("isBound", &FlxSave::get_isBound)
        .property("name", &FlxSave::get_name)
        .property("path", &FlxSave::get_path)
        .method("bind", &FlxSave::bind, {std::string()})
        .method("flush", &FlxSave::flush)
        .method("close", &FlxSave::close)
        .method("erase", &FlxSave::erase)
        .method("isEmpty", &FlxSave::isEmpty);
}
