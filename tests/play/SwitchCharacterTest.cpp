/*
 * Covers the two ways to change a character in a running play state. switchCharacter() moves the
 * new one to the end of the drawing order, while swapChar() puts it in the old one's place and
 * keeps the icon object. Both take exact slot names and must cope with slots that are null. The
 * tests compare positions, sides and draw indices on the state itself.
 */
#include "tests/play/PlayHarness.h"

namespace {

using SwitchCharacter = PlayHarness;

} // namespace

TEST_F(SwitchCharacter, SwitchingPutsTheNewCharacterAndIconOnTop) {
    PlayState& s = play(chart("tutorial"));
    s.bfoffset->set(0, rt::Value(10.0));
    s.bfoffset->set(1, rt::Value(-5.0));
    // Added last, so it is drawn above the characters until the switch; afterwards the new
    // boyfriend must be above it.
    auto marker = rt::make<FlxSprite>();
    s.add(marker.get());
    // Holding the old character keeps its address from being reused, so the pointer comparison
    // below is meaningful. A draw index of -1 means that it is no longer among the members.
    rt::Ref<Character> old = s.boyfriend;
    s.switchCharacter("dad", "boyfriend");
    ASSERT_NE(s.boyfriend.get(), old.get());
    EXPECT_EQ(drawIndex(old.get()), -1);
    EXPECT_EQ(s.boyfriend->curCharacter, "dad");
    EXPECT_TRUE(s.boyfriend->isPlayer);
    EXPECT_FALSE(s.boyfriend->beingControlled) << "a new character starts with the defaults";
    // The place is the slot's 770 and 450 moved by the bfoffset set above, 770 + 10 and 450 - 5,
    // and then by the character's own player offsets.
    EXPECT_DOUBLE_EQ(s.boyfriend->x, 780 + s.boyfriend->playerOffsetX);
    EXPECT_DOUBLE_EQ(s.boyfriend->y, 445 + s.boyfriend->playerOffsetY);
    int32_t last = int32_t(s.members.size()) - 1;
    EXPECT_EQ(drawIndex(s.iconP1.get()), last);
    EXPECT_EQ(drawIndex(s.boyfriend.get()), last - 1);
    EXPECT_GT(drawIndex(s.boyfriend.get()), drawIndex(marker.get()));
    EXPECT_TRUE(s.iconP1->player);
    EXPECT_EQ(s.iconP1->animation->get_frameIndex(), 8);
    EXPECT_DOUBLE_EQ(s.iconP1->y, s.healthBar->y - 75);
    ASSERT_EQ(s.iconP1->get_cameras().size(), 1u);
    EXPECT_EQ(s.iconP1->get_cameras()[0], s.camHUD.get());
}

TEST_F(SwitchCharacter, EachSlotHasItsPlace) {
    struct Case {
        const char* slot;
        double x, y;
        bool player;
    } cases[] = {{"boyfriend", 770, 450, true}, {"dad", 100, 100, false}, {"gf", 400, 130, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        PlayState& s = play(chart("tutorial"));
        s.switchCharacter("gf", c.slot);
        Character* now = std::string(c.slot) == "boyfriend" ? s.boyfriend.get()
                         : std::string(c.slot) == "dad"     ? s.dad.get()
                                                            : s.gf.get();
        EXPECT_EQ(now->curCharacter, "gf");
        // Moved by the character's own offsets for its side; the girlfriend's place takes none.
        bool gfSlot = std::string(c.slot) == "gf";
        EXPECT_DOUBLE_EQ(now->x, c.x + (gfSlot ? 0 : c.player ? now->playerOffsetX : now->enemyOffsetX));
        EXPECT_DOUBLE_EQ(now->y, c.y + (gfSlot ? 0 : c.player ? now->playerOffsetY : now->enemyOffsetY));
        EXPECT_EQ(now->isPlayer, c.player);
        // The girlfriend has no icon and ends up last. The other two are second to last, with
        // their icon above them.
        EXPECT_EQ(drawIndex(now), int32_t(s.members.size()) - (std::string(c.slot) == "gf" ? 1 : 2));
        // Ends this pass's game before the next play(). GoogleTest calls TearDown() again after
        // the test, so it has to bear running twice in a row; s and now are not to be used past
        // this point.
        TearDown();
    }
}

TEST_F(SwitchCharacter, SlotNamesAreExact) {
    PlayState& s = play(chart("tutorial"));
    rt::Ref<Character> bf = s.boyfriend, gf = s.gf;
    size_t drawn = s.members.size();
    // Near misses of the real names, among them other capitals and the long form of "gf". Neither
    // function may replace a character or leave an extra member behind.
    for (const char* slot : {"bf", "Boyfriend", "girlfriend", ""}) {
        s.switchCharacter("dad", slot);
        s.swapChar(slot, "dad");
    }
    EXPECT_EQ(s.boyfriend.get(), bf.get());
    EXPECT_EQ(s.gf.get(), gf.get());
    EXPECT_EQ(s.members.size(), drawn);
}

TEST_F(SwitchCharacter, SwappingKeepsTheDrawingOrderAndTheIcon) {
    PlayState& s = play(chart("tutorial"));
    int32_t place = drawIndex(s.dad.get());
    rt::Ref<HealthIcon> icon = s.iconP2;
    s.swapChar("dad", "bf");
    EXPECT_EQ(drawIndex(s.dad.get()), place);
    EXPECT_EQ(s.dad->curCharacter, "bf");
    // The side belongs to the slot and not to the character: "bf" put in the opponent's slot is
    // still no player.
    EXPECT_FALSE(s.dad->isPlayer);
    EXPECT_EQ(s.iconP2.get(), icon.get());
    EXPECT_EQ(s.iconP2->animation->get_frameIndex(), 0) << "the icon shows the new character";
}

TEST_F(SwitchCharacter, SlotsAScriptEmptiedAreRefilled) {
    PlayState& s = play(chart("tutorial"));
    // Nulls the fields by name, as a script can. The switch must then do without an old character,
    // icon, offsets, health bar or HUD camera, and a draw index of 0 or more shows that the new
    // objects were really added.
    s.setField("boyfriend", rt::Value());
    s.setField("iconP1", rt::Value());
    s.setField("gf", rt::Value());
    s.setField("bfoffset", rt::Value());
    s.setField("healthBar", rt::Value());
    s.setField("camHUD", rt::Value());
    s.switchCharacter("bf", "boyfriend");
    s.swapChar("dad", "dad");
    EXPECT_EQ(s.boyfriend->curCharacter, "bf");
    EXPECT_GE(drawIndex(s.iconP1.get()), 0);
    // With no old girlfriend there is no place in the drawing order to take over, yet the new one
    // must still be drawn.
    s.swapChar("gf", "gf");
    EXPECT_GE(drawIndex(s.gf.get()), 0);
}
