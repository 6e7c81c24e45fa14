#pragma once

#include "runtime/Binding.h"
#include "source/core/Bytes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class FlxGraphic;

// The one way the game reads its content and the editors save files. Every path is confined to
// the working directory recorded at start-up; content looked up by base name is found by trying
// a list of extensions in order.
class BitmapData;
class Sound;

class QTBAssets {
    RT_STATIC_CLASS(QTBAssets)
  public:
    // Which extension set an existence test tries.
    enum class Extensions { None, Json, Hscript };
    static const rt::EnumInfo& extensionsEnum();

    static bool isInScope(const std::string& path);
    static bool exists(const std::string& path, Extensions extensions = Extensions::None);
    // The first base + "." + extension that exists, bases outer, extensions inner; "" when none.
    static std::string existsAmbig(const std::vector<std::string>& bases,
                                   const std::vector<std::string>& extensions);
    // getAsset of that first candidate; null when none exists.
    static rt::Value getAmbigAsset(const std::vector<std::string>& bases,
                                   const std::vector<std::string>& extensions, const rt::Value& kind);
    // By kind: "BINARY", "IMAGE", "MUSIC", "SOUND" or "TEXT".
    static rt::Value getAsset(const std::string& path, const rt::Value& kind);
    static rt::Value getAssetWithBackup(const std::string& path, const std::string& backup,
                                        const rt::Value& kind);

    static std::string getText(const std::string& path);
    // The text of base.json, else base.jsonc; none when neither exists in scope.
    static std::optional<std::string> getJson(const std::string& base);
    // The text of base.hscript, else base.hxs.
    static std::optional<std::string> getHscript(const std::string& base);
    static rt::Ref<Bytes> getBytes(const std::string& path);
    // Decoded afresh from the disk on every call; the cache flag serves registered files only,
    // and content has none.
    static rt::Ref<BitmapData> getBitmapData(const std::string& path, bool useCache = true);
    static rt::Ref<Sound> getSound(const std::string& path, bool useCache = true);
    // Decoded once while the state lasts and shared through the bitmap cache under its path (a
    // state switch empties it): for art shown again and again, never painted into.
    static FlxGraphic* getGraphic(const std::string& path);

    static void saveContent(const std::string& path, const std::string& text);
    static void saveBytes(const std::string& path, const Bytes& bytes);
    // The folder and its missing parents, beneath the working directory like the writes above.
    static void createFolder(const std::string& path);
    // Removes the file at the path: false when none is there; raises outOfScope outside the
    // working directory and deleteFailure for a folder or a file that cannot be removed.
    static bool deleteFile(const std::string& path);
    // Deletes the temporaries that writes of the file killed part-way left beside it.
    static void removeStaleTemporaries(const std::string& path);

    // The data offered in the save dialog while it is open; null otherwise.
    static rt::Ref<Bytes> _file;
    // Offers data (text or bytes) in the save dialog under the path's last component; the user
    // picks the folder, so no scope applies. The answer arrives on the main thread.
    static void askToSave(const std::string& path, const rt::Value& data);
    // The same, telling failed why when the chosen file cannot be written.
    static void askToSave(const std::string& path, const rt::Value& data,
                          std::function<void(const std::string& why)> failed);
    // Each closes the dialog's bookkeeping; none reports anything.
    static void onSaveComplete(const rt::Value& event);
    static void onSaveCancel(const rt::Value& event);
    static void onSaveError(const rt::Value& event);

    static constexpr const char* outOfScope = "Tried to access a file that is out of scope.";
    static std::string readFailure(const std::string& path);
    static std::string writeFailure(const std::string& path);
    static std::string folderFailure(const std::string& path);
    static std::string deleteFailure(const std::string& path);

  private:
    // The resolved disk path that a read or write of path uses; none when it lies outside the
    // working directory (or the working directory is unknown).
    static std::optional<std::string> locate(const std::string& path);
    static std::string readDisk(const std::string& path);
    static void writeDisk(const std::string& path, std::string_view bytes);
    static std::vector<std::string> extensionsOf(Extensions extensions);
};
