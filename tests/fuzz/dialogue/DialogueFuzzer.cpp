// Any dialogue text parses, in every layout the game reads, into records: parsing never fails.
#include "runtime/Array.h"
#include "source/play/FileParser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    rt::Ref<rt::Record> advanced = FileParser::parseAdvancedDialog(text);
    rt::Ref<rt::Array> moods = FileParser::parseDialog(text);
    if (!advanced || !advanced->get("info").asArray() || !moods) {
        std::fprintf(stderr, "a dialogue text parsed into no lines\n");
        std::abort();
    }
    return 0;
}
