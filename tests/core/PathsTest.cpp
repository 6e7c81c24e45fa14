/*
 * Checks how short asset names become identifiers, with a folder and extension chosen by kind and
 * a library prefix where one applies. When no library is given, the current level's library is
 * tried first, then the shared one, then the plain preload path, with Paths::registry deciding
 * what is held. The level, the registry hook and FlxG::random are static state, so a test that
 * changes one has to put it back before it ends.
 */
#include "source/core/Paths.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Paths, IdentifiersFollowTheFolderAndExtensionConventions) {
    // The level is static and outlives a test, so it is cleared to make a null library mean "no
    // level" here.
    Paths::currentLevel.reset();
    const rt::Value none;
    struct Case {
        std::string got, expected;
    };
    // The libraries "default" and "preload" add no prefix, while another name appears twice, as in
    // "week9:assets/week9/a.png". Song folders are lower-cased ("Big-Song" gives "big-song"), but
    // other names keep their case, as "Songs.json" shows.
    const Case cases[] = {
        {Paths::image("menuBG", none), "assets/images/menuBG.png"},
        {Paths::txt("tutorial/preload", none), "assets/data/tutorial/preload.txt"},
        {Paths::xml("x", none), "assets/data/x.xml"},
        {Paths::json("Songs", none), "assets/data/Songs.json"},
        {Paths::sound("scrollMenu", none), "assets/sounds/scrollMenu.ogg"},
        {Paths::music("freakyMenu", none), "assets/music/freakyMenu.ogg"},
        {Paths::file("images/a.txt", "TEXT", none), "assets/images/a.txt"},
        {Paths::inst("Tutorial"), "songs:assets/songs/tutorial/Inst.ogg"},
        {Paths::voices("Big-Song"), "songs:assets/songs/big-song/Voices.ogg"},
        {Paths::font("vcr.ttf"), "assets/fonts/vcr.ttf"},
        {Paths::getLibraryPath("a.png", none), "assets/a.png"},
        {Paths::getLibraryPath("a.png", "default"), "assets/a.png"},
        {Paths::getLibraryPath("a.png", "preload"), "assets/a.png"},
        {Paths::getLibraryPath("a.png", "week9"), "week9:assets/week9/a.png"},
        {Paths::image("bg", "week9"), "week9:assets/week9/images/bg.png"},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Paths, LibraryWinsOverTheLevelAndLevelsAreLowerCase) {
    Paths::setCurrentLevel("WeekOne");
    EXPECT_EQ(Paths::currentLevel, "weekone");
    EXPECT_EQ(Paths::sound("hit", "preload"), "assets/sounds/hit.ogg");
    // Nothing of the level or the shared library is registered: the preload path.
    EXPECT_EQ(Paths::sound("hit", rt::Value()), "assets/sounds/hit.ogg");
    Paths::currentLevel.reset();
}

TEST(Paths, SoundRandomDrawsBothBoundsIncluded) {
    // The fixed seed makes the 200 draws the same on each run, so the set of names seen cannot
    // vary by chance. FlxG::random is a plain pointer, so the engine's own generator must be put
    // back before this reference goes out of scope.
    rt::Ref<FlxRandom> random = rt::make<FlxRandom>(7);
    FlxRandom* engineRandom = FlxG::random;
    FlxG::random = random.get();
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Paths::soundRandom("miss", 1, 3, rt::Value()));
    EXPECT_EQ(seen, (std::set<std::string>{"assets/sounds/miss1.ogg", "assets/sounds/miss2.ogg",
                                           "assets/sounds/miss3.ogg"}));
    // Equal bounds leave a single possible number, so 4 to 4 gives "x4".
    EXPECT_EQ(Paths::soundRandom("x", 4, 4, rt::Value()), "assets/sounds/x4.ogg");
    FlxG::random = engineRandom;
}

} // namespace

namespace {

TEST(Paths, LevelThenSharedThenPreloadByRegisteredType) {
    struct Case {
        std::set<std::string> held; // "type id"
        std::string found;
    };
    const Case cases[] = {
        {{"IMAGE week2:assets/week2/images/bg.png", "IMAGE shared:assets/shared/images/bg.png"},
         "week2:assets/week2/images/bg.png"},
        {{"IMAGE shared:assets/shared/images/bg.png"}, "shared:assets/shared/images/bg.png"},
        {{"TEXT week2:assets/week2/images/bg.png"}, "assets/images/bg.png"}, // another type does not count
        {{}, "assets/images/bg.png"},
    };
    Paths::setCurrentLevel("Week2");
    for (auto& c : cases) {
        // The key joins type and identifier, so an image registered as TEXT is not found as IMAGE.
        // The lambda refers to the current row and is valid only during this pass; that is why the
        // hook is cleared after the loop.
        Paths::registry = [&](const std::string& id, const std::string& type) {
            return c.held.count(type + " " + id) > 0;
        };
        EXPECT_EQ(Paths::image("bg", rt::Value()), c.found);
        EXPECT_EQ(Paths::image("bg", "preload"), "assets/images/bg.png"); // a library skips the lookup
    }
    Paths::registry = nullptr;
    Paths::currentLevel.reset();
    // Goes through the script-facing class value instead of the C++ functions. The library
    // argument is left out of the call, which must act like a null one, and the level that was
    // just reset must read as null.
    rt::Value cls = rt::Registry::classValue(*rt::Registry::findClass("Paths"));
    EXPECT_EQ(rt::callValue(cls.get("sound"), {"hit"}).asString(), "assets/sounds/hit.ogg");
    EXPECT_TRUE(cls.get("currentLevel").isNull());
}

} // namespace
