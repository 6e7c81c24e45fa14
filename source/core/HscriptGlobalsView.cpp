/*
 * Lets scripts use the statics of one reflected class as the fields and methods of an object.
 * Names are looked up in info_ at each access, and no values are kept here.
 */
#include "source/core/HscriptGlobalsView.h"

#include "runtime/Error.h"

rt::Value HscriptGlobalsView::getField(std::string_view name) {
    const rt::StaticMember* s = info_.findStatic(name);
    if (!s) return rt::Value();
    // Wrapped so that a script can hold the function as a value and call it later.
    if (s->kind == rt::Member::Kind::Method) return rt::Value(rt::make<rt::BoundStatic>(*s));
    return s->get();
}

void HscriptGlobalsView::setField(std::string_view name, const rt::Value& value) {
    const rt::StaticMember* s = info_.findStatic(name);
    if (s && s->set) s->set(value);
}

bool HscriptGlobalsView::hasField(std::string_view name) const {
    return info_.findStatic(name) != nullptr;
}

rt::Value HscriptGlobalsView::callMethod(std::string_view name, const rt::Args& args) {
    const rt::StaticMember* s = info_.findStatic(name);
    // Reading an unknown name gives empty, but calling one is an error.
    if (!s) throw rt::Error("FlxG has no function " + std::string(name));
    if (s->kind == rt::Member::Kind::Method) return s->call(args);
    // A property is read first and its value called, so a function stored in a property works too.
    return rt::callValue(s->get(), args);
}
