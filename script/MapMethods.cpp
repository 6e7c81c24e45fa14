/*
 * Gives scripts one set of map operations over string-, int- and object-keyed maps. The entry
 * points go through withMap, which casts the object to its concrete class and supplies the
 * matching key conversion, so the operations are written once as generic lambdas.
 */
#include "script/ExactType.h"
#include "script/Methods.h"

#include "script/ValueIterator.h"

#include "runtime/IntMap.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

namespace script {

namespace {

// An object that is neither exactly a StringMap nor an IntMap is cast to ObjectMap unchecked, so
// callers must pass one of the three kinds. f has to return the same type for each.
template <class F> auto withMap(rt::Object& m, F&& f) {
    if (isExactly<rt::StringMap>(m))
        return f(static_cast<rt::StringMap&>(m), [](const rt::Value& k) { return k.toString(); });
    if (isExactly<rt::IntMap>(m))
        return f(static_cast<rt::IntMap&>(m), [](const rt::Value& k) { return k.asInt(); });
    return f(static_cast<rt::ObjectMap&>(m), [](const rt::Value& k) { return k; });
}

template <class K> rt::Value keyValue(const K& k) {
    return rt::Value(k);
}

template <class M> rt::Ref<M> copyOf(M& m) {
    auto r = rt::make<M>();
    auto keys = m.keys();
    for (auto& k : keys)
        r->set(k, m.get(k));
    return r;
}

} // namespace

rt::Value mapGet(rt::Object& map, const rt::Value& key) {
    return withMap(map, [&](auto& m, auto toKey) { return m.get(toKey(key)); });
}

void mapSet(rt::Object& map, const rt::Value& key, const rt::Value& value) {
    withMap(map, [&](auto& m, auto toKey) { m.set(toKey(key), value); });
}

std::vector<rt::Value> mapKeys(rt::Object& map) {
    return withMap(map, [&](auto& m, auto) {
        std::vector<rt::Value> out;
        for (auto& k : m.keys())
            out.push_back(keyValue(k));
        return out;
    });
}

bool mapMethod(rt::Object& map, std::string_view name, const rt::Args& a, rt::Value& out) {
    // Holds a reference so that the map outlives the call even if the work below releases the last
    // other one.
    rt::Ref<rt::Object> keep(&map);
    // out is left untouched by set and clear, and when the name is unknown.
    return withMap(map, [&](auto& m, auto toKey) {
        if (name == "get")
            out = m.get(toKey(a[0]));
        else if (name == "set")
            m.set(toKey(a[0]), a[1]);
        else if (name == "exists")
            out = rt::Value(m.exists(toKey(a[0])));
        else if (name == "remove")
            out = rt::Value(m.remove(toKey(a[0])));
        else if (name == "keys")
            out = rt::Value(rt::make<ValueIterator>(mapKeys(map)));
        else if (name == "iterator")
            out = rt::Value(rt::make<ValueIterator>(m.values()));
        else if (name == "keyValueIterator") {
            // The pairs are collected up front, so later changes to the map do not alter which
            // keys the iterator visits.
            std::vector<rt::Value> pairs;
            for (auto& k : m.keys())
                pairs.push_back(rt::Value(rt::Record::of({{"key", keyValue(k)}, {"value", m.get(k)}})));
            out = rt::Value(rt::make<ValueIterator>(std::move(pairs)));
        } else if (name == "clear")
            m.clear();
        else if (name == "copy")
            out = rt::Value(copyOf(m));
        else if (name == "toString")
            out = rt::Value(m.toString());
        else
            return false;
        return true;
    });
}

} // namespace script
