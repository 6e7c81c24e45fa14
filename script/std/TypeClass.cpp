/*
 * Builds the Type class value, which tells scripts what a value is and creates or describes
 * classes and enums. A class may be a script class, a core type or a native class; functions that
 * take a class try ScriptClass first and then a native class value. classOfValue and typeOf go
 * from a value to its type, while enumArg and enumTypeArg check enum arguments and throw on a
 * mismatch.
 */
#include "script/Interp.h"
#include "script/ScriptState.h"
#include "script/Types.h"
#include "script/std/Builtins.h"
#include "script/std/ERegObject.h"
#include "script/std/StaticClass.h"
#include "script/std/StdLib.h"

#include "runtime/Array.h"
#include "runtime/EnumInfo.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/ObjectMap.h"
#include "runtime/Registry.h"

namespace script {

namespace {

const rt::EnumInfo& valueType() {
    // The numbers are the argument counts of the constructors; TClass and TEnum carry the type
    // they name. Being static, the enum is defined once, on first use.
    static const rt::EnumInfo& info = rt::defineEnum("ValueType", "ValueType",
                                                     {{"TNull", 0},
                                                      {"TInt", 0},
                                                      {"TFloat", 0},
                                                      {"TBool", 0},
                                                      {"TObject", 0},
                                                      {"TFunction", 0},
                                                      {"TClass", 1},
                                                      {"TEnum", 1},
                                                      {"TUnknown", 0}});
    return info;
}

rt::Value names(const std::vector<std::string>& list) {
    auto out = rt::make<rt::Array>();
    for (auto& n : list)
        out->push(rt::Value(n));
    return rt::Value(out);
}

std::vector<std::string> memberNames(const rt::ClassInfo* info) {
    std::vector<std::string> out;
    // Walks from the class up through its parents, so the nearest names come first. A null info
    // gives an empty list.
    for (const rt::ClassInfo* c = info; c; c = c->parent)
        for (auto& m : c->members)
            out.push_back(m.name);
    return out;
}

rt::Value classOfValue(const rt::Value& v) {
    // Core types are tested before the general object path, so that they yield the shared class
    // values from builtinType. Maps give the value under the haxe.ds name.
    if (v.isString()) return builtinType("String");
    if (v.isArray()) return builtinType("Array");
    if (v.asStringMap()) return builtinType("haxe.ds.StringMap");
    if (v.asIntMap()) return builtinType("haxe.ds.IntMap");
    if (v.asObjectMap()) return builtinType("haxe.ds.ObjectMap");
    if (v.as<ERegObject>()) return builtinType("EReg");
    rt::Object* o = v.asObject();
    // Functions and enum values have no class, even where they are objects.
    if (!o || v.isFunction() || v.asEnum()) return rt::Value();
    // Checked before classInfo, so an instance of a script class reports that class and not a
    // compiled base.
    if (ScriptState* st = stateOf(o)) return rt::Value(st->cls);
    if (const rt::ClassInfo* info = o->classInfo()) return rt::Registry::classValue(*info);
    return rt::Value();
}

rt::Value typeOf(const rt::Value& v) {
    const rt::EnumInfo& t = valueType();
    auto simple = [&](const char* n) { return rt::Value(t.create(n, {})); };
    switch (v.kind()) {
    case rt::Value::Kind::Null:
        return simple("TNull");
    case rt::Value::Kind::Int:
        return simple("TInt");
    case rt::Value::Kind::Float:
        return simple("TFloat");
    case rt::Value::Kind::Bool:
        return simple("TBool");
    default:
        break;
    }
    // Functions and enum values have to be picked out first, as classOfValue gives null for them
    // and they would end up as TObject.
    if (v.isFunction()) return simple("TFunction");
    if (auto* e = v.asEnum()) return rt::Value(t.create("TEnum", {rt::Registry::enumType(e->info)}));
    rt::Value c = classOfValue(v);
    // Strings and arrays land here too: the text hi gives TClass with String. An object without a
    // class falls through to TObject.
    if (!c.isNull()) return rt::Value(t.create("TClass", {c}));
    return simple("TObject");
}

// The reference points into the object that v holds, so that object has to outlive its use.
rt::EnumValue& enumArg(const rt::Value& v) {
    auto* e = v.asEnum();
    if (!e) throw rt::Error(std::string("Expected an enum value, got ") + v.typeName());
    return *e;
}

const rt::EnumInfo& enumTypeArg(const rt::Value& v) {
    auto* e = v.as<rt::EnumType>();
    if (!e) throw rt::Error(std::string("Expected an enum, got ") + v.typeName());
    return e->info;
}

} // namespace

rt::Value makeTypeClass() {
    StaticClass c("Type");
    c.fn("resolveClass", [](const rt::Args& a) {
        rt::Value t = lookupType(a[0].toString());
        // A result of lookupType that is not a class is turned into null.
        return t.as<ScriptClass>() || t.asClass() ? t : rt::Value();
    });
    c.fn("resolveEnum", [](const rt::Args& a) {
        const rt::EnumInfo* e = rt::Registry::findEnum(a[0].toString());
        return e ? rt::Registry::enumType(*e) : rt::Value();
    });
    c.fn("createInstance", [](const rt::Args& a) {
        std::vector<rt::Value> args;
        // The arguments are copied out of the script's array; without an array the list stays
        // empty.
        if (rt::Array* list = a[1].asArray()) args = list->items();
        if (auto* sc = a[0].as<ScriptClass>()) {
            Interp* in = sc->home();
            // Instantiating a script class needs its home interpreter, so a class that has
            // outlived it cannot create objects.
            if (!in) throw rt::Error("The interpreter of class " + sc->name() + " is gone");
            return rt::Value(sc->instantiate(*in, rt::Args(args)));
        }
        rt::Value out;
        auto* cv = a[0].asClass();
        if (!cv) throw rt::Error(std::string("Type.createInstance needs a class, got ") + a[0].typeName());
        // constructBuiltin returns false for classes that are not core types, and those are
        // created from their own description below. The type parameters are empty here, so Map
        // gives a StringMap; Int, Float, Bool and Dynamic throw.
        if (constructBuiltin(a[0], cv->info.name, {}, rt::Args(args), out)) return out;
        return rt::Value(cv->info.createInstance(rt::Args(args)));
    });
    c.fn("createEnum", [](const rt::Args& a) {
        std::vector<rt::Value> args;
        if (rt::Array* list = a[2].asArray()) args = list->items();
        return rt::Value(enumTypeArg(a[0]).create(a[1].toString(), rt::Args(args)));
    });
    c.fn("createEnumIndex", [](const rt::Args& a) {
        std::vector<rt::Value> args;
        if (rt::Array* list = a[2].asArray()) args = list->items();
        return rt::Value(enumTypeArg(a[0]).create(size_t(a[1].asInt()), rt::Args(args)));
    });
    c.fn("getClass", [](const rt::Args& a) { return classOfValue(a[0]); });
    c.fn("getClassName", [](const rt::Args& a) {
        if (auto* sc = a[0].as<ScriptClass>()) return rt::Value(sc->decl().fullName);
        if (auto* cv = a[0].asClass()) return rt::Value(cv->info.fullName);
        // A value that is no class gives null.
        return rt::Value();
    });
    c.fn("getSuperClass", [](const rt::Args& a) {
        if (auto* sc = a[0].as<ScriptClass>()) {
            // Called before superScript and compiledBase are read, as in getInstanceFields below;
            // getClassFields uses the declaration alone and does without it.
            sc->link();
            if (sc->superScript()) return rt::Value(sc->superScript());
            // The compiled base counts as the superclass only if the declaration names one;
            // otherwise the result is null.
            if (sc->compiledBase() && sc->decl().superName.size())
                return rt::Registry::classValue(*sc->compiledBase());
            return rt::Value();
        }
        auto* cv = a[0].asClass();
        // A class without a parent gives null, and so does a value that is no class.
        return cv && cv->info.parent ? rt::Registry::classValue(*cv->info.parent) : rt::Value();
    });
    c.fn("getInstanceFields", [](const rt::Args& a) {
        std::vector<std::string> out;
        if (auto* sc = a[0].as<ScriptClass>()) {
            sc->link();
            for (int i = 0; i < sc->fieldCount(); ++i)
                out.push_back(sc->fieldAt(i).name);
            // Fields were read from sc alone, while methods are collected class by class up the
            // script chain. Static methods and the constructor are left out.
            for (ScriptClass* k = sc; k; k = k->superScript())
                for (auto& m : k->decl().methods)
                    if (!m.isStatic && m.name != "new") out.push_back(m.name);
            // Members of the compiled base come last; with no such base this adds nothing.
            for (auto& n : memberNames(sc->compiledBase()))
                out.push_back(n);
        } else if (auto* cv = a[0].asClass()) {
            out = memberNames(&cv->info);
        }
        return names(out);
    });
    c.fn("getClassFields", [](const rt::Args& a) {
        std::vector<std::string> out;
        if (auto* sc = a[0].as<ScriptClass>()) {
            // Statics come from this class's own declaration, without those of its superclasses,
            // and fields go before methods.
            for (auto& f : sc->decl().fields)
                if (f.isStatic) out.push_back(f.name);
            for (auto& m : sc->decl().methods)
                if (m.isStatic) out.push_back(m.name);
        } else if (auto* cv = a[0].asClass()) {
            out = cv->info.staticFields();
        }
        return names(out);
    });
    c.fn("getEnum", [](const rt::Args& a) { return rt::Registry::enumType(enumArg(a[0]).info); });
    c.fn("getEnumName", [](const rt::Args& a) { return rt::Value(enumTypeArg(a[0]).fullName); });
    c.fn("getEnumConstructs", [](const rt::Args& a) {
        std::vector<std::string> out;
        for (auto& k : enumTypeArg(a[0]).constructors)
            out.push_back(k.name);
        return names(out);
    });
    c.fn("allEnums", [](const rt::Args& a) {
        const rt::EnumInfo& e = enumTypeArg(a[0]);
        auto out = rt::make<rt::Array>();
        // Constructors that take arguments are skipped, as there are no values to give them. The
        // index still counts them: with A, B(x) and C, the calls use 0 and 2.
        for (size_t i = 0; i < e.constructors.size(); ++i)
            if (e.constructors[i].arity == 0) out->push(rt::Value(e.create(i, {})));
        return rt::Value(out);
    });
    c.fn("enumConstructor", [](const rt::Args& a) { return rt::Value(enumArg(a[0]).constructorName()); });
    c.fn("enumIndex", [](const rt::Args& a) { return rt::Value(int32_t(enumArg(a[0]).index)); });
    c.fn("enumParameters",
         [](const rt::Args& a) { return rt::Value(rt::make<rt::Array>(enumArg(a[0]).args)); });
    c.fn("enumEq", [](const rt::Args& a) { return rt::Value(a[0].equals(a[1])); });
    c.fn("typeof", [](const rt::Args& a) { return typeOf(a[0]); });
    return c.value();
}

} // namespace script
