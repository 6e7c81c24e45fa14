/*
 * Tweens numeric fields named by dotted paths. tween() validates and records the targets,
 * resolve() turns each path into an owner object plus a final field name, and apply() writes
 * interpolated values through that pair. Resolution runs in both tween() and begin(), so the
 * second pass replaces the owners and start values found by the first.
 */
#include "engine/fx/VarTween.h"

#include "runtime/Error.h"
#include "runtime/Record.h"

void VarTween::tween(rt::Object* target, const rt::Value& values, double seconds) {
    if (!target) throw rt::Error("Cannot tween variables of an object that is null.");
    auto* record = values.asRecord();
    if (!record) throw rt::Error("Cannot tween: the values to tween to are not a structure.");
    object = target;
    duration = seconds;
    for (auto& [path, to] : record->fields()) {
        if (!to.isNumber()) throw rt::Error("The field \"" + path + "\" must be tweened to a number.");
        fields_.push_back(Field{path, nullptr, {}, to.asFloat(), 0});
    }
    resolve(); // a wrong name fails here, where the script asked for it
}

// Start values are read again when the tween begins, after its delay.
void VarTween::begin() {
    resolve();
}

void VarTween::resolve() {
    for (auto& f : fields_) {
        rt::Ref<rt::Object> owner = object;
        std::string rest = f.path;
        // For "scale.x" the loop steps into "scale" and leaves "x" in rest. A path without a dot
        // skips the loop, so the target itself is the owner.
        for (size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1)) {
            rt::Object* next = owner->getField(rest.substr(0, dot)).asObject();
            if (!next) throw rt::Error("The object does not have the property \"" + f.path + "\"");
            owner = next;
        }
        rt::Value from = owner->getField(rest);
        // A field that exists but holds no number is accepted and starts from 0.
        if (!from.isNumber() && !owner->hasField(rest))
            throw rt::Error("The object does not have the property \"" + f.path + "\"");
        f.owner = owner;
        f.name = rest;
        f.from = from.isNumber() ? from.asFloat() : 0;
    }
}

void VarTween::apply() {
    for (auto& f : fields_)
        f.owner->setField(f.name, f.from + (f.to - f.from) * scale);
}

bool VarTween::isTweenOf(rt::Object* target, const std::vector<std::string>& fieldPaths) const {
    if (object.get() != target) return false;
    // An empty path list matches the whole tween. Otherwise one exact match is enough, so "scale"
    // does not match "scale.x".
    if (fieldPaths.empty()) return true;
    for (auto& f : fields_)
        for (auto& p : fieldPaths)
            if (f.path == p) return true;
    return false;
}

void VarTween::destroy() {
    fields_.clear();
    object = nullptr;
    FlxTween::destroy();
}

RT_REFLECT(VarTween, "VarTween", "flixel.tweens.misc.VarTween") {
    b.parent<FlxTween>().field("object", &VarTween::object);
}
