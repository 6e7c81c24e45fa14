/*
 * Runs clearUnused over graphics in different states and checks which stay in the bitmap cache. A
 * graphic goes when it is unique, has no holder, is not persistent and has destroyOnNoUse set;
 * changing one of these conditions keeps it.
 */
#include "HeadlessGame.h"

#include "engine/core/FlxState.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/scene/FlxSprite.h"

#include <gtest/gtest.h>

namespace {

TEST(BitmapCacheTest, ClearUnusedDropsOnlyUniqueGraphicsNothingHolds) {
    HeadlessGame g(new FlxState());
    struct Case {
        const char* what;
        bool unique, held, persist, destroyOnNoUse, kept;
    } cases[] = {
        {"unique, let go", true, false, false, true, false},
        {"unique, on a sprite", true, true, false, true, true},
        {"unique, persistent", true, false, true, true, true},
        {"unique, kept when unused", true, false, false, false, true},
        {"shared by key, let go", false, false, false, true, true},
    };
    for (const Case& c : cases) {
        std::string key = std::string("cache-test ") + c.what;
        auto sprite = rt::make<FlxSprite>();
        sprite->makeGraphic(8, 8, int32_t(0xFF00FF00), c.unique, key);
        FlxGraphic* graphic = sprite->get_graphic();
        // Read back from the graphic and saved before the sprite lets go, since the graphic may be
        // gone by the time the cache is asked.
        std::string cachedKey = graphic->key;
        graphic->persist = c.persist;
        graphic->destroyOnNoUse = c.destroyOnNoUse;
        if (!c.held) sprite->destroy();
        FlxG::bitmap->clearUnused();
        EXPECT_EQ(FlxG::bitmap->get(cachedKey) != nullptr, c.kept) << c.what;
    }
}

} // namespace
