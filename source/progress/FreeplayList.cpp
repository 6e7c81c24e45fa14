/*
 * Loads and saves the JSON list of free-play songs and turns its entries into the rows the menu
 * shows. A list goes from read() through categories() and categorySongs() to listedSongs(), which
 * makes a record of each entry, tests its unlock flags and builds a SongMetadata from the ones
 * that pass. The class keeps no state of its own, so every call works on the value it is handed.
 */
#include "source/progress/FreeplayList.h"

#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/ListBound.h"
#include "source/core/QTBAssets.h"
#include "source/progress/UnlockFlags.h"
#include "source/progress/WeekScores.h"

namespace {
std::vector<std::string> flagsOf(const rt::Value& entry) {
    return CoolUtil::texts(rt::Ref<rt::Array>(entry.get("flags").asArray()));
}

// The number of difficulties is passed in so that a whole list can be tested against one count
// instead of looking it up per entry.
bool flagsPass(const rt::Value& entry, int32_t difficulties) {
    return UnlockFlags::allPass(
        flagsOf(entry), [&](int32_t week) { return WeekScores::weekScored(week, difficulties); },
        [&](const std::string& song) { return WeekScores::songScored(song, difficulties); });
}
} // namespace

rt::Value FreeplayList::read() {
    // By the file's own name, so a parse error names the file that holds it.
    std::string path = JsonFile::fileOf(basePath);
    // A missing file is not an error: it gives null, which categories() turns into an empty array.
    return QTBAssets::exists(path) ? JsonFile::read(path) : rt::Value();
}

void FreeplayList::write(const rt::Value& list) {
    QTBAssets::saveContent(JsonFile::fileOf(basePath), CoolUtil::stringifyJson(list));
}

rt::Ref<rt::Array> FreeplayList::categories(const rt::Value& list) {
    rt::Array* array = list.asArray();
    if (!array) return rt::make<rt::Array>();
    ListBound::cut(*array, ListBound::kMostEntries, JsonFile::fileOf(basePath), "categories");
    // The array inside the parsed list, not a copy, so a change made through the result is part of
    // what write() is later given.
    return rt::Ref<rt::Array>(array);
}

std::string FreeplayList::categoryName(const rt::Value& category) {
    return category.get("name").toString();
}

rt::Ref<rt::Array> FreeplayList::categorySongs(const rt::Value& category) {
    rt::Array* songs = category.get("songs").asArray();
    if (!songs) return rt::make<rt::Array>();
    ListBound::cut(*songs, ListBound::kMostEntries, JsonFile::fileOf(basePath),
                   ("songs in category " + categoryName(category)).c_str());
    return rt::Ref<rt::Array>(songs);
}

rt::Value FreeplayList::toSongRecord(const rt::Value& entry) {
    // Records pass through untouched, so converting twice changes nothing; listedSongs() relies on
    // this, as metadata() converts the record again.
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
    // A record without a week gets 0, while a bare name gets -1: {name: "tutorial"} lands in week
    // 0, but "tutorial" alone lands in week -1 with the character "face".
    return rt::make<SongMetadata>(record.get("name").toString(), week.isNull() ? 0 : week.asInt(),
                                  record.get("character").toString());
}

bool FreeplayList::isListed(const rt::Value& entry) {
    return flagsPass(entry, WeekScores::difficultyCount());
}

rt::Ref<rt::Array> FreeplayList::listedSongs(const rt::Value& songs) {
    auto out = rt::make<rt::Array>();
    rt::Array* list = songs.asArray();
    if (!list) return out;
    int32_t difficulties = WeekScores::difficultyCount();
    for (const auto& entry : list->items()) {
        rt::Value record = toSongRecord(entry);
        // The flags are tested on the record, because SongMetadata receives just the name, week
        // and character.
        if (flagsPass(record, difficulties)) out->push(rt::Value(metadata(record)));
    }
    // A row a song: free play holds no more rows than the category menu.
    ListBound::cut(*out, ListBound::kMostEntries, JsonFile::fileOf(basePath), "songs listed");
    return out;
}

RT_REFLECT(FreeplayList, "FreeplayList", "FreeplayList") {
    b.staticMethod("read", &FreeplayList::read)
        .staticMethod("write", &FreeplayList::write)
        .staticMethod("categories", &FreeplayList::categories)
        .staticMethod("categoryName", &FreeplayList::categoryName)
        .staticMethod("categorySongs", &FreeplayList::categorySongs)
        .staticMethod("toSongRecord", &FreeplayList::toSongRecord)
        .staticMethod("toSongRecords", &FreeplayList::toSongRecords)
        .staticMethod("metadata", &FreeplayList::metadata)
        .staticMethod("isListed", &FreeplayList::isListed)
        .staticMethod("listedSongs", &FreeplayList::listedSongs);
}
