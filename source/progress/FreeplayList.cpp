#include "source/progress/FreeplayList.h"

#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/Highscore.h"
#include "source/progress/UnlockFlags.h"

namespace {
int32_t difficultyCount() {
    rt::Value table = JsonFile::readOptional(DifficultyManager::tablePath);
    rt::Array* list = table.get("difficulties").asArray();
    return list ? list->length() : 0;
}

std::vector<std::string> flagsOf(const rt::Value& entry) {
    return CoolUtil::texts(rt::Ref<rt::Array>(entry.get("flags").asArray()));
}

bool anyDifficulty(int32_t count, const std::function<bool(int32_t)>& scored) {
    for (int32_t d = 0; d < count; ++d)
        if (scored(d)) return true;
    return false;
}

bool flagsPass(const rt::Value& entry, int32_t difficulties) {
    return UnlockFlags::allPass(
        flagsOf(entry),
        [&](int32_t week) {
            return anyDifficulty(difficulties,
                                 [&](int32_t d) { return Highscore::getWeekScore(week, d) != 0; });
        },
        [&](const std::string& song) {
            return anyDifficulty(difficulties, [&](int32_t d) { return Highscore::getScore(song, d) != 0; });
        });
}
} // namespace

rt::Value FreeplayList::read() {
    return JsonFile::readOptional(basePath);
}

rt::Ref<rt::Array> FreeplayList::categories(const rt::Value& list) {
    if (rt::Array* array = list.asArray()) return rt::Ref<rt::Array>(array);
    return rt::make<rt::Array>();
}

std::string FreeplayList::categoryName(const rt::Value& category) {
    return category.get("name").toString();
}

rt::Ref<rt::Array> FreeplayList::categorySongs(const rt::Value& category) {
    if (rt::Array* songs = category.get("songs").asArray()) return rt::Ref<rt::Array>(songs);
    return rt::make<rt::Array>();
}

rt::Value FreeplayList::toSongRecord(const rt::Value& entry) {
    if (!entry.isString()) return entry;
    return rt::Value(rt::Record::of({{"name", entry}, {"character", bareCharacter}, {"week", bareWeek}}));
}

rt::Ref<rt::Array> FreeplayList::toSongRecords(const rt::Value& songs) {
    auto out = rt::make<rt::Array>();
    if (rt::Array* list = songs.asArray())
        for (const auto& entry : list->items())
            out->push(toSongRecord(entry));
    return out;
}

rt::Ref<SongMetadata> FreeplayList::metadata(const rt::Value& entry) {
    rt::Value record = toSongRecord(entry);
    rt::Value week = record.get("week");
    return rt::make<SongMetadata>(record.get("name").toString(), week.isNull() ? 0 : week.asInt(),
                                  record.get("character").toString());
}

bool FreeplayList::isListed(const rt::Value& entry) {
    return flagsPass(entry, difficultyCount());
}

rt::Ref<rt::Array> FreeplayList::listedSongs(const rt::Value& songs) {
    auto out = rt::make<rt::Array>();
    rt::Array* list = songs.asArray();
    if (!list) return out;
    int32_t difficulties = difficultyCount();
    for (const auto& entry : list->items()) {
        rt::Value record = toSongRecord(entry);
        if (flagsPass(record, difficulties)) out->push(rt::Value(metadata(record)));
    }
    return out;
}

RT_REFLECT(FreeplayList, "FreeplayList", "FreeplayList") {
    b.staticMethod("read", &FreeplayList::read)
        .staticMethod("categories", &FreeplayList::categories)
        .staticMethod("categoryName", &FreeplayList::categoryName)
        .staticMethod("categorySongs", &FreeplayList::categorySongs)
        .staticMethod("toSongRecord", &FreeplayList::toSongRecord)
        .staticMethod("toSongRecords", &FreeplayList::toSongRecords)
        .staticMethod("metadata", &FreeplayList::metadata)
        .staticMethod("isListed", &FreeplayList::isListed)
        .staticMethod("listedSongs", &FreeplayList::listedSongs);
}
