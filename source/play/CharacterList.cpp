/*
 * Loads two JSON objects keyed by name and hands them out whole or by single entry, to C++ callers
 * and through the reflection block. Both lists pass through one reader, which turns a failed load
 * into a log line and a fresh empty record, so the callers here can use the result without a null
 * check.
 */
#include "source/play/CharacterList.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"

rt::Ref<rt::Record> CharacterList::readList(const std::string& base) {
    auto text = QTBAssets::getJson(base);
    if (!text) {
        RT_LOG(base + ".json(c) is missing; it counts as an empty list");
        return rt::make<rt::Record>();
    }
    try {
        rt::Value parsed = JsonFile::parse(*text, JsonFile::fileOf(base));
        if (rt::Record* list = parsed.asRecord()) return rt::Ref<rt::Record>(list);
        RT_LOG(base + ".json(c): expected an object of entries by name; it counts as an empty list");
    } catch (const rt::Error& e) {
        RT_LOG(std::string(e.what()) + "; it counts as an empty list");
    }
    return rt::make<rt::Record>();
}

rt::Ref<rt::Record> CharacterList::characters() {
    return readList(listBase);
}

rt::Ref<rt::Record> CharacterList::iconOnly() {
    return readList(iconOnlyBase);
}

// Parses the whole list for one lookup, so code that needs several entries does better to keep one
// characters() result.
rt::Value CharacterList::entry(const std::string& name) {
    return characters()->get(name);
}

RT_REFLECT(CharacterList, "CharacterList", "CharacterList") {
    b.staticMethod("characters", &CharacterList::characters)
        .staticMethod("iconOnly", &CharacterList::iconOnly)
        .staticMethod("entry", &CharacterList::entry);
}
