/*
 * Turns a read by button name into a device query for one fixed status. The device is held weakly:
 * once it is gone, check() gives false and field reads use just the reflected members.
 */
#include "engine/input/FlxButtonList.h"

bool FlxButtonList::check(const std::string& name) {
    rt::Object* d = device_.get();
    return d && lookup_(*d, name, status).truthy();
}

rt::Value FlxButtonList::getField(std::string_view name) {
    if (rt::Object* d = device_.get()) {
        rt::Value v = lookup_(*d, name, status);
        // False is an answer too; null alone falls through.
        if (!v.isNull()) return v;
    }
    return rt::Object::getField(name);
}

bool FlxButtonList::hasField(std::string_view name) const {
    rt::Object* d = device_.get();
    return (d && !lookup_(*d, name, status).isNull()) || rt::Object::hasField(name);
}

RT_REFLECT(FlxButtonList, "FlxButtonList", "flixel.input.FlxBaseKeyList") {
    b.field("status", &FlxButtonList::status)
        .property("ANY", &FlxButtonList::get_ANY)
        .method("check", &FlxButtonList::check);
}
