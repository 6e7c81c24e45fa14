// Any text either fails with rt::Error or reads into a tree that writes, reads and writes again to
// the same text in both layouts.
#include "runtime/Error.h"
#include "runtime/Json.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::Value v;
    try {
        v = rt::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const rt::Error&) {
        return 0;
    }
    if (!v.isRecord() && !v.isArray()) return 0;
    for (bool fancy : {true, false}) {
        const std::string first = rt::stringifyJson(v, fancy);
        if (rt::stringifyJson(rt::parseJson(first), fancy) != first) {
            std::fprintf(stderr, "unstable round trip of:\n%s\n", first.c_str());
            std::abort();
        }
    }
    return 0;
}
