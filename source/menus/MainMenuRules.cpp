/*
 * Turns options, file texts and the category list into the main menu's entries, labels and
 * decisions. The functions keep no state of their own and work on values the caller has already
 * read, so the menu screen does the loading and drawing.
 */
#include "source/menus/MainMenuRules.h"

#include "runtime/Array.h"
#include "source/core/CoolUtil.h"

#include <array>
#include <utility>

std::vector<std::string> MainMenuRules::entries(const rt::Record& options) {
    auto on = [&](const char* key) { return options.get(key).truthy(); };
    // Runs parallel to entryNames, so the two must change together. The last entry appears when
    // either of its two options is on.
    const bool shown[] = {on("allowStoryMode"), on("allowFreeplay"), on("allowDonate"),
                          on("useSaveDataMenu") || on("allowEditOptions")};
    std::vector<std::string> out;
    for (size_t i = 0; i < std::size(entryNames); ++i)
        if (shown[i]) out.push_back(entryNames[i]);
    return out;
}

std::string MainMenuRules::versionLine(const std::string& appVersion, const rt::Value& gameInfoVersion,
                                       const std::string& versionFile) {
    // Only an empty string drops the middle part; a value of another type is printed through
    // toString. Versions 1 and 2 with file text 3 give "v1 - 2-3".
    bool empty = gameInfoVersion.isString() && gameInfoVersion.asString().empty();
    return "v" + appVersion + (empty ? "" : " - " + gameInfoVersion.toString()) + "-" + versionFile;
}

std::string MainMenuRules::slotLabel(const std::string& saveName) {
    static const std::array<std::pair<const char*, const char*>, 10> labels{{
        {"save0", "bf"},
        {"save1", "classic"},
        {"save2", "bf-pixel"},
        {"save3", "spooky"},
        {"save4", "dad"},
        {"save5", "pico"},
        {"save6", "mom"},
        {"save7", "gf"},
        {"save8", "lemon"},
        {"save9", "senpai"},
    }};
    for (auto& [name, label] : labels)
        if (saveName == name) return label;
    return saveName;
}

std::string MainMenuRules::donationAddress(const std::string& linkFile) {
    auto lines = CoolUtil::trimmedLines(linkFile);
    std::string link = lines.empty() ? "" : lines.front();
    if (link.empty()) return link;
    // Searching backwards from position 0 tests only the start of the text.
    bool hasScheme = link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0;
    return hasScheme ? link : "http://" + link;
}

bool MainMenuRules::freeplayDirect(const rt::Value& categories) {
    const rt::Array* list = categories.asArray();
    return list && list->length() == 1;
}
