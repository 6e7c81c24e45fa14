// Each content reader of JSON names the broken file, its line and its column.
#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Json.h"
#include "runtime/Record.h"
#include "source/core/Main.h"
#include "source/play/CharacterJson.h"
#include "source/play/CharacterList.h"
#include "source/play/FileParser.h"
#include "source/play/UiPack.h"
#include "source/progress/FreeplayList.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// What a read reported: its error, or else what it logged.
std::string reportOf(const std::function<void()>& read) {
    // googletest allows one stdout capture at a time, so both ways out of this function have to
    // close the one opened here.
    testing::internal::CaptureStdout();
    try {
        read();
    } catch (const rt::Error& e) {
        // The log is thrown away, but fetching it ends the capture; left open, the next
        // CaptureStdout would abort the run.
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
         "assets/images/custom_ui/ui_packs/ui.json on line 2: Expected ':' but got '{' instead. (column 12)"},
        {"assets/images/custom_chars/custom_chars.jsonc", "a list left open", "{\"bf\": [1, 2}",
         [] { CharacterList::characters(); },
         "assets/images/custom_chars/custom_chars.jsonc on line 1: Expected ']' but got '}' instead. (column "
         "13); "
         "it counts as an empty list"},
        {"assets/data/freeplaySongJson.json", "cut off", "[\n  {\"name\": \"Week 1\",",
         [] { FreeplayList::read(); },
         "assets/data/freeplaySongJson.json on line 2: Unexpected end of file. Expected '}' (column 21)"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        std::filesystem::path file = folder.at(std::string("game/") + c.file);
        // An ofstream creates no folders; without them the write would fail silently and the
        // reader would meet no file.
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is destroyed at the semicolon, which flushes and closes the file
        // before the read.
        std::ofstream(file) << c.text;
        std::string report = reportOf(c.read);
        EXPECT_NE(report.find(c.report), std::string::npos) << c.breakage << ": " << report;
    }
}

// A character definition the shared script cannot use is reported at its own file and line.
TEST(JsonReaders, ACharacterDefinitionNamesItsFileAndWhatIsWrong) {
    // Just a name for the reports: nothing is written to disk here, the text goes straight to the
    // parser.
    const std::string file = "assets/images/custom_chars/dad.json";
    const std::string idle =
        "    {\"name\": \"idle\", \"prefix\": \"dad idle\", \"fps\": 24, \"loop\": false}";
    auto definition = [&](const std::string& animations, const std::string& rest) {
        return "{\n  \"sheet\": \"char\",\n  \"animations\": [\n" + animations + "\n  ],\n" + rest + "\n}";
    };
    struct Case {
        const char* breakage;
        std::string text;
        const char* report; // null: accepted
    } cases[] = {
        {"the pack's layout", definition(idle, "  \"dance\": [\"idle\"]"), nullptr},
        {"no dance", definition(idle, "  \"singSteps\": 4"),
         "dad.json: \"dance\" is missing (a list of one or two animation names)"},
        {"dance of no names, an animation named like the key",
         definition("    {\"name\": \"dance\", \"prefix\": \"d\", \"fps\": 24, \"loop\": false}",
                    "  \"dance\": []"),
         "dad.json:6: \"dance\" is not a list of one or two animation names"},
        {"a text for a number",
         definition(
             idle + ",\n    {\"name\": \"singUP\", \"prefix\": \"up\", \"fps\": \"fast\", \"loop\": false}",
             "  \"dance\": [\"idle\"]"),
         "dad.json:5: animation 2: \"fps\" is not a number"},
        {"an animation without its prefix",
         definition(idle + ",\n    {\"name\": \"singUP\", \"fps\": 24, \"loop\": false}",
                    "  \"dance\": [\"idle\"]"),
         "dad.json:5: animation 2: \"prefix\" is missing (a text)"},
        {"a camera offset of one number", definition(idle, "  \"dance\": [\"idle\"],\n  \"camOffset\": [3]"),
         "dad.json:7: \"camOffset\" is not a pair of numbers [x, y]"},
        {"a list for the whole", "[1]", "dad.json: the character definition is not a record of keys"},
    };
    for (const auto& c : cases) {
        std::string report =
            reportOf([&] { CharacterJson::check(rt::parseJson(c.text, file), c.text, file); });
        // An accepted definition has to leave the report empty: no error and no log line.
        if (c.report)
            EXPECT_NE(report.find(c.report), std::string::npos) << c.breakage << ": " << report;
        else
            EXPECT_EQ(report, "") << c.breakage;
    }
}

} // namespace

namespace {

// The last line ends in a newline too, so a split at newlines finds one empty line more: 10001
// repetitions are reported as 10002 lines.
std::string repeatedLines(const std::string& line, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i)
        out += line + "\n";
    return out;
}

// A record with just a name serves as a category and as a song. The names count up from c0, so no
// two entries are equal.
rt::Ref<rt::Array> namedEntries(size_t count) {
    auto list = rt::make<rt::Array>();
    for (size_t i = 0; i < count; ++i)
        list->push(rt::Value(rt::Record::of({{"name", rt::Value("c" + std::to_string(i))}})));
    return list;
}

// Lists past their bound keep the bound's worth of entries and say so once, naming the file.
TEST(ContentBounds, LongListsAreCutWithOneLine) {
    struct Case {
        const char* breakage;
        std::function<size_t()> read; // entries kept
        size_t kept;
        const char* line;
    } cases[] = {
        {"10,001 dialogue lines in the old layout",
         [] {
             return size_t(FileParser::parseAdvancedDialog(repeatedLines(":bf:hi", 10001))
                               ->get("info")
                               .asArray()
                               ->size());
         },
         10000, "dialogue: 10002 lines, more than 10000; the rest are ignored"},
        {"10,000 dialogue lines kept",
         [] {
             // 9999 repetitions and the empty last line make exactly 10000, the largest count that
             // is kept whole without a message.
             return size_t(FileParser::parseAdvancedDialog(repeatedLines(":bf:hi", 9999))
                               ->get("info")
                               .asArray()
                               ->size());
         },
         10000, nullptr},
        {"10,001 dialogue lines with moods",
         [] { return size_t(FileParser::parseDialog(repeatedLines(":bf:sad:hi", 10001))->size()); }, 10000,
         "dialogue: 10002 lines, more than 10000; the rest are ignored"},
        {"10,001 categories",
         [] { return size_t(FreeplayList::categories(rt::Value(namedEntries(10001)))->size()); }, 10000,
         "assets/data/freeplaySongJson.jsonc: 10001 categories, more than 10000; the rest are ignored"},
        {"10,001 songs in one category",
         [] {
             // The category's name is part of the expected message. An array has no extra last
             // entry, so 10001 songs are counted as 10001.
             auto category =
                 rt::Record::of({{"name", rt::Value("many")}, {"songs", rt::Value(namedEntries(10001))}});
             return size_t(FreeplayList::categorySongs(rt::Value(category))->size());
         },
         10000,
         "assets/data/freeplaySongJson.jsonc: 10001 songs in category many, more than 10000; the rest are "
         "ignored"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        size_t kept = c.read();
        // Fetched before the checks, so that the capture does not swallow their failure messages.
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(kept, c.kept) << c.breakage;
        if (c.line)
            EXPECT_NE(log.find(c.line), std::string::npos) << c.breakage << ": " << log;
        else
            EXPECT_EQ(log.find("the rest are ignored"), std::string::npos) << c.breakage << ": " << log;
    }
}

} // namespace
