/*
 * Gives the game and its scripts access to files by path, limited to the folder recorded in
 * Main::cwd. Each disk operation first passes its path through locate, which yields the resolved
 * path or nothing, and then works on that resolved path, mostly through FileGate. Typed loaders
 * build on readDisk, and the lookups that try several extensions build on exists. Failures reach
 * callers as rt::Error with fixed messages naming the path they gave. askToSave stands apart: it
 * writes where the user chose, and keeps the offered data in _file until the dialog ends.
 */
#include "source/core/QTBAssets.h"

#include "engine/audio/Sound.h"
#include "engine/core/FlxG.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileDialog.h"
#include "engine/platform/FileGate.h"
#include "engine/render/BitmapData.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "runtime/EnumInfo.h"
#include "runtime/Log.h"
#include "source/core/CaseLookup.h"
#include "source/core/CoolUtil.h"
#include "source/core/Main.h"
#include "source/core/PathScope.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

const rt::EnumInfo& QTBAssets::extensionsEnum() {
    // The static reference makes the definition run once. extensionsFrom casts an index from this
    // list to Extensions, so the order here must match the C++ enum.
    static const rt::EnumInfo& info =
        rt::defineEnum("Extensions", "Extensions", {{"None", 0}, {"Json", 0}, {"Hscript", 0}});
    return info;
}

std::string QTBAssets::readFailure(const std::string& path) {
    // decodeOrFail uses this text too, so a missing file and one that cannot be decoded give the
    // caller the same message.
    return "File " + path + " doesn't exist or cannot be read.";
}

std::string QTBAssets::writeFailure(const std::string& path) {
    return "Couldn't save to " + path + ". Is it in use?";
}

std::string QTBAssets::folderFailure(const std::string& path) {
    return "Couldn't create the folder " + path + ".";
}

std::string QTBAssets::deleteFailure(const std::string& path) {
    return "Couldn't delete " + path + ".";
}

// Returns the path to open, or nothing when it is refused. Callers must use the result and not
// their own path, as only the result has passed the scope test.
std::optional<std::string> QTBAssets::locate(const std::string& path) {
    // The C library stops at a NUL, so a path holding one would open something else than it says.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    if (!Main::cwd) Main::recordCwd(); // never admit everything just because start-up has not run yet
    if (!Main::cwd) return std::nullopt;
    // The root is resolved like the path itself: if it were reached through a symbolic link,
    // comparing an unresolved root with a resolved path would refuse every file.
    auto root = PathScope::resolve(*Main::cwd);
    auto here = PathScope::currentFolder();
    if (!root || !here) return std::nullopt;
    // Relative paths start at the current folder, while the scope is the recorded one. The case
    // lookup comes before the links are followed, so the test judges the name that will be opened.
    // With "/game" as both folders, "../other/a.txt" resolves to "/other/a.txt" and is refused.
    auto resolved = PathScope::resolve(CaseLookup::find(PathScope::absolute(path, *here)));
    if (!resolved || !PathScope::isWithin(*resolved, *root)) return std::nullopt;
    return resolved;
}

bool QTBAssets::isInScope(const std::string& path) {
    // True also for a file that does not exist yet, since resolve accepts a missing tail; saving
    // new files depends on this.
    return locate(path).has_value();
}

std::vector<std::string> QTBAssets::extensionsOf(Extensions extensions) {
    switch (extensions) {
    case Extensions::Json:
        return CoolUtil::texts(CoolUtil::JSON_EXT());
    case Extensions::Hscript:
        return CoolUtil::texts(CoolUtil::HSCRIPT_EXT());
    case Extensions::None:
        break;
    }
    return {};
}

bool QTBAssets::exists(const std::string& path, Extensions extensions) {
    // With an extension kind the path is a base name, and one match among the kind's extensions is
    // enough.
    if (extensions != Extensions::None) return !existsAmbig({path}, extensionsOf(extensions)).empty();
    // A path out of scope counts as absent here, whereas reading or writing it throws.
    auto disk = locate(path);
    return disk && FileGate::exists(*disk);
}

std::string QTBAssets::existsAmbig(const std::vector<std::string>& bases,
                                   const std::vector<std::string>& extensions) {
    // Bases come first in priority: bases a, b with extensions x, y are tried as a.x, a.y, b.x,
    // b.y. The first hit is returned, and an empty string means there was none.
    for (auto& base : bases)
        for (auto& extension : extensions) {
            std::string candidate = base + "." + extension;
            if (exists(candidate)) return candidate;
        }
    return "";
}

rt::Value QTBAssets::getAmbigAsset(const std::vector<std::string>& bases,
                                   const std::vector<std::string>& extensions, const rt::Value& kind) {
    std::string found = existsAmbig(bases, extensions);
    // Null means that no candidate exists; a candidate that exists but cannot be read still throws
    // from getAsset.
    return found.empty() ? rt::Value() : getAsset(found, kind);
}

rt::Value QTBAssets::getAsset(const std::string& path, const rt::Value& kind) {
    // The kind is compared by its text, with case significant; an unknown one throws instead of
    // falling back to bytes.
    const std::string name = kind.toString();
    if (name == "BINARY") return rt::Value(getBytes(path));
    if (name == "TEXT") return rt::Value(getText(path));
    if (name == "IMAGE") return rt::Value(getBitmapData(path, true));
    if (name == "MUSIC" || name == "SOUND") return rt::Value(getSound(path, true));
    throw rt::Error("Unsure of how to get type " + name);
}

rt::Value QTBAssets::getAssetWithBackup(const std::string& path, const std::string& backup,
                                        const rt::Value& kind) {
    // The backup is not tested first, so if it is missing too, the error names the backup and not
    // the path.
    return getAsset(exists(path) ? path : backup, kind);
}

// The scope test above decides the texts; the gate then opens the resolved path beneath the
// working directory, so a link swapped in since the test is refused, never followed.
std::string QTBAssets::readDisk(const std::string& path) {
    auto disk = locate(path);
    if (!disk) throw rt::Error(outOfScope);
    try {
        return FileGate::read(*disk);
    } catch (const FileGate::Refused& refused) {
        // A path that left the scope between locate and the read gets the same message as one
        // refused at once; other refusals name the caller's path, not the resolved one.
        throw rt::Error(refused.why == FileGate::Refusal::Outside ? outOfScope : readFailure(path));
    }
}

std::string QTBAssets::getText(const std::string& path) {
    return readDisk(path);
}

rt::Ref<Bytes> QTBAssets::getBytes(const std::string& path) {
    return rt::make<Bytes>(readDisk(path));
}

namespace {

// Callers are promised the facade's message; the decoder's own words (the real reason) go to the log.
template <class Decode> auto decodeOrFail(const std::string& path, std::string bytes, Decode decode) {
    // The caller has already run readDisk to fill the bytes argument, so its errors do not pass
    // through this handler and keep their own message.
    try {
        return decode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    } catch (const rt::Error& e) {
        RT_LOG(e.what());
        throw rt::Error(QTBAssets::readFailure(path));
    }
}

} // namespace

rt::Ref<BitmapData> QTBAssets::getBitmapData(const std::string& path, bool) {
    return decodeOrFail(path, readDisk(path), [&](const std::vector<uint8_t>& bytes) {
        return BitmapData::fromBytes(bytes, path);
    });
}

FlxGraphic* QTBAssets::getGraphic(const std::string& path) {
    // The cache is asked first, with the path as given as its key; a hit returns before any scope
    // test, disk read or decoding.
    if (FlxGraphic* cached = FlxG::bitmap->get(path)) return cached;
    return FlxG::bitmap->add(rt::Value(getBitmapData(path, false)), false, path);
}

rt::Ref<Sound> QTBAssets::getSound(const std::string& path, bool) {
    return decodeOrFail(path, readDisk(path),
                        [&](std::vector<uint8_t> bytes) { return Sound::fromBytes(std::move(bytes), path); });
}

// The base carries no extension. Nothing is returned only when no candidate exists; a file that is
// found but cannot be read throws.
std::optional<std::string> QTBAssets::getJson(const std::string& base) {
    rt::Value text = getAmbigAsset({base}, extensionsOf(Extensions::Json), "TEXT");
    if (text.isNull()) return std::nullopt;
    return text.asString();
}

std::optional<std::string> QTBAssets::getHscript(const std::string& base) {
    rt::Value text = getAmbigAsset({base}, extensionsOf(Extensions::Hscript), "TEXT");
    if (text.isNull()) return std::nullopt;
    return text.asString();
}

void QTBAssets::writeDisk(const std::string& path, std::string_view bytes) {
    auto disk = locate(path);
    if (!disk) throw rt::Error(outOfScope);
    try {
        // The bytes go to the resolved path; the error below names the path the caller knows.
        FileGate::write(*disk, bytes);
    } catch (const FileGate::Refused& refused) {
        throw rt::Error(refused.why == FileGate::Refusal::Outside ? outOfScope : writeFailure(path));
    }
}

void QTBAssets::saveContent(const std::string& path, const std::string& text) {
    writeDisk(path, text);
}

void QTBAssets::saveBytes(const std::string& path, const Bytes& bytes) {
    // The length travels with the data, so zero bytes inside it do not cut the file short.
    writeDisk(path, bytes.data);
}

void QTBAssets::createFolder(const std::string& path) {
    auto disk = locate(path);
    if (!disk) throw rt::Error(outOfScope);
    try {
        FileGate::makeFolders(*disk);
    } catch (const FileGate::Refused& refused) {
        throw rt::Error(refused.why == FileGate::Refusal::Outside ? outOfScope : folderFailure(path));
    }
}

// False means there was nothing to delete; other failures throw. As locate follows links, naming a
// link to an existing file deletes that file and leaves the link.
bool QTBAssets::deleteFile(const std::string& path) {
    auto disk = locate(path);
    if (!disk) throw rt::Error(outOfScope);
    struct stat info {};
    // lstat does not follow a link. One found here is dangling or appeared after locate, and the
    // regular-file test below refuses it.
    if (::lstat(disk->c_str(), &info) != 0) {
        if (errno == ENOENT) return false;
        throw rt::Error(deleteFailure(path));
    }
    // Files only: a folder, with whatever it holds, is never removed through here.
    if (!S_ISREG(info.st_mode) || ::unlink(disk->c_str()) != 0) throw rt::Error(deleteFailure(path));
    return true;
}

void QTBAssets::removeStaleTemporaries(const std::string& path) {
    // A path out of scope is passed over without an error, unlike in the other disk operations.
    if (auto disk = locate(path)) FileGate::removeStaleTemporaries(*disk);
}

// The data on offer while a save dialog is open; each of the three onSave handlers releases it.
rt::Ref<Bytes> QTBAssets::_file;

void QTBAssets::askToSave(const std::string& path, const rt::Value& data) {
    // Without a callback, a failed save is reported only in the log.
    askToSave(path, data, nullptr);
}

void QTBAssets::askToSave(const std::string& path, const rt::Value& data,
                          std::function<void(const std::string& why)> failed) {
    auto* bytes = data.as<Bytes>();
    // Bytes are offered unchanged; other values are saved as their text.
    _file = rt::make<Bytes>(bytes ? bytes->data : data.toString());
    // Both separators count on every platform, so "data\songs/a.json" suggests "a.json"; a path
    // without one is used whole.
    size_t cut = path.find_last_of("/\\");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // The callback holds its own reference, so a second askToSave that replaces _file does not
    // change what the first dialog writes.
    rt::Ref<Bytes> offered = _file;
    FileDialog::instance().saveFile("Save", name, [offered, failed](const std::vector<std::string>& chosen) {
        // An empty choice means the user cancelled; it ends here, before front() is called on an
        // empty list.
        if (chosen.empty()) return onSaveCancel(rt::Value());
        try {
            AtomicFile::write(chosen.front(), offered->data); // the user's pick: no scope applies
        } catch (const rt::Error& e) {
            // The user chose this file and is waiting for it: a failure must not pass in silence.
            std::string why = "Couldn't save to " + chosen.front() + ". Is it in use? " + e.what();
            RT_LOG(why);
            // The two-argument overload passes nullptr, which makes an empty function that must
            // not be called.
            if (failed) failed(why);
            return onSaveError(rt::Value());
        }
        onSaveComplete(rt::Value());
    });
}

void QTBAssets::onSaveComplete(const rt::Value&) {
    _file = nullptr;
}
void QTBAssets::onSaveCancel(const rt::Value&) {
    _file = nullptr;
}
void QTBAssets::onSaveError(const rt::Value&) {
    _file = nullptr;
}

namespace {

QTBAssets::Extensions extensionsFrom(const rt::Value& v) {
    // The enum is recognised by the address of its one shared description, so a value of another
    // enum is refused even if its index would fit.
    if (auto* e = v.asEnum(); e && &e->info == &QTBAssets::extensionsEnum())
        return static_cast<QTBAssets::Extensions>(e->index);
    // Null from a script counts as None, a plain test of the path as given.
    if (v.isNull()) return QTBAssets::Extensions::None;
    throw rt::Error("QTBAssets.exists: expected an Extensions value, got " + v.toString());
}

rt::Value optionalText(const std::optional<std::string>& text) {
    return text ? rt::Value(*text) : rt::Value();
}

// Calling extensionsEnum during static initialisation defines the enum before any method here asks
// for it; the comma expression only supplies a value to store.
[[maybe_unused]] const bool extensionsRegistered = (QTBAssets::extensionsEnum(), true);

} // namespace

RT_REFLECT(QTBAssets, "QTBAssets", "QTBAssets") {
    b.staticField("_file", &QTBAssets::_file)
        .staticMethod("getText", &QTBAssets::getText)
        .staticMethod(
            "getJson", +[](const std::string& base) { return optionalText(QTBAssets::getJson(base)); })
        .staticMethod(
            "getHscript", +[](const std::string& base) { return optionalText(QTBAssets::getHscript(base)); })
        .staticMethod("getAssetWithBackup", &QTBAssets::getAssetWithBackup)
        .staticMethod("getAsset", &QTBAssets::getAsset)
        .staticMethod("getAmbigAsset", &QTBAssets::getAmbigAsset)
        .staticMethod("existsAmbig", &QTBAssets::existsAmbig)
        .staticMethod("getBytes", &QTBAssets::getBytes)
        .staticMethodRaw("exists",
                         [](const rt::Args& args) {
                             // Bound raw so that extensionsFrom can check the second argument and
                             // turn null into None.
                             return rt::Value(QTBAssets::exists(args[0].toString(), extensionsFrom(args[1])));
                         })
        .staticMethod("isInScope", &QTBAssets::isInScope)
        .staticMethod("getBitmapData", &QTBAssets::getBitmapData, {true})
        .staticMethod("getSound", &QTBAssets::getSound, {true})
        .staticMethod("saveContent", &QTBAssets::saveContent)
        .staticMethod("createFolder", &QTBAssets::createFolder)
        .staticMethod("deleteFile", &QTBAssets::deleteFile)
        .staticMethodRaw("saveBytes",
                         [](const rt::Args& args) {
                             auto* bytes = args[1].as<Bytes>();
                             // saveBytes takes a reference, so a value that is not Bytes has to be
                             // refused before the pointer is dereferenced.
                             if (!bytes)
                                 throw rt::Error("QTBAssets.saveBytes: expected Bytes, got " +
                                                 args[1].toString());
                             QTBAssets::saveBytes(args[0].toString(), *bytes);
                             return rt::Value();
                         })
        .staticMethod("askToSave",
                      static_cast<void (*)(const std::string&, const rt::Value&)>(&QTBAssets::askToSave))
        .staticMethod("onSaveComplete", &QTBAssets::onSaveComplete)
        .staticMethod("onSaveCancel", &QTBAssets::onSaveCancel)
        .staticMethod("onSaveError", &QTBAssets::onSaveError);
}
