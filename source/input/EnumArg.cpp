/*
 * Builds and checks script enum values for the input types, caching the argument-less ones and
 * creating a new value for each one with an argument.
 */
#include "source/input/EnumArg.h"

#include "runtime/Error.h"

#include <map>
#include <vector>

rt::Value EnumArg::constant(const rt::EnumInfo& info, size_t index) {
    static std::map<const rt::EnumInfo*, std::vector<rt::Value>> shared;
    auto& values = shared[&info];
    // Constructors that take arguments get a null placeholder, keeping positions equal to
    // constructor indexes; the check below rejects those nulls.
    if (values.empty())
        for (size_t i = 0; i < info.constructors.size(); ++i)
            values.push_back(info.constructors[i].arity == 0 ? rt::Value(info.create(i, {})) : rt::Value());
    if (index >= values.size() || values[index].isNull())
        throw rt::Error("Enum " + info.name + " has no argument-less constructor #" + std::to_string(index));
    return values[index];
}

rt::Value EnumArg::withArgument(const rt::EnumInfo& info, size_t index, rt::Value argument) {
    return rt::Value(info.create(index, {argument}));
}

const rt::EnumValue& EnumArg::expect(const rt::EnumInfo& info, const rt::Value& v) {
    auto* e = v.asEnum();
    // Enumerations are matched by the address of their EnumInfo, so an equal name is not enough.
    if (!e || &e->info != &info)
        throw rt::Error("Expected a value of " + info.name + ", got " + v.toString());
    return *e;
}
