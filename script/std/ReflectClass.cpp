/*
 * Lets scripts read, write and list members by name. Reads and property writes go through
 * readMember and writeMember, setField first tries the slot of a script instance, and listing
 * draws on records, script classes and native class descriptions.
 */
#include "script/Access.h"
#include "script/ScriptState.h"
#include "script/std/StaticClass.h"
#include "script/std/StdLib.h"

#include "runtime/Array.h"
#include "runtime/Record.h"

namespace script {

namespace {

rt::Value fieldsOf(const rt::Value& v) {
    auto out = rt::make<rt::Array>();
    if (rt::Record* r = v.asRecord()) {
        for (auto& k : r->keys())
            out->push(rt::Value(k));
        return rt::Value(out);
    }
    rt::Object* o = v.isString() ? nullptr : v.asObject();
    if (!o) return rt::Value(out);
    // A script instance lists the fields of its class first; if it also has a native class
    // description, those fields follow.
    if (ScriptState* st = stateOf(o))
        for (int i = 0; i < st->cls->fieldCount(); ++i)
            out->push(rt::Value(st->cls->fieldAt(i).name));
    if (const rt::ClassInfo* info = o->classInfo())
        for (auto& n : info->instanceFields())
            out->push(rt::Value(n));
    return rt::Value(out);
}

bool isObject(const rt::Value& v) {
    // Strings count as objects here, while functions and enum values do not.
    if (v.isString()) return true;
    return v.isObject() && !v.isFunction() && !v.asEnum();
}

rt::Value setProperty(const rt::Args& a) {
    // Writing to null does nothing and raises no error.
    if (!a[0].isNull()) writeMember(a[0], a[1].toString(), a[2]);
    return rt::Value();
}

// A script instance's field is written as it is, past any setter; anything else has only the
// way through its member.
rt::Value setField(const rt::Args& a) {
    ScriptState* st = a[0].isString() ? nullptr : stateOf(a[0].asObject());
    int slot = st ? st->cls->fieldSlot(a[1].toString()) : -1;
    if (slot < 0) return setProperty(a);
    st->fields[size_t(slot)] = a[2];
    return rt::Value();
}

} // namespace

rt::Value makeReflectClass() {
    StaticClass c("Reflect");
    // Registered under both names, so field and getProperty read alike.
    auto field = [](const rt::Args& a) {
        return a[0].isNull() ? rt::Value() : readMember(a[0], a[1].toString());
    };
    c.fn("field", field);
    c.fn("getProperty", field);
    c.fn("setField", setField);
    c.fn("setProperty", setProperty);
    c.fn("hasField", [](const rt::Args& a) {
        rt::Object* o = a[0].isString() ? nullptr : a[0].asObject();
        return rt::Value(o && o->hasField(a[1].toString()));
    });
    c.fn("fields", [](const rt::Args& a) { return fieldsOf(a[0]); });
    c.fn("callMethod", [](const rt::Args& a) {
        std::vector<rt::Value> args;
        // The list is copied, so a callee that changes the array does not disturb the call.
        // Anything but an array means no arguments.
        if (rt::Array* list = a[2].asArray()) args = list->items();
        return rt::callValue(a[1], rt::Args(args));
    });
    c.fn("isFunction", [](const rt::Args& a) { return rt::Value(a[0].isFunction()); });
    // Two equal numbers would satisfy equals as well, so the first value must be a function.
    c.fn("compareMethods",
         [](const rt::Args& a) { return rt::Value(a[0].isFunction() && a[0].equals(a[1])); });
    c.fn("isObject", [](const rt::Args& a) { return rt::Value(isObject(a[0])); });
    c.fn("deleteField", [](const rt::Args& a) {
        rt::Record* r = a[0].asRecord();
        return rt::Value(r && r->remove(a[1].toString()));
    });
    c.fn("copy", [](const rt::Args& a) {
        rt::Record* r = a[0].asRecord();
        // A value that is no record comes back itself, so the caller shares it and gets no copy.
        return r ? rt::Value(r->copy()) : a[0];
    });
    return c.value();
}

} // namespace script
