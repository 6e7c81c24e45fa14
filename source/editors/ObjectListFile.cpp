/*
 * Loads a JSON list, refuses a root that is not an object, and renders the list as text again
 * without writing it.
 */
#include "source/editors/ObjectListFile.h"

#include "runtime/Error.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"

ObjectListFile ObjectListFile::load(const std::string& path) {
    rt::Value root = JsonFile::read(path);
    rt::Record* record = root.asRecord();
    if (!record) throw rt::Error(path + ": expected an object of named entries, got " + root.typeName());
    // The path kept is the one really read, so a list found as .jsonc goes on naming that file.
    return {path, rt::Ref<rt::Record>(record)};
}

ObjectListFile ObjectListFile::loadByBase(const std::string& base) {
    std::string json = base + ".json";
    return load(QTBAssets::exists(json) ? json : base + ".jsonc");
}

std::string ObjectListFile::text() const {
    return CoolUtil::stringifyJson(rt::Value(list));
}
