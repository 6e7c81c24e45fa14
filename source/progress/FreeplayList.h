#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"
#include "source/progress/SongMetadata.h"

#include <string>

// The one reader of the free-play list (assets/data/freeplaySongJson, .json then .jsonc): its
// categories, their songs with bare names turned into records, and the unlock flags that decide
// which songs free play lists. The menus, the sorting tools and the wizards read it through here.
class FreeplayList {
    RT_STATIC_CLASS(FreeplayList)
  public:
    static constexpr const char* basePath = "assets/data/freeplaySongJson";
    static constexpr const char* bareCharacter = "face";
    static constexpr int32_t bareWeek = -1;

    // The parsed file; null when neither file exists. A read failure raises the facade's error.
    static rt::Value read();
    // The list written back whole, as indented JSON, to the file read() reads: ".json" when it
    // exists, else ".jsonc". A failed write raises the facade's error naming the file.
    static void write(const rt::Value& list);
    // The categories of a parsed list; empty for anything but an array.
    static rt::Ref<rt::Array> categories(const rt::Value& list);
    // A category's name as text and its songs as listed (an empty array when it has none).
    static std::string categoryName(const rt::Value& category);
    static rt::Ref<rt::Array> categorySongs(const rt::Value& category);
    // A bare name s becomes {name: s, character: "face", week: -1}; anything else is kept as it is.
    static rt::Value toSongRecord(const rt::Value& entry);
    // A new array of the entries, each turned into a record.
    static rt::Ref<rt::Array> toSongRecords(const rt::Value& songs);
    // The entry as free play lists it (name, week 0 when absent, character).
    static rt::Ref<SongMetadata> metadata(const rt::Value& entry);
    // Whether every unlock flag of the entry passes, against the score records and the number of
    // difficulties in the difficulty table. The option ignoreUnlocks does not apply.
    static bool isListed(const rt::Value& entry);
    // The entries that are listed, in order, as free play shows them: the first 10,000, with a log
    // line when there are more.
    static rt::Ref<rt::Array> listedSongs(const rt::Value& songs);
};
