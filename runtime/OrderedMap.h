/*
 * Keeps key-value pairs in a vector in insertion order and finds them through a hash index that
 * maps a derived key to a vector position. The function given to the constructor derives that key,
 * and lookups, writes and removals go through it. Adding, removing and clearing must change vector
 * and index together, or the stored positions name the wrong entries.
 */
#pragma once

#include "runtime/Collectable.h"

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace rt {

// Insertion-ordered hash map behind the three script map kinds; removal keeps the order of the rest.
template <class K, class IndexKey = K> class OrderedMap {
  public:
    using IndexOf = IndexKey (*)(const K&);
    explicit OrderedMap(IndexOf indexOf) : indexOf_(indexOf) {}

    bool exists(const K& key) const { return index_.count(indexOf_(key)) != 0; }
    Value get(const K& key) const {
        auto it = index_.find(indexOf_(key));
        // A missing key and a key stored with null read alike; exists tells them apart.
        return it == index_.end() ? Value() : entries_[it->second].second;
    }
    void set(const K& key, Value v) {
        // The size before the push is the position the new entry will take: with three entries, a
        // new key gets 3. An existing key keeps its place, and only its value changes.
        auto [it, added] = index_.emplace(indexOf_(key), entries_.size());
        if (added)
            entries_.emplace_back(key, std::move(v));
        else
            entries_[it->second].second = std::move(v);
    }
    bool remove(const K& key) {
        auto it = index_.find(indexOf_(key));
        if (it == index_.end()) return false;
        size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + at);
        // Later entries have moved down one, so their positions must follow: removing position 1
        // of four turns 2 and 3 into 1 and 2.
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    size_t size() const noexcept { return entries_.size(); }
    // Reports the values, and the keys when they are values too.
    void traverse(RefVisitor& visit) const {
        for (auto& [k, v] : entries_) {
            if constexpr (std::is_same_v<K, Value>) visit(k);
            visit(v);
        }
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& e : entries_)
            out.push_back(e.first);
        return out;
    }
    std::vector<Value> values() const {
        std::vector<Value> out;
        for (auto& e : entries_)
            out.push_back(e.second);
        return out;
    }
    // Haxe's map text: {k => v, ...}
    template <class KeyText> std::string toString(KeyText keyText) const {
        std::string out = "{";
        for (size_t i = 0; i < entries_.size(); ++i)
            out += (i ? ", " : "") + keyText(entries_[i].first) + " => " + entries_[i].second.toString();
        return out + "}";
    }

  private:
    IndexOf indexOf_;
    std::vector<std::pair<K, Value>> entries_;
    std::unordered_map<IndexKey, size_t> index_;
};

} // namespace rt
