/*
 * Checks characters built from the pack's art and scripts: their names and sides, the poses they
 * show, their hold and dance timing, and the calls that pass between them and their scripts.
 * PlayHarness supplies the setting and the options record; each test creates its characters
 * through Character::create or the class registry and drives them with sing, playAnim, dance and
 * update. Results are read mostly from the animation controller, since the name of the shown
 * animation is where those calls meet.
 */
#include "tests/play/PlayHarness.h"

#include "runtime/Registry.h"
#include "source/rules/Conductor.h"

namespace {

using CharacterTest = PlayHarness;

// The empty text stands for no current animation, so a comparison fails with a readable message
// instead of following a null pointer.
std::string shown(const Character& c) {
    return c.animation->get_curAnim() ? c.animation->get_curAnim()->name : std::string();
}

} // namespace

// A null name gives bf. The name bf-dead is split into the character bf and the isDie flag, so
// code that looks for a dead body has to test the flag and not curCharacter.
TEST_F(CharacterTest, NamesAreTrimmedAndDeadBodiesFound) {
    auto padded = Character::create(0, 0, rt::Value("  gf "));
    EXPECT_EQ(padded->curCharacter, "gf");
    auto none = Character::create(0, 0, rt::Value());
    EXPECT_EQ(none->curCharacter, "bf");
    auto dead = Character::create(0, 0, rt::Value("bf-dead"), true);
    EXPECT_EQ(dead->curCharacter, "bf");
    EXPECT_TRUE(dead->isDie);
    EXPECT_TRUE(dead->flipX);
    EXPECT_EQ(shown(*dead), "firstDeath");
}

TEST_F(CharacterTest, UnlistedCharactersAreBuiltAsBfKeepingTheirSide) {
    testing::internal::CaptureStdout();
    auto stranger = Character::create(0, 0, rt::Value("nobody"), false);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(stranger->curCharacter, "bf");
    EXPECT_FALSE(stranger->isPlayer);
    EXPECT_FALSE(stranger->flipX);
    EXPECT_TRUE(stranger->animation->getByName("singLEFT"));
    EXPECT_NE(log.find("character nobody is not in assets/images/custom_chars/custom_chars"),
              std::string::npos)
        << log;
}

// The same character is built on both sides and the frame lists are compared: the player's
// singLEFT must hold the frames of the opponent's singRIGHT and the other way round, for the miss
// poses as well. singUP has no side and stays equal.
TEST_F(CharacterTest, PlayerCharactersTradeLeftAndRightPoses) {
    auto opponent = Character::create(0, 0, rt::Value("bf"), false);
    auto player = Character::create(0, 0, rt::Value("bf"), true);
    for (auto [mine, theirs] :
         {std::pair{"singLEFT", "singRIGHT"}, std::pair{"singLEFTmiss", "singRIGHTmiss"}}) {
        EXPECT_EQ(player->animation->getByName(mine)->frames.toVector(),
                  opponent->animation->getByName(theirs)->frames.toVector())
            << mine;
        EXPECT_EQ(player->animation->getByName(theirs)->frames.toVector(),
                  opponent->animation->getByName(mine)->frames.toVector());
    }
    EXPECT_EQ(player->animation->getByName("singUP")->frames.toVector(),
              opponent->animation->getByName("singUP")->frames.toVector());
}

// bf has miss poses, so a miss plays singLEFTmiss untinted. dad shows his ordinary singLEFT for a
// miss, and the tint marks it instead. Of the directions, 0 is left, 2 is up and 3 is right.
TEST_F(CharacterTest, SingPicksMissAndTint) {
    auto bf = Character::create(0, 0, rt::Value("bf"));
    auto dad = Character::create(0, 0, rt::Value("dad"));
    struct Case {
        Character* who;
        int32_t direction;
        bool miss;
        const char* played;
        bool tinted;
    } cases[] = {{bf.get(), 0, true, "singLEFTmiss", false},
                 {dad.get(), 0, true, "singLEFT", true},
                 {dad.get(), 3, false, "singRIGHT", false},
                 {bf.get(), 2, false, "singUP", false}};
    // The rows share two characters and run in order: dad's hit comes after his miss, so it also
    // shows that a hit takes the tint away.
    for (const Case& c : cases) {
        c.who->sing(c.direction, c.miss);
        EXPECT_EQ(shown(*c.who), c.played);
        // The mask leaves out the alpha byte; an untinted sprite is plain white.
        EXPECT_EQ(c.who->get_color() & 0xFFFFFF, c.tinted ? Character::missTint : 0xFFFFFF) << c.played;
    }
    // The last thing dad did was a hit, and its row already left him white.
    dad->dance();
    EXPECT_EQ(dad->get_color() & 0xFFFFFF, 0xFFFFFF) << "dancing clears the miss tint";
}

TEST_F(CharacterTest, OffsetsFollowTheShownAnimation) {
    auto gf = Character::create(0, 0, rt::Value("gf"));
    gf->addOffset("singUP", 12, -4);
    // Without numbers the offset is stored as a pair of zeros, not left out.
    gf->addOffset("singDOWN");
    gf->playAnim("singUP");
    EXPECT_DOUBLE_EQ(gf->offset->x, 12);
    EXPECT_DOUBLE_EQ(gf->offset->y, -4);
    EXPECT_EQ(gf->animOffsets->get("singDOWN").toString(), "[0,0]");
    gf->playAnim("no such animation");
    EXPECT_DOUBLE_EQ(gf->offset->x, 12) << "a missing animation leaves the shown one";
    // This test adds no offset for cheer, and the sprite goes back to 0 rather than keeping the 12
    // of singUP.
    gf->playAnim("cheer");
    EXPECT_DOUBLE_EQ(gf->offset->x, 0);
}

// Five updates of 0.1 s make 0.5 s, still under the limit of 0.6 s, so the pose stays.
TEST_F(CharacterTest, UncontrolledSingersDanceAgainAfterTheHoldLimit) {
    Conductor::changeBPM(100); // a step lasts 150 ms: gf's four steps are 0.6 s
    auto gf = Character::create(0, 0, rt::Value("gf"));
    gf->sing(1);
    for (int frame = 0; frame < 5; ++frame)
        gf->update(0.1);
    EXPECT_EQ(shown(*gf), "singDOWN");
    EXPECT_NEAR(gf->holdTimer, 0.5, 1e-9);
    // A little more than 0.1, so rounding in the sum cannot leave the timer just short of 0.6.
    gf->update(0.1000001);
    // rfind with position 0 matches at the start of the name alone, so this accepts any animation
    // whose name begins with dance.
    EXPECT_NE(shown(*gf).rfind("dance", 0), std::string::npos) << shown(*gf);
    EXPECT_DOUBLE_EQ(gf->holdTimer, 0);
}

// The timer of a controlled character grows while a sing pose is shown and drops to 0 on the first
// update with another one, here hey.
TEST_F(CharacterTest, ControlledSingersHoldOnlyWhileSinging) {
    auto bf = Character::create(0, 0, rt::Value("bf"), true);
    bf->beingControlled = true;
    bf->sing(0);
    bf->update(0.5);
    EXPECT_DOUBLE_EQ(bf->holdTimer, 0.5);
    bf->playAnim("hey");
    bf->update(0.1);
    EXPECT_DOUBLE_EQ(bf->holdTimer, 0);
    bf->sing(0);
    bf->update(0.2);
    // The timer stands at 0.2 here, so the 0 below comes from the update and is not left over from
    // before.
    bf->animation->destroyAnimations();
    bf->update(0.1);
    EXPECT_DOUBLE_EQ(bf->holdTimer, 0) << "no animation at all is not singing";
}

// Two singUP plays must end with the danced value they began with, whatever that was. singLEFT and
// singRIGHT set it outright, to true and false.
TEST_F(CharacterTest, GirlfriendStandInsAlternateTheirDance) {
    auto gf = Character::create(0, 0, rt::Value("gf"));
    gf->likeGf = true;
    bool before = gf->danced;
    gf->playAnim("singUP");
    gf->playAnim("singUP");
    EXPECT_EQ(gf->danced, before);
    gf->playAnim("singLEFT");
    EXPECT_TRUE(gf->danced);
    gf->playAnim("singRIGHT");
    EXPECT_FALSE(gf->danced);
}

// With three arguments the script's dance does not run, so danced stays as it was; with one it
// runs and the flag flips. The last call names an unknown function and passes as long as it does
// not throw.
TEST_F(CharacterTest, ScriptCallsTakeAtMostTwoArguments) {
    auto gf = Character::create(0, 0, rt::Value("gf"));
    bool before = gf->danced;
    gf->callInterp("dance", rt::Value(rt::Array::of({rt::Value(gf.get()), rt::Value(1), rt::Value(2)})));
    EXPECT_EQ(gf->danced, before);
    gf->callInterp("dance", rt::Value(rt::Array::of({rt::Value(gf.get())})));
    EXPECT_NE(gf->danced, before);
    gf->callInterp("noSuchFunction", rt::Value(rt::Array::of({})));
}

// The flag is set once, before either option value. The getter hides it while the option is off,
// and it shows again when the option is turned on, so the stored value is not lost.
TEST_F(CharacterTest, StunReadsOnlyWithTheOption) {
    auto bf = Character::create(0, 0, rt::Value("bf"));
    bf->set_stunned(true);
    options().set("useMissStun", rt::Value(false));
    EXPECT_FALSE(bf->get_stunned());
    options().set("useMissStun", rt::Value(true));
    EXPECT_TRUE(bf->get_stunned());
}

TEST_F(CharacterTest, ScriptNamesOfTheCharacterInterpreter) {
    rt::Ref<script::Interp> interp = Character::getAnimInterp("dad");
    ASSERT_TRUE(interp);
    EXPECT_EQ(interp->variables.get("hscriptPath").toString(), "assets/images/custom_chars/dad/");
    EXPECT_EQ(interp->variables.get("charName").toString(), "dad");
    EXPECT_EQ(interp->variables.get("charJson").get("sheet").toString(), "char")
        << "dad is described in JSON";
    EXPECT_EQ(interp->variables.get("Level_Sing").asInt(), 3);
    // A character not described in JSON still gets the variable, as an empty record, so its script
    // can look up keys without a null test.
    EXPECT_EQ(Character::getAnimInterp("bf")->variables.get("charJson").toString(), "{}");
    auto dad = Character::create(0, 0, rt::Value("dad"));
    EXPECT_EQ(dad->enemyColor, int32_t(0xFF7B3FC0));
}

// Scripts can set fields to null by name, so each step has to manage without the field it would
// use. Most lines here pass by not crashing.
TEST_F(CharacterTest, FieldsAScriptEmptiedAreSkipped) {
    auto gf = Character::create(0, 0, rt::Value("gf"));
    for (const char* field : {"offset", "animOffsets", "animationNotes", "interp"})
        gf->setField(field, rt::Value());
    gf->hasGun = true;
    gf->beingControlled = true;
    gf->sing(2, true, 1);
    gf->addOffset("idle", 1, 2);
    gf->update(0.1);
    // The timer began at 0 and the one update added 0.1, so the hold logic still ran with the
    // other fields gone.
    EXPECT_EQ(gf->holdTimer, 0.1);
    // The engine's own sprite update needs the animation controller; the character's steps do not.
    gf->setField("animation", rt::Value());
    gf->sing(2, true, 1);
    gf->dance();
    gf->playAnim("idle");
    auto icon = rt::make<HealthIcon>(rt::Value("gf"));
    icon->setField("animation", rt::Value());
    icon->switchAnim(rt::Value("bf"));
    EXPECT_EQ(icon->set_iconState(2), 2);
}

// The registry passes the arguments by position, as values. Those left out take their defaults, so
// a character made from two numbers is bf.
TEST_F(CharacterTest, ScriptsBuildCharactersByName) {
    const rt::ClassInfo* info = rt::Registry::findClass("Character");
    ASSERT_NE(info, nullptr);
    rt::Ref<rt::Object> made =
        info->createInstance({rt::Value(5.0), rt::Value(6.0), rt::Value("gf"), rt::Value(true)});
    auto* gf = dynamic_cast<Character*>(made.get());
    ASSERT_NE(gf, nullptr);
    EXPECT_EQ(gf->curCharacter, "gf");
    EXPECT_TRUE(gf->isPlayer);
    EXPECT_DOUBLE_EQ(gf->x, 5);
    EXPECT_TRUE(gf->animation->get_curAnim()) << "its script's init ran";
    rt::Ref<rt::Object> plain = info->createInstance({rt::Value(0), rt::Value(0)});
    EXPECT_EQ(dynamic_cast<Character*>(plain.get())->curCharacter, "bf");
}
