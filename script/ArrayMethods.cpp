/*
 * Runs the built-in methods of script arrays. arrayMethod matches the name against a chain of
 * strings, works on the array's own item vector and leaves the result in out; it returns false
 * when no name matches. Methods without a result, such as reverse or resize, leave out as it was.
 * Positions given by scripts pass through clampIndex or a similar bound before they become
 * iterators, and the methods that call back into scripts work on a copy of the items.
 */
#include "script/Methods.h"

#include "script/ValueIterator.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Record.h"

#include <algorithm>

namespace script {

namespace {

using Items = std::vector<rt::Value>;

// A negative index counts from the end, and the result lies in 0..n. With n = 5, -2 gives 3, -9
// gives 0 and 8 gives 5. As n itself is possible, the result suits an insert position or an end
// bound, but must be tested before it is used to read an item.
int32_t clampIndex(int32_t i, int32_t n) {
    return i < 0 ? std::max(0, n + i) : std::min(i, n);
}

int32_t indexOf(const Items& v, const rt::Value& x, int32_t from) {
    int32_t n = int32_t(v.size());
    for (int32_t i = clampIndex(from, n); i < n; ++i)
        if (v[size_t(i)].equals(x)) return i;
    return -1;
}

// Unlike indexOf, a start that is still negative after counting from the end finds nothing: with n
// = 5, -2 starts at 3, but -9 becomes -4 and gives -1. An empty array starts at -1 and gives -1
// too.
int32_t lastIndexOf(const Items& v, const rt::Value& x, int32_t from) {
    int32_t n = int32_t(v.size());
    for (int32_t i = std::min(from < 0 ? n + from : from, n - 1); i >= 0; --i)
        if (v[size_t(i)].equals(x)) return i;
    return -1;
}

rt::Value fromItems(Items items) {
    return rt::Value(rt::make<rt::Array>(std::move(items)));
}

void sort(Items& v, const rt::Value& cmp) {
    if (!cmp.isFunction()) throw rt::Error("Array.sort needs a comparison function");
    // A merge sort stays in bounds even when the comparison is inconsistent.
    std::stable_sort(v.begin(), v.end(), [&](const rt::Value& a, const rt::Value& b) {
        return rt::callValue(cmp, {a, b}).asInt() < 0;
    });
}

} // namespace

bool arrayMethod(rt::Array& array, std::string_view name, const rt::Args& a, rt::Value& out) {
    rt::Ref<rt::Array> keep(&array); // callbacks may drop the last other reference
    Items& v = array.items();
    int32_t n = int32_t(v.size());
    if (name == "push") {
        array.checkElement(a[0]); // an engine object's typed list refuses other classes
        v.push_back(a[0]);
        out = rt::Value(int32_t(v.size()));
    } else if (name == "pop") {
        // The comma sets out and then returns true, so back() is not reached on an empty vector.
        if (v.empty()) return out = rt::Value(), true;
        out = std::move(v.back());
        v.pop_back();
    } else if (name == "shift") {
        if (v.empty()) return out = rt::Value(), true;
        out = std::move(v.front());
        v.erase(v.begin());
    } else if (name == "unshift") {
        // The check comes before the change, so a refused value leaves the array as it was.
        array.checkElement(a[0]);
        v.insert(v.begin(), a[0]);
    } else if (name == "insert") {
        array.checkElement(a[1]);
        v.insert(v.begin() + clampIndex(a[0].asInt(), n), a[1]);
    } else if (name == "remove") {
        int32_t i = indexOf(v, a[0], 0);
        if (i >= 0) v.erase(v.begin() + i);
        out = rt::Value(i >= 0);
    } else if (name == "indexOf") {
        out = rt::Value(indexOf(v, a[0], a[1].asInt()));
    } else if (name == "lastIndexOf") {
        out = rt::Value(lastIndexOf(v, a[0], a.has(1) ? a[1].asInt() : n - 1));
    } else if (name == "contains") {
        out = rt::Value(indexOf(v, a[0], 0) >= 0);
    } else if (name == "concat") {
        Items r = v;
        // An argument that is not an array adds nothing, and the result is a plain copy.
        if (rt::Array* other = a[0].asArray())
            r.insert(r.end(), other->items().begin(), other->items().end());
        out = fromItems(std::move(r));
    } else if (name == "join") {
        std::string sep = a[0].toString(), r;
        for (size_t i = 0; i < v.size(); ++i)
            r += (i ? sep : "") + v[i].toString();
        out = rt::Value(std::move(r));
    } else if (name == "slice") {
        int32_t start = clampIndex(a[0].asInt(), n), end = a.has(1) ? clampIndex(a[1].asInt(), n) : n;
        out = fromItems(start < end ? Items(v.begin() + start, v.begin() + end) : Items());
    } else if (name == "splice") {
        // start is clamped first, so n - start cannot be negative, which std::clamp needs for its
        // upper bound. With n = 5, splice(3, 10) removes 2 items.
        int32_t start = clampIndex(a[0].asInt(), n), count = std::clamp(a[1].asInt(), 0, n - start);
        Items removed(v.begin() + start, v.begin() + start + count);
        v.erase(v.begin() + start, v.begin() + start + count);
        out = fromItems(std::move(removed));
    } else if (name == "reverse") {
        std::reverse(v.begin(), v.end());
    } else if (name == "sort") {
        Items sorted = v; // a comparison that changes the array must not invalidate the sort
        sort(sorted, a[0]);
        // This replaces whatever the comparison did to the array meanwhile. If the comparison
        // throws, this line is not reached.
        array.items() = std::move(sorted);
    } else if (name == "copy") {
        out = fromItems(v);
    } else if (name == "map" || name == "filter") {
        bool map = name == "map";
        // src is a copy, so a callback that grows or clears the array cannot invalidate the loop,
        // and items it adds are not visited.
        Items r, src = v;
        for (auto& x : src) {
            rt::Value y = rt::callValue(a[0], {x});
            if (map)
                r.push_back(std::move(y));
            else if (y.truthy())
                r.push_back(x);
        }
        out = fromItems(std::move(r));
    } else if (name == "iterator") {
        out = rt::Value(rt::make<ValueIterator>(v));
    } else if (name == "keyValueIterator") {
        Items pairs;
        for (size_t i = 0; i < v.size(); ++i)
            pairs.push_back(rt::Value(rt::Record::of({{"key", rt::Value(int32_t(i))}, {"value", v[i]}})));
        out = rt::Value(rt::make<ValueIterator>(std::move(pairs)));
    } else if (name == "resize") {
        // The bound at zero comes before the cast, which would turn -1 into a huge size.
        array.resize(size_t(std::max(0, a[0].asInt())));
    } else if (name == "toString") {
        out = rt::Value(array.toString());
    } else {
        return false;
    }
    return true;
}

} // namespace script
