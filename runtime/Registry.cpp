/*
 * Holds process-wide tables of class and enum descriptions, filled by addClass and addEnum and
 * searched by name. Each description is entered under its short and its full name. Script-facing
 * values are made on first request and then reused. The tables store bare pointers, so a
 * registered description must outlive its use here.
 */
#include "runtime/Registry.h"

#include <map>
#include <string>

namespace rt {

namespace {
struct Tables {
    std::vector<const ClassInfo*> classList;
    std::vector<const EnumInfo*> enumList;
    std::map<std::string, const ClassInfo*, std::less<>> classes;
    std::map<std::string, const EnumInfo*, std::less<>> enums;
    std::map<const void*, Value> values;
};
Tables& tables() {
    static Tables* t = new Tables(); // never destroyed: static destructors may still look classes up
    return *t;
}
} // namespace

bool Registry::addClass(const ClassInfo* info) {
    auto& t = tables();
    t.classList.push_back(info);
    t.classes.emplace(info->name, info); // the first class of a short name keeps it
    // A full name replaces whatever held it: if a.B took the short name B first, a later class
    // whose full name is B takes it over.
    t.classes.insert_or_assign(info->fullName, info);
    return true;
}

bool Registry::addEnum(const EnumInfo* info) {
    auto& t = tables();
    t.enumList.push_back(info);
    t.enums.emplace(info->name, info);
    t.enums.insert_or_assign(info->fullName, info);
    return true;
}

const ClassInfo* Registry::findClass(std::string_view name) {
    auto& c = tables().classes;
    auto it = c.find(name);
    return it == c.end() ? nullptr : it->second;
}

const EnumInfo* Registry::findEnum(std::string_view name) {
    auto& e = tables().enums;
    auto it = e.find(name);
    return it == e.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Registry::classes() { return tables().classList; }
std::vector<const EnumInfo*> Registry::enums() { return tables().enumList; }

Value Registry::classValue(const ClassInfo& info) {
    // Keyed by the description's address; operator[] creates a null entry on first use, which the
    // next line fills.
    auto& v = tables().values[&info];
    if (v.isNull()) v = Value(make<ClassValue>(info));
    return v;
}

Value Registry::enumType(const EnumInfo& info) {
    auto& v = tables().values[&info];
    if (v.isNull()) v = Value(make<EnumType>(info));
    return v;
}

} // namespace rt
