/*
 * Checks that sprites, bitmaps, atlases and sounds load through the facade's path rules, both from
 * C++ and by class name through the registry. The same small pair fixture serves as picture,
 * Sparrow atlas and packer atlas, so each route must end in the same two frames. Failures are
 * checked by message: what is raised, what is logged, and which file is named. The last test
 * follows MetroSprite's dance state from step to step.
 */
#include "engine/render/BitmapData.h"
#include "source/core/DynamicAtlasFrames.h"
#include "source/core/DynamicSound.h"
#include "source/core/DynamicSprite.h"
#include "source/core/FlxTools.h"
#include "source/core/MetroSprite.h"
#include "source/core/Paths.h"
#include "source/core/QTBAssets.h"

#include <fstream>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives an atlas description as text, for the case where the loader receives the XML itself and
// not its path.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Loaders, SpritesReadPathsThroughTheFacade) {
    auto sprite = rt::make<DynamicSprite>(0, 0, "assets/images/pair.png");
    EXPECT_EQ(sprite->frameWidth, 4);
    // Cut into 2 x 2 tiles, the 4-pixel-wide sheet gives two frames.
    sprite->loadGraphic("assets/images/pair.png", true, 2, 2);
    EXPECT_EQ(sprite->get_frames()->get_numFrames(), 2);
    auto bitmap = rt::make<BitmapData>(3, 1);
    sprite->loadGraphic(rt::Value(bitmap));
    EXPECT_EQ(sprite->frameWidth, 3);
    EXPECT_THROW(sprite->loadGraphic("../outside.png"), rt::Error);
    EXPECT_EQ(sprite->frameWidth, 3); // the engine's loader was not reached
    // Scripts get the same through reflection.
    auto byName =
        rt::Registry::findClass("DynamicSprite")->createInstance({1.0, 2.0, "assets/images/pair.png"});
    // The constructor arguments went through reflection, so the picture must have loaded there as
    // well.
    EXPECT_EQ(byName->getField("frameWidth").asInt(), 4);
    auto plain = rt::make<FlxSprite>();
    // A plain FlxSprite gets the same path loading through this helper. Its frame width is then
    // the tile's 2, not the sheet's 4.
    FlxTools::loadGraphicDynamic(plain.get(), "assets/images/pair.png", true, 2, 2);
    EXPECT_EQ(plain->frameWidth, 2);
}

TEST(Loaders, EachDiskReadIsAFreshBitmap) {
    auto first = QTBAssets::getBitmapData("assets/images/pair.png");
    auto second = QTBAssets::getBitmapData("assets/images/pair.png");
    // Two reads of one path must give two objects, so a cache that hands out a shared bitmap would
    // fail here.
    EXPECT_NE(first.get(), second.get());
    // This is the last column of the second row. The cast is needed because 0xFF0000FF does not
    // fit a signed 32-bit value.
    EXPECT_EQ(QTBAssets::getBitmapData("assets/images/pair.png")->getPixel32(3, 1), int32_t(0xFF0000FF));
    // Bytes that do not decode raise the facade's message; the log says the decoder's reason.
    struct Case {
        std::function<void()> read;
        const char* raised;
        const char* logged;
    } cases[] = {
        {[] { QTBAssets::getBitmapData("assets/images/pair.xml"); },
         "File assets/images/pair.xml doesn't exist or cannot be read.",
         "assets/images/pair.xml does not decode as PNG: no PNG signature\n"},
        // Declares 100000 x 100000 pixels in 33 bytes: refused from its header, nothing allocated.
        {[] { QTBAssets::getBitmapData("assets/images/huge.png"); },
         "File assets/images/huge.png doesn't exist or cannot be read.",
         "assets/images/huge.png does not decode as PNG: it declares 100000 x 100000 pixels"},
        {[] { QTBAssets::getSound("assets/images/pair.png"); },
         "File assets/images/pair.png doesn't exist or cannot be read.",
         "assets/images/pair.png: not an Ogg Vorbis sound\n"},
    };
    for (const Case& c : cases) {
        // Capture starts anew for each case, so a log line can only match the read that caused it.
        testing::internal::CaptureStdout();
        try {
            c.read();
            ADD_FAILURE() << c.raised;
        } catch (const rt::Error& e) {
            // The raised message must match exactly, while the log is only searched for the
            // expected part. That is why the huge.png entry can stop before the end of its line.
            EXPECT_STREQ(e.what(), c.raised);
        }
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
}

TEST(Loaders, AtlasDescriptionsAreFilesOrText) {
    struct Case {
        rt::Ref<FlxAtlasFrames> frames;
    };
    // One atlas by four routes: description as a path, description as text, packer format, and an
    // image already decoded. These loads run while the table is built and take full paths.
    const Case cases[] = {
        {DynamicAtlasFrames::fromSparrow("assets/images/pair.png", "assets/images/pair.xml")},
        {DynamicAtlasFrames::fromSparrow("assets/images/pair.png", fileText("assets/images/pair.xml"))},
        {DynamicAtlasFrames::fromSpriteSheetPacker("assets/images/pair.png", "assets/images/pair.txt")},
        {DynamicAtlasFrames::fromSparrow(rt::Value(QTBAssets::getBitmapData("assets/images/pair.png")),
                                         "assets/images/pair.xml")},
    };
    // currentLevel is static and may still be set by earlier code. It is cleared because the Paths
    // lookups below find their files by bare name.
    Paths::currentLevel.reset();
    // The two Paths atlases are loaded here and not in the table above, since they must come after
    // the reset.
    for (auto& c : {cases[0], cases[1], cases[2], cases[3], Case{Paths::getSparrowAtlas("pair", rt::Value())},
                    Case{Paths::getPackerAtlas("pair", rt::Value())}}) {
        ASSERT_TRUE(c.frames);
        EXPECT_EQ(c.frames->get_numFrames(), 2);
        EXPECT_NE(c.frames->getByName("dance0001"), nullptr);
    }
    // An image path that leads outside raises an error even when the description is fine.
    EXPECT_THROW(DynamicAtlasFrames::fromSparrow("../pair.png", "assets/images/pair.xml"), rt::Error);
    // A description naming a file outside is never opened: the engine takes it as text, which fails.
    EXPECT_THROW(
        DynamicAtlasFrames::fromSparrow("assets/images/pair.png", "../core-broken/assets/data/options.json"),
        rt::Error);
}

TEST(Loaders, AtlasErrorsNameTheDescriptionsFile) {
    struct Case {
        const char* breakage;
        // Wrapped in a function so that the load runs inside the try block below, not while the
        // table is built.
        std::function<void()> load;
        const char* error;
    } cases[] = {
        {"XML cut off inside a tag",
         [] { DynamicAtlasFrames::fromSparrow("assets/images/pair.png", "assets/images/broken.xml"); },
         "assets/images/broken.xml: the sprite-sheet XML does not parse: "},
        {"the same through the content's paths", [] { Paths::getSparrowAtlas("broken", rt::Value()); },
         "assets/images/broken.xml: the sprite-sheet XML does not parse: "},
        {"a packer line of three numbers",
         [] {
             DynamicAtlasFrames::fromSpriteSheetPacker("assets/images/pair.png", "assets/images/broken.txt");
         },
         "assets/images/broken.txt:2: a packer atlas line needs a name and four numbers: dance0002 = 8 0 "
         "eight"},
    };
    Paths::currentLevel.reset();
    for (const auto& c : cases) {
        // Stays as it is when a load does not throw, so the comparison below fails with a readable
        // text.
        std::string error = "no error";
        try {
            c.load();
        } catch (const rt::Error& e) {
            error = e.what();
        }
        // rfind with position 0 tests only the start of the message. The XML parser's own reason
        // after the colon may therefore change without breaking the test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.breakage << ": " << error;
    }
}

TEST(Loaders, SoundsReadPathsThroughTheFacade) {
    auto sound = rt::make<DynamicSound>();
    sound->loadEmbedded("assets/sounds/beep.ogg");
    // The tolerance accepts lengths from 99 to 101.
    EXPECT_NEAR(sound->get_length(), 100, 1);
    EXPECT_THROW(sound->loadEmbedded("../beep.ogg"), rt::Error);
    // The same load by names alone: the class, the method and the length property must all be
    // reachable through the registry.
    auto byName = rt::Registry::findClass("DynamicSound")->createInstance({});
    byName->callMethod("loadEmbedded", {"assets/sounds/beep.ogg"});
    EXPECT_NEAR(byName->getField("length").asFloat(), 100, 1);
}

TEST(MetroSprite, DanceAlternatesOrIdlesInPlace) {
    auto sprite = rt::make<MetroSprite>();
    sprite->loadGraphic("assets/images/pair.png", true, 2, 2);
    // Two frames are needed, since the loop below moves the playing animation to frame 1 before
    // each dance.
    for (const char* name : {"danceLeft", "danceRight", "idle"})
        sprite->animation->add(name, {0, 1}, 24, true, false, false);
    struct Step {
        bool inPlace;
        const char* playing;
        bool danceDir;
    };
    // Each dance flips danceDir, even while idling in place. Two idle steps therefore bring it
    // back to false, and the last step plays danceRight again.
    const Step steps[] = {{false, "danceRight", true},
                          {false, "danceLeft", false},
                          {true, "idle", true},
                          {true, "idle", false},
                          {false, "danceRight", true}};
    for (auto& s : steps) {
        sprite->danceInPlace = s.inPlace;
        // Leaving frame 0 first is what makes the restart visible. It matters most from idle to
        // idle, where the name stays the same. Before the first dance there may be no current
        // animation, hence the test for null.
        if (auto* playing = sprite->animation->get_curAnim()) playing->set_curFrame(1);
        sprite->dance();
        EXPECT_EQ(sprite->animation->get_name(), s.playing);
        EXPECT_EQ(sprite->danceDir, s.danceDir);
        EXPECT_EQ(sprite->animation->get_curAnim()->get_curFrame(), 0); // forced restart
    }
    // The third constructor argument sets danceInPlace, and danceDir starts out false.
    auto byName = rt::Registry::findClass("plugins.tools.MetroSprite")->createInstance({5.0, 6.0, true});
    EXPECT_TRUE(byName->getField("danceInPlace").asBool());
    EXPECT_FALSE(byName->getField("danceDir").asBool());
}

} // namespace
