// Any text either parses or fails with an error naming its place; nothing crashes or hangs, however
// deep the nesting.
#include "script/ParserEx.h"
#include "script/ScriptError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        script::ParserEx().parseString(text, "fuzz.hx");
    } catch (const script::ScriptError& e) {
        if (std::string(e.what()).rfind("fuzz.hx:", 0) != 0) {
            std::fprintf(stderr, "parse error without its place: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
