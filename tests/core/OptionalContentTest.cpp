#include "source/core/OptionalContent.h"
#include "ScratchFolder.h"

#include "engine/core/FlxG.h"
#include "engine/scene/FlxSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

// Runs a load twice and gives its log: a fallback is told once per file.
template <class F> std::string logOfTwice(F load) {
    // Both loads share one capture, so a single line in the result means that the second failure
    // stayed silent.
    testing::internal::CaptureStdout();
    load();
    load();
    return testing::internal::GetCapturedStdout();
}

// A file of the core fixture, read beside the facade (the test's scope is elsewhere).
std::string fixtureFile(const std::string& name) {
    // Binary mode keeps the PNG bytes unchanged.
    std::ifstream in(std::string(QUOVEL_CORE_FIXTURE) + "/assets/images/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

size_t lines(const std::string& log) {
    // Counts newline characters, so a last line without one is not counted.
    return size_t(std::count(log.begin(), log.end(), '\n'));
}

TEST(OptionalContent, MissingOutOfScopeOrBrokenFilesFallBackWithOneLogLine) {
    ScratchFolder folder;
    std::string png = fixtureFile("pair.png");
    folder.put("game/assets/images/good.png", png);
    folder.put("game/assets/images/Mixed.png", png);
    folder.put("game/assets/images/broken.png", "not a picture");
    folder.put("game/assets/data/note.txt", "hello");
    folder.put("outside/secret.png", png);
    struct Case {
        std::string path;
        bool loads;
    } images[] = {
        {"assets/images/good.png", true},
        {"assets/images/mixed.png", true}, // the case-insensitive fallback
        {"assets/images/missing.png", false},
        {"assets/images/broken.png", false},
        {"../outside/secret.png", false},
    };
    for (auto& c : images) {
        rt::Ref<BitmapData> got;
        // The second call overwrites the first result, so the checks below look at what a repeated
        // load returns.
        std::string log = logOfTwice([&] { got = OptionalContent::image(c.path); });
        ASSERT_NE(got, nullptr) << c.path;
        EXPECT_EQ(got->get_width() > 1, c.loads) << c.path;
        EXPECT_EQ(lines(log), c.loads ? 0u : 1u) << c.path << ": " << log;
        if (!c.loads) {
            EXPECT_NE(log.find(c.path), std::string::npos) << log;
        }
    }
    std::string log = logOfTwice([] {
        EXPECT_EQ(OptionalContent::sound("assets/sounds/missing.ogg"), nullptr);
        EXPECT_EQ(OptionalContent::text("assets/data/missing.txt"), "");
        EXPECT_EQ(OptionalContent::text("assets/data/note.txt"), "hello");
    });
    // Four failed loads of two missing files give two lines, one per file. The note that exists
    // adds none.
    EXPECT_EQ(lines(log), 2u) << log;
    EXPECT_NE(log.find("assets/sounds/missing.ogg"), std::string::npos) << log;
}

TEST(OptionalContent, AnAtlasThatCannotBeReadHasNoFramesAndASpriteStaysBlank) {
    ScratchFolder folder;
    std::string png = fixtureFile("pair.png");
    std::string xml = fixtureFile("pair.xml");
    folder.put("game/sheet.png", png);
    folder.put("game/sheet.xml", xml);
    folder.put("game/bad.xml", "<TextureAtlas><SubTexture");
    // Loaded before the capture starts, so the count below covers failures only.
    EXPECT_GT(OptionalContent::sparrow("sheet.png", "sheet.xml")->frames.size(), 0u);
    testing::internal::CaptureStdout();
    for (const char* description : {"missing.xml", "bad.xml"})
        EXPECT_EQ(OptionalContent::sparrow("sheet.png", description)->frames.size(), 0u) << description;
    EXPECT_EQ(OptionalContent::sparrow("missing.png", "sheet.xml")->frames.size(), 0u);
    std::string log = testing::internal::GetCapturedStdout();
    // One line each for missing.xml, bad.xml and missing.png.
    EXPECT_EQ(lines(log), 3u) << log;
    FlxG::headless = true;
    FlxSprite sprite;
    OptionalContent::loadImage(sprite, "missing.png");
    EXPECT_EQ(sprite.width, 1);
    // A pixel value of 0 has zero alpha as well as zero colour.
    EXPECT_EQ(uint32_t(sprite.get_pixels()->getPixel32(0, 0)), 0u) << "blank and transparent";
}

} // namespace
