// Each content reader of JSON names the broken file, its line and its column.
#include "runtime/Error.h"
#include "source/core/Main.h"
#include "source/menus/FreeplayList.h"
#include "source/play/CharacterList.h"
#include "source/play/UiPack.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// What a read reported: its error, or else what it logged.
std::string reportOf(const std::function<void()>& read) {
    testing::internal::CaptureStdout();
    try {
        read();
    } catch (const rt::Error& e) {
        testing::internal::GetCapturedStdout();
        return e.what();
    }
    return testing::internal::GetCapturedStdout();
}

TEST(JsonReaders, EachNamesTheFileTheLineAndTheColumn) {
    struct Case {
        const char* file;
        const char* breakage;
        const char* text;
        std::function<void()> read;
        const char* report;
    } cases[] = {
        {"assets/images/custom_ui/ui_packs/ui.json", "a missing colon", "{\n  \"normal\" {}\n}",
         [] { UiPack::load(); },
         "assets/images/custom_ui/ui_packs/ui.json:2:12: Expected ':' but got '{' instead."},
        {"assets/images/custom_chars/custom_chars.jsonc", "a list left open", "{\"bf\": [1, 2}",
         [] { CharacterList::characters(); },
         "assets/images/custom_chars/custom_chars.jsonc:1:13: Expected ']' but got '}' instead.; it counts as an "
         "empty list"},
        {"assets/data/freeplaySongJson.json", "cut off", "[\n  {\"name\": \"Week 1\",", [] { FreeplayList::read(); },
         "assets/data/freeplaySongJson.json:2:21: Unexpected end of file. Expected '}'"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        std::filesystem::path file = folder.at(std::string("game/") + c.file);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << c.text;
        std::string report = reportOf(c.read);
        EXPECT_NE(report.find(c.report), std::string::npos) << c.breakage << ": " << report;
    }
}

} // namespace
