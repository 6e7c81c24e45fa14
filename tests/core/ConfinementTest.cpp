// Every loader a script or a content file can hand a path to, tried with paths that lead outside
// the working directory: none may open an outside file (the kernel's report through inotify), and
// the answer for an outside file that exists is the answer for one that does not.
#include "tests/engine/part2/ConfinedFolder.h"

#include "engine/assets/EngineAssets.h"
#include "engine/core/FlxG.h"
#include "script/ParserEx.h"
#include "source/core/HscriptGlobals.h"
#include "source/core/Main.h"
#include "source/core/Paths.h"
#include "source/core/PluginManager.h"
#include "source/core/QTBAssets.h"
#include "source/widgets/Alphabet.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <regex>
#include <thread>

namespace {

class Confinement : public testing::Test {
  protected:
    void SetUp() override {
        Main::recordCwd();
        auto* font = EngineAssets::find(EngineAssets::DEFAULT_FONT);
        ASSERT_NE(font, nullptr);
        folder_.put("outside/secret.ttf", std::string(font->begin(), font->end()));
        folder_.openedOutside();
        FlxG::headless = true;
        FlxG::initServices();
        HscriptGlobals::init();
        in_ = PluginManager::createSimpleInterp();
    }
    void TearDown() override {
        EXPECT_EQ(folder_.openedOutside(), std::vector<std::string>{});
        Main::cwd.reset();
    }

    // "ok" or the error's text, with the path put back as "<path>" so that outcomes compare.
    std::string outcome(const std::string& source, const std::string& path) {
        std::string text;
        try {
            // The engine's own classes, reached the way any script can reach them.
            std::string program = "import PluginManager;\n"
                                  "var Type = PluginManager.interp.execute('Type');\n" +
                                  source;
            rt::Value v = in_->execute(script::ParserEx().parseString(program, "confined.hx"));
            text = v.isString() && v.asString().find(ConfinedFolder::marker) != std::string::npos
                       ? "read the outside file"
                       : "ok";
        } catch (const rt::Error& e) {
            text = e.what();
        }
        for (size_t at; !path.empty() && (at = text.find(path)) != std::string::npos;)
            text.replace(at, path.size(), "<path>");
        // Each graphic made takes the next free key; that says nothing about the file.
        return std::regex_replace(text, std::regex("pixels[0-9]+"), "pixels");
    }

    ConfinedFolder folder_;
    rt::Ref<script::Interp> in_;
};

// Every way a path leads out: up, absolute, through a relative and an absolute folder link.
std::vector<std::string> waysOut(const ConfinedFolder& folder, const std::string& file) {
    return {"../outside/" + file, folder.at("outside/" + file).string(), "assets/linkOut/" + file,
            "assets/absOut/" + file};
}

TEST_F(Confinement, NoScriptLoaderOpensAnOutsideFile) {
    struct Loader {
        const char* call; // PATH stands for the path tried
        const char* extension;
    } loaders[] = {
        {"Type.resolveClass('openfl.display.BitmapData').fromFile(PATH);", "png"},
        {"FlxG.bitmap.add(PATH);", "png"},
        {"new FlxSprite().loadGraphic(PATH);", "png"},
        {"new FlxSprite(0, 0, PATH);", "png"},
        {"Type.createInstance(Type.resolveClass('flixel.FlxSprite'), []).loadGraphic(PATH);", "png"},
        {"class OwnSprite extends FlxSprite {} new OwnSprite().loadGraphic(PATH);", "png"},
        {"FlxG.sound.wrapping.load(PATH);", "ogg"},
        {"FlxG.sound.play(PATH);", "ogg"},
        {"new FlxSound().loadEmbedded(PATH);", "ogg"},
        {"Type.createInstance(Type.resolveClass('flixel.sound.FlxSound'), []).loadEmbedded(PATH);", "ogg"},
        {"FlxAtlasFrames.fromSparrow('assets/images/pair.png', PATH);", "xml"},
        {"FlxAtlasFrames.fromSpriteSheetPacker('assets/images/pair.png', PATH);", "txt"},
        {"FlxAtlasFrames.fromSparrow(PATH, 'assets/images/pair.xml');", "png"},
        {"Type.resolveClass('PluginManager').interp.execute('Type')"
         ".resolveClass('flixel.graphics.frames.FlxAtlasFrames').fromSparrow('assets/images/pair.png', "
         "PATH);",
         "xml"},
        {"Type.resolveClass('PluginManager').interp.execute('Type')"
         ".resolveClass('flixel.graphics.frames.FlxAtlasFrames').fromSpriteSheetPacker(PATH, "
         "'assets/images/pair.txt');",
         "png"},
        {"var t = Type.createInstance(Type.resolveClass('flixel.text.FlxText'), [0, 0, 0, 'x']);"
         "t.font = PATH; t.pixels;",
         "ttf"},
        {"Type.resolveClass('flixel.text.FlxText').registerFont('Own', PATH);"
         "var t = Type.createInstance(Type.resolveClass('flixel.text.FlxText'), [0, 0, 0, 'x']);"
         "t.font = 'Own'; t.pixels;",
         "ttf"},
        {"QTBAssets.getText(PATH);", "txt"},
        {"QTBAssets.getBytes(PATH).toString();", "txt"},
        {"QTBAssets.getBitmapData(PATH);", "png"},
        {"QTBAssets.getSound(PATH);", "ogg"},
        {"QTBAssets.getAsset(PATH, 'TEXT');", "txt"},
    };
    for (auto& loader : loaders) {
        for (auto& way : waysOut(folder_, std::string("secret.") + loader.extension)) {
            std::string absent = way;
            absent.replace(absent.rfind("secret"), 6, "absent");
            auto run = [&](const std::string& path) {
                std::string source = loader.call;
                source.replace(source.find("PATH"), 4, "'" + path + "'");
                return outcome(source, path);
            };
            std::string found = run(way);
            EXPECT_NE(found, "read the outside file") << loader.call << " " << way;
            EXPECT_EQ(found, run(absent)) << loader.call << " " << way;
            EXPECT_EQ(folder_.openedOutside(), std::vector<std::string>{}) << loader.call << " " << way;
        }
    }
}

// Content alone: descriptions whose text or image line names an outside file, an image that is a
// link out, and the bitmap font's sheet linked out.
TEST_F(Confinement, NoContentFileLeadsALoaderOutside) {
    const char* atlases[] = {"out-desc", "abs-desc", "linked", "abs"};
    for (const char* key : atlases) {
        try {
            Paths::getSparrowAtlas(key, rt::Value());
        } catch (const rt::Error&) {
        }
        EXPECT_EQ(folder_.openedOutside(), std::vector<std::string>{}) << key;
    }
    try {
        Paths::getPackerAtlas("out-packer", rt::Value());
    } catch (const rt::Error&) {
    }
    EXPECT_EQ(folder_.openedOutside(), std::vector<std::string>{}) << "out-packer";

    std::filesystem::copy_file(folder_.at("game/assets/images/pair.xml"),
                               folder_.at("game/assets/images/alphabet.xml"));
    std::filesystem::create_symlink(folder_.at("outside/secret.png"),
                                    folder_.at("game/assets/images/alphabet.png"));
    // The sheet is optional content: the text falls back to blanks without reading the target.
    rt::make<Alphabet>(0, 0, "ab", true);
    EXPECT_EQ(folder_.openedOutside(), std::vector<std::string>{}) << "alphabet";
}

TEST_F(Confinement, AFifoNamedAsContentIsAReadFailureAtOnce) {
    auto reading = std::async(std::launch::async, [] {
        try {
            QTBAssets::getJson("assets/data/fifo");
            return std::string("read");
        } catch (const rt::Error& e) {
            return std::string(e.what());
        }
    });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the facade waits on a FIFO";
        UniqueFd writer(open(folder_.at("game/assets/data/fifo.json").c_str(), O_WRONLY)); // lets it go
    }
    EXPECT_EQ(reading.get(), QTBAssets::readFailure("assets/data/fifo.json"));
    EXPECT_TRUE(QTBAssets::exists("assets/data/fifo.json"));
    EXPECT_TRUE(QTBAssets::exists("assets/data"));
}

// The facade's scope test resolves the path, then the gate opens the result. A folder on that
// path exchanged for a link out in between must not be followed: a thread keeps exchanging
// "inside" (a folder) with "flip" (a link to outside/) while the facade reads and writes.
TEST_F(Confinement, AFolderSwappedForALinkAfterTheFacadesCheckIsNotFollowed) {
    std::filesystem::create_directory(folder_.at("game/inside"));
    folder_.put("game/inside/secret.txt", "inside");
    std::filesystem::create_directory_symlink("../outside", folder_.at("game/flip"));
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const std::string inside = folder_.at("game/inside").string();
        const std::string flip = folder_.at("game/flip").string();
        while (!stop)
            renameat2(AT_FDCWD, inside.c_str(), AT_FDCWD, flip.c_str(), RENAME_EXCHANGE);
    });
    int read = 0, refused = 0;
    // Many rounds, and on until both outcomes were seen, however the threads were scheduled.
    for (int i = 0; i < 3000 || ((!read || !refused) && i < 300000); ++i) {
        try {
            ASSERT_EQ(QTBAssets::getText("inside/secret.txt"), "inside") << "round " << i;
            ++read;
        } catch (const rt::Error& e) {
            std::string text = e.what();
            ASSERT_TRUE(text == QTBAssets::outOfScope || text == QTBAssets::readFailure("inside/secret.txt"))
                << text;
            ++refused;
        }
        try {
            if (i % 10 == 0) QTBAssets::saveContent("inside/written.txt", "w");
        } catch (const rt::Error&) {
        }
    }
    stop = true;
    swapper.join();
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
    EXPECT_FALSE(std::filesystem::exists(folder_.at("outside/written.txt")));
}

} // namespace
