/*
 * Keeps the note keys in the save data well formed and converts them between runtime arrays and
 * plain key codes. Reading also repairs: ensure writes defaults into the record it is given, in
 * memory only, while store writes the new keys and then flushes the save.
 */
#include "source/input/NoteKeys.h"

#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "runtime/Array.h"
#include "runtime/Log.h"

const NoteKeys NoteKeys::defaults{{{{68}, {70}, {74}, {75}}}};

namespace {
bool isKeyList(const rt::Value& v) {
    auto* a = v.asArray();
    if (!a) return false;
    // An empty array passes, so a direction saved with no keys stays without keys and does not get
    // its default.
    for (auto& code : a->items())
        if (!code.isNumber()) return false;
    return true;
}

rt::Value toArray(const std::vector<int32_t>& codes) {
    auto a = rt::make<rt::Array>();
    for (int32_t c : codes)
        a->push(rt::Value(c));
    return rt::Value(a);
}

std::vector<int32_t> toCodes(const rt::Value& v) {
    std::vector<int32_t> out;
    for (auto& code : v.asArray()->items())
        out.push_back(code.asInt());
    return out;
}
} // namespace

NoteKeys NoteKeys::ensure(rt::Record& data) {
    rt::Value stored = data.get("keys");
    auto* keys = stored.asRecord();
    if (!keys) {
        if (!stored.isNull()) RT_LOG("save data: keys is not a record, using the default note keys");
        auto fresh = rt::make<rt::Record>();
        // The raw pointer outlives fresh, so the new record has to be in data by then, which keeps
        // it alive.
        data.set("keys", rt::Value(fresh));
        keys = fresh.get();
    }
    NoteKeys out;
    for (size_t i = 0; i < directions.size(); ++i) {
        auto& codes = out.codes[i];
        rt::Value entry = keys->get(directions[i]);
        if (isKeyList(entry)) {
            codes = toCodes(entry);
            continue;
        }
        // An absent field is filled silently; a field that is present but null or of the wrong
        // type is logged first.
        if (!entry.isNull() || keys->has(directions[i]))
            RT_LOG(std::string("save data: keys.") + directions[i] +
                   " is not a list of key codes, using its default");
        codes = defaults.codes[i];
        keys->set(directions[i], toArray(codes));
    }
    return out;
}

namespace {
rt::Record& savedData() {
    if (!FlxG::save || !FlxG::save->data)
        throw rt::Error("The save object is not bound: bind FlxG.save before reading the note keys");
    return *FlxG::save->data;
}
} // namespace

NoteKeys NoteKeys::ensureSaved() {
    return ensure(savedData());
}

void NoteKeys::store(size_t direction, const std::vector<int32_t>& codes) {
    // Run for its repair: afterwards keys is certain to be a record, so asRecord on the next line
    // cannot give null.
    ensure(savedData());
    savedData().get("keys").asRecord()->set(directions.at(direction), toArray(codes));
    FlxG::save->flush();
}
