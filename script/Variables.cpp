/*
 * Keeps named values in a deque, with an index of pointers into it; entries are marked absent
 * rather than erased, so pointers to them stay valid.
 */
#include "script/Variables.h"

namespace script {

const Variables::Entry* Variables::find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

Variables::Entry& Variables::entryFor(std::string_view name) {
    auto it = index_.find(name);
    if (it != index_.end()) return *it->second;
    // Growing a deque at its end does not move existing elements. The new entry is absent, so
    // looking a name up this way does not make it exist.
    Entry& e = entries_.emplace_back(Entry{std::string(name), rt::Value(), false, std::nullopt});
    index_.emplace(e.name, &e);
    return e;
}

void Variables::set(std::string_view name, rt::Value value) {
    entryFor(name).write(std::move(value));
}

void Variables::setWeak(std::string_view name, rt::Object* object) {
    Entry& e = entryFor(name);
    // Must come before the weak binding, which write would reset; it also marks the name present.
    e.write(rt::Value());
    e.weak.emplace(object);
}

rt::Value Variables::get(std::string_view name) const {
    const Entry* e = find(name);
    return e && e->present ? e->read() : rt::Value();
}

bool Variables::exists(std::string_view name) const {
    const Entry* e = find(name);
    return e && e->present;
}

bool Variables::remove(std::string_view name) {
    auto it = index_.find(name);
    if (it == index_.end() || !it->second->present) return false;
    it->second->write(rt::Value());
    // Must follow write, which sets present to true.
    it->second->present = false;
    return true;
}

void Variables::traverse(rt::RefVisitor& visit) const {
    for (const Entry& e : entries_)
        visit(e.value);
}

// Names stay present and read as null afterwards.
void Variables::clearValues() {
    for (Entry& e : entries_) {
        e.value = rt::Value();
        e.weak.reset();
    }
}

std::vector<std::string> Variables::keys() const {
    std::vector<std::string> out;
    // A name removed and set again returns to its old place, because its entry was kept.
    for (auto& e : entries_)
        if (e.present) out.push_back(e.name);
    return out;
}

} // namespace script
