/*
 * Keeps the script classes in one process-wide table. A map leads from both the short and the full
 * name to the class, and a list holds the short names in order of first registration for names and
 * describe.
 */
#include "script/ClassTable.h"

#include <map>

namespace script {

namespace {
struct Table {
    std::map<std::string, rt::Ref<ScriptClass>, std::less<>> byName;
    std::vector<std::string> order;
};
Table& table() {
    static Table* t = new Table(); // lives as long as the process: classes outlive every interpreter
    return *t;
}
} // namespace

void ClassTable::add(rt::Ref<ScriptClass> cls) {
    Table& t = table();
    const ClassDecl& d = cls->decl();
    // This test must precede the insert below, or a new name would not reach order. A class added
    // again keeps its old place.
    if (!t.byName.count(d.name)) t.order.push_back(d.name);
    if (d.fullName != d.name) t.byName.insert_or_assign(d.fullName, cls);
    t.byName.insert_or_assign(d.name, std::move(cls));
}

ScriptClass* ClassTable::find(std::string_view name) {
    Table& t = table();
    auto it = t.byName.find(name);
    // The pointer is borrowed; the table's reference keeps the class alive.
    return it == t.byName.end() ? nullptr : it->second.get();
}

void ClassTable::remove(const ScriptClass& cls) {
    Table& t = table();
    // Copies: the last erase may free the class and its declaration.
    const std::string name = cls.decl().name, fullName = cls.decl().fullName;
    std::erase(t.order, name);
    t.byName.erase(fullName);
    t.byName.erase(name);
}

std::vector<std::string> ClassTable::names() {
    return table().order;
}

std::string ClassTable::describe() {
    std::string out = "[";
    for (auto& n : table().order)
        out += (out.size() > 1 ? ", " : "") + n;
    return out + "]";
}

} // namespace script
