/*
 * Looks up the UI pack a chart names in a JSON table and reads an entry's fields. load fills the
 * shared uiJson that entryFor searches; the other readers work on the entry they are handed. While
 * uiJson is not a record, as before load, lookups end at the built-in pack.
 */
#include "source/play/UiPack.h"

#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"
#include "source/play/RecordField.h"

rt::Value UiPack::uiJson;

void UiPack::load() {
    uiJson = JsonFile::read(tablePath);
}

rt::Value UiPack::entryFor(const rt::Value& uiType) {
    std::string name = uiType.toString();
    rt::Value entry = recordField(uiJson, name);
    // An entry that is not a record counts as missing, so each path returns a record.
    if (entry.isRecord()) return entry;
    rt::Value fallback = recordField(uiJson, "default");
    // Every note and receptor asks; one line per missing type says enough.
    std::string line = std::string(tablePath) + ": no UI pack \"" + name + "\"; using " +
                       (fallback.isRecord() ? "its \"default\" entry" : "the built-in normal pack");
    // The whole text is the key, so different missing names are logged separately.
    if (rt::LogOnce::first(line)) RT_LOG(line);
    if (fallback.isRecord()) return fallback;
    return rt::Value(rt::Record::of({{"uses", rt::Value("normal")},
                                     {"isPixel", rt::Value(false)},
                                     {"builtInJudgement", rt::Value(false)}}));
}

std::string UiPack::uses(const rt::Value& entry) {
    rt::Value folder = recordField(entry, "uses");
    // Also covers an entry that is no record, since recordField gives null for it.
    return folder.isNull() ? "normal" : folder.toString();
}

bool UiPack::isPixel(const rt::Value& entry) {
    return recordField(entry, "isPixel").truthy();
}

bool UiPack::builtInJudgement(const rt::Value& entry) {
    return recordField(entry, "builtInJudgement").truthy();
}

RT_REFLECT(UiPack, "UiPack", "UiPack") {
    b.staticField("uiJson", &UiPack::uiJson)
        .staticMethod("load", &UiPack::load)
        .staticMethod("entryFor", &UiPack::entryFor)
        .staticMethod("uses", &UiPack::uses)
        .staticMethod("isPixel", &UiPack::isPixel)
        .staticMethod("builtInJudgement", &UiPack::builtInJudgement);
}
