/*
 * Reads the character list once when constructed, then answers lookups from it and from two
 * caches, one for descriptions and one for sheets, which fill on first request. Failed JSON reads
 * become null values, so callers test for null instead of catching errors.
 */
#include "source/menus/MenuCharacterList.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/Object.h"
#include "source/core/JsonFile.h"
#include "source/core/OptionalContent.h"

namespace {
constexpr const char* listBase = "custom_ui_chars";
constexpr const char* sharedSheet = "default";

// A missing or broken file is a log line and no content: the menu shows the others.
rt::Value readOrLog(const std::string& base) {
    try {
        rt::Value read = JsonFile::readOptional(base);
        if (read.isNull()) RT_LOG(base + ": no such file (.json or .jsonc)");
        return read;
    } catch (const rt::Error& e) {
        RT_LOG(e.what());
    }
    return rt::Value();
}
} // namespace

MenuCharacterList::MenuCharacterList() : list_(readOrLog(std::string(folder) + listBase)) {}

rt::Value MenuCharacterList::entry(const std::string& character) const {
    rt::Object* characters = list_.asObject();
    return characters && characters->hasField(character) ? list_.get(character) : rt::Value();
}

rt::Value MenuCharacterList::description(const std::string& like) {
    auto found = descriptions_.find(like);
    // A failed read is stored as null too, so a missing description is looked for and logged once.
    if (found == descriptions_.end()) found = descriptions_.emplace(like, readOrLog(folder + like)).first;
    return found->second;
}

rt::Ref<FlxAtlasFrames> MenuCharacterList::sheet(const std::string& character, bool defaultGraphics) {
    std::string name = defaultGraphics ? sharedSheet : character;
    // Characters with default graphics share the one key "default". A sheet that stays null is
    // tried again at the next call.
    auto& frames = sheets_[name];
    if (!frames) frames = OptionalContent::sparrow(folder + name + ".png", folder + name + ".xml");
    return frames;
}
