// Any save text either fails with rt::Error or decodes into data that encodes and decodes again
// to the same text.
#include "engine/save/SaveCodec.h"
#include "runtime/Error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::Value v;
    try {
        v = SaveCodec::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const rt::Error&) {
        return 0;
    }
    const std::string first = SaveCodec::encode(v);
    if (SaveCodec::encode(SaveCodec::decode(first)) != first) {
        std::fprintf(stderr, "unstable round trip of:\n%s\n", first.c_str());
        std::abort();
    }
    return 0;
}
