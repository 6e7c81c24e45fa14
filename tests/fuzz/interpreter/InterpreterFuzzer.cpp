// Any small program runs to its end or fails with an error naming its place; the time and memory
// bounds of a call hold, so no input can hang the fuzzer or take all its memory.
#include "script/CallDeadline.h"
#include "script/InterpEx.h"
#include "script/MemoryBudget.h"
#include "script/ParserEx.h"
#include "script/ScriptError.h"
#include "script/std/StdLib.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    script::CallDeadline::setLimit(std::chrono::milliseconds(200));
    script::MemoryBudget::setDefaultLimit(size_t(64) << 20);
    auto in = rt::make<script::InterpEx>();
    script::bindStd(*in);
    in->traceSink = [](const std::string&, int, const std::string&) {};
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        in->execute(script::ParserEx().parseString(text, "fuzz.hx"));
    } catch (const script::ScriptError& e) {
        // A value a script throws names the place of its throw too.
        if (std::string(e.what()).rfind("fuzz.hx:", 0) != 0) {
            std::fprintf(stderr, "script error without its place: %s\n", e.what());
            std::abort();
        }
    } catch (const rt::Error&) {
        // A native error raised outside any node (the program's own set-up) has no place.
    }
    in->variables.clearValues();
    return 0;
}
