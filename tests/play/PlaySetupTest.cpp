/*
 * Runs PlayState's whole set-up through the harness and checks what it leaves: cameras, HUD
 * positions, drawing order, characters, bar colours, modifiers, statics and key schemes. Options,
 * modifiers and statics must be written before play(), because create reads them while it builds
 * the state. Tests that run several cases call TearDown() between them to end one state before the
 * next is built. What belongs to the instance starts afresh with each state, while statics
 * survive, and several tests depend on that difference.
 */
#include "tests/play/PlayHarness.h"

#include "engine/render/BitmapData.h"
#include "runtime/Registry.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/play/Note.h"
#include "source/play/UiPack.h"
#include "source/rules/Conductor.h"

namespace {

using PlaySetup = PlayHarness;

// Updates the bar with no time passing, then reads a pixel on its middle row; a bar 11 high is
// read at row 5. Column 0 shows the left colour and barWidth - 1 the right one.
int32_t barColorAt(FlxBar& bar, int32_t x) {
    bar.update(0);
    return bar.get_pixels()->getPixel32(x, bar.barHeight / 2);
}

// Turns an object's cameras into names by comparing pointers. The whole list is returned, so
// comparing it with {"hud"} also proves that no second camera draws the object.
std::vector<std::string> camerasOf(const PlayState& s, FlxBasic& object) {
    std::vector<std::string> names;
    for (FlxCamera* camera : object.get_cameras())
        names.push_back(camera == s.camHUD.get() ? "hud" : camera == s.camGame.get() ? "game" : "other");
    return names;
}

} // namespace

TEST_F(PlaySetup, TwoCamerasTheHudOverTheGame) {
    PlayState& s = play(chart("tutorial"));
    // An assert and not an expectation, because the next lines index the list. Position matters:
    // the later camera is drawn over the earlier one.
    ASSERT_EQ(FlxG::cameras->list.size(), 2u);
    EXPECT_EQ(FlxG::cameras->list[0], s.camGame.get());
    EXPECT_EQ(FlxG::cameras->list[1], s.camHUD.get());
    // The top byte of the colour is its alpha.
    EXPECT_EQ(uint32_t(s.camHUD->bgColor) >> 24, 0u) << "the HUD camera's background is transparent";
    ASSERT_EQ(FlxCamera::defaultCameras.size(), 1u);
    EXPECT_EQ(FlxCamera::defaultCameras[0], s.camGame.get());
    EXPECT_EQ(s.camGame->target.get(), s.camFollow.get());
    EXPECT_DOUBLE_EQ(s.camGame->followLerp, 0.04);
    EXPECT_DOUBLE_EQ(s.camGame->get_zoom(), 0.9) << "the pack's stage script sets its zoom";
    EXPECT_TRUE(s.persistentUpdate);
    EXPECT_TRUE(s.persistentDraw);
    EXPECT_TRUE(s.startingSong);
    EXPECT_FALSE(FlxG::fixedTimestep);
    // The camera starts on the opponent's middle as built, before its own offsets move it (no
    // camera offsets in the pack's characters).
    rt::Ref<FlxPoint> middle = s.dad->getGraphicMidpoint();
    EXPECT_DOUBLE_EQ(s.camFollow->x, middle->x - s.dad->enemyOffsetX);
    EXPECT_DOUBLE_EQ(s.camFollow->y, middle->y - s.dad->enemyOffsetY);
    for (FlxBasic* hud :
         std::vector<FlxBasic*>{s.scoreTxt.get(), s.difficTxt.get(), s.healthBar.get(), s.healthBarBG.get(),
                                s.iconP1.get(), s.iconP2.get(), s.songPosBar.get(), s.songName.get(),
                                s.strumLineNotes.get(), s.grpNoteSplashes.get(), s.playerComboBreak.get()})
        EXPECT_EQ(camerasOf(s, *hud), std::vector<std::string>{"hud"});
    EXPECT_EQ(camerasOf(s, *s.boyfriend), std::vector<std::string>{"game"});
}

TEST_F(PlaySetup, HudPositionsAndTexts) {
    // The expected places for both scroll directions. The score sits 19 below the health bar's
    // background in either one: 648 + 19 = 667 and 90 + 19 = 109.
    struct Case {
        bool downscroll;
        double healthY, scoreY, strumY, songBarY;
    } cases[] = {{false, 648, 667, 50, 10}, {true, 90, 109, 555, 678}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downscroll ? "downscroll" : "upscroll");
        // Has to come before play(), since the positions are fixed during set-up.
        options().set("downscroll", rt::Value(c.downscroll));
        PlayState& s = play(chart("tutorial"));
        // The background is 601 wide and centred on a 1280 screen, so x is 339.5.
        EXPECT_DOUBLE_EQ(s.healthBarBG->x, (1280 - 601) / 2.0);
        EXPECT_DOUBLE_EQ(s.healthBarBG->y, c.healthY);
        EXPECT_DOUBLE_EQ(s.healthBar->x, s.healthBarBG->x + 4);
        EXPECT_DOUBLE_EQ(s.healthBar->y, c.healthY + 4);
        // The bar lies 4 pixels inside its background on both sides: 601 - 8 = 593.
        EXPECT_EQ(s.healthBar->barWidth, 593);
        EXPECT_EQ(s.healthBar->barHeight, 11);
        EXPECT_DOUBLE_EQ(s.scoreTxt->x, s.healthBarBG->x);
        EXPECT_DOUBLE_EQ(s.scoreTxt->y, c.scoreY);
        EXPECT_DOUBLE_EQ(s.healthTxt->x, s.healthBarBG->x + 601 - 300);
        EXPECT_DOUBLE_EQ(s.accuracyTxt->y, c.scoreY);
        EXPECT_FALSE(s.healthTxt->visible);
        EXPECT_FALSE(s.accuracyTxt->visible);
        EXPECT_DOUBLE_EQ(s.strumLine->y, c.strumY);
        EXPECT_EQ(s.strumLine->width, 1280);
        EXPECT_EQ(drawIndex(s.strumLine.get()), -1) << "the strum line only marks a position";
        EXPECT_DOUBLE_EQ(s.songPosBG->y, c.songBarY);
        EXPECT_DOUBLE_EQ(s.songPosBar->y, c.songBarY + 4);
        EXPECT_DOUBLE_EQ(s.songName->x, s.songPosBG->x + 601 / 2.0 - 20);
        // In downscroll the name is raised by 3, to 678 - 3 = 675; in upscroll it shares the bar's
        // y.
        EXPECT_DOUBLE_EQ(s.songName->y, c.songBarY - (c.downscroll ? 3 : 0));
        EXPECT_EQ(s.songName->get_text(), "tutorial");
        EXPECT_DOUBLE_EQ(s.difficTxt->x, 10);
        // Anchored to the bottom edge by its own height, so a change of font or size moves it.
        EXPECT_DOUBLE_EQ(s.difficTxt->y, 720 - s.difficTxt->height);
        EXPECT_EQ(s.difficTxt->get_text(), "NORMAL - my mommy said i cant play with you anymore ");
        for (FlxText* text : {s.scoreTxt.get(), s.difficTxt.get(), s.songName.get()}) {
            EXPECT_EQ(text->get_font(), PlayState::fontPath);
            EXPECT_EQ(text->get_alignment(), "right");
            EXPECT_EQ(text->borderStyle(), FlxTextBorderStyle::OUTLINE);
        }
        EXPECT_EQ(s.scoreTxt->get_size(), 20);
        EXPECT_EQ(s.difficTxt->get_size(), 15);
        EXPECT_EQ(s.songName->get_size(), 16);
        // The icons follow the bar, not the background: 652 - 75 = 577 in upscroll and 94 - 75 =
        // 19 in downscroll.
        for (HealthIcon* icon : {s.iconP1.get(), s.iconP2.get(), s.practiceDieIcon.get()})
            EXPECT_DOUBLE_EQ(icon->y, s.healthBar->y - 75);
        EXPECT_DOUBLE_EQ(s.practiceDieIcon->x, s.healthBar->x - 130);
        EXPECT_FALSE(s.practiceDieIcon->visible);
        EXPECT_EQ(s.practiceDieIcon->animation->get_frameIndex(), 16) << "bf-old's second face";
        TearDown();
    }
}

TEST_F(PlaySetup, DrawingOrderAfterSetUp) {
    PlayState& s = play(chart("tutorial"));
    // The stage script adds its sprites behind the characters last, which puts them on top.
    std::vector<FlxBasic*> order = {s.playerComboBreak.get(),
                                    s.enemyComboBreak.get(),
                                    s.strumLineNotes.get(),
                                    s.grpNoteSplashes.get(),
                                    s.camFollow.get(),
                                    s.songPosBG.get(),
                                    s.songPosBar.get(),
                                    s.songName.get(),
                                    s.healthBarBG.get(),
                                    s.healthBar.get(),
                                    s.iconP1.get(),
                                    s.iconP2.get(),
                                    s.practiceDieIcon.get(),
                                    s.scoreTxt.get(),
                                    s.difficTxt.get(),
                                    s.gf.get(),
                                    s.dad.get(),
                                    s.boyfriend.get()};
    // A lower index is drawn earlier and so lies beneath. Only neighbours are compared, which is
    // enough to order the whole list. An object that is not drawn has index -1 and fails against
    // the one before it.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(drawIndex(order[i - 1]), drawIndex(order[i])) << i;
    // The two groups for the sides are not drawn themselves; strumLineNotes, checked above, is
    // what appears on screen.
    EXPECT_EQ(drawIndex(s.playerStrums.get()), -1);
    EXPECT_EQ(drawIndex(s.enemyStrums.get()), -1);
}

TEST_F(PlaySetup, CharactersWhereTheSetUpPutsThem) {
    PlayState& s = play(chart("tutorial"));
    // Places before the character's own offsets, which the loop adds.
    struct Case {
        Character* character;
        const char* name;
        double x, y, scroll;
        bool player, controlled;
    } cases[] = {{s.gf.get(), "gf", 400, 130, 0.95, false, false},
                 {s.dad.get(), "dad", 100, 100, 1, false, false},
                 {s.boyfriend.get(), "bf", 770, 450, 1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.character->curCharacter, c.name);
        // Moved by the character's own offsets for its side; the girlfriend's place takes none.
        const Character& o = *c.character;
        bool own = c.character != s.gf.get();
        // Reads as: no offset for the girlfriend, otherwise the player or enemy offset according
        // to the character's side.
        EXPECT_DOUBLE_EQ(o.x, c.x + (own ? c.player ? o.playerOffsetX : o.enemyOffsetX : 0));
        EXPECT_DOUBLE_EQ(o.y, c.y + (own ? c.player ? o.playerOffsetY : o.enemyOffsetY : 0));
        EXPECT_DOUBLE_EQ(c.character->scrollFactor->x, c.scroll);
        EXPECT_EQ(c.character->isPlayer, c.player);
        EXPECT_EQ(c.character->flipX, c.player) << "player characters are mirrored";
        EXPECT_EQ(c.character->beingControlled, c.controlled);
        EXPECT_TRUE(c.character->visible);
    }
    EXPECT_EQ(s.iconP1->animation->get_frameIndex(), 0);
    EXPECT_EQ(s.iconP2->animation->get_frameIndex(), 8) << "dad's normal face";
    // The icon is mirrored through its animation, not the sprite, so the flag is looked up there.
    EXPECT_TRUE(s.iconP1->animation->getByName("icon")->flipX);
    EXPECT_FALSE(s.iconP2->animation->getByName("icon")->flipX);
}

TEST_F(PlaySetup, HealthBarColoursComeFromTheCharacters) {
    // The left colour changes once somebody plays the opponent, in both "duo" and "oppnt"; the
    // player's colour is the same in all three rows. An empty mode means no modifier.
    struct Case {
        const char* mode;
        uint32_t left, right;
    } cases[] = {
        {"", 0xFF7B3FC0, 0xFF3FC8F2}, {"duo", 0xFFE7C53C, 0xFF3FC8F2}, {"oppnt", 0xFFE7C53C, 0xFF3FC8F2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Clears the modifier of the previous row, or "duo" would still be on when "oppnt" is
        // tested.
        ModifierState::init();
        if (*c.mode) setModifier(c.mode, true);
        PlayState& s = play(chart("tutorial"));
        EXPECT_EQ(uint32_t(barColorAt(*s.healthBar, 0)), c.left) << "the opponent's side";
        EXPECT_EQ(uint32_t(barColorAt(*s.healthBar, s.healthBar->barWidth - 1)), c.right)
            << "the player's side";
        EXPECT_EQ(uint32_t(barColorAt(*s.songPosBar, 0)), 0xFF808080u);
        EXPECT_DOUBLE_EQ(s.songPosBar->get_max(), 90000);
        // Health starts at 1 out of 2, so the bar is half full and its two ends show different
        // colours.
        EXPECT_DOUBLE_EQ(s.healthBar->get_max(), 2);
        TearDown();
    }
}

TEST_F(PlaySetup, RecordTextsAndPacks) {
    // The week texts are built during set-up from these statics, so they are assigned first.
    PlayState::isStoryMode = true;
    PlayState::storyWeek = 2;
    PlayState& s = play(chart("tutorial"));
    EXPECT_EQ(s.detailsText, "Story Mode: Week 2");
    EXPECT_EQ(s.detailsPausedText, "Paused - Story Mode: Week 2");
    EXPECT_EQ(s.storyDifficultyText, "NORMAL");
    // The first frame's icon rule has already replaced the set-up's opponent key.
    EXPECT_EQ(s.iconRPC, "bf");
    std::vector<std::string> packs;
    for (auto& pack : s.judgementList->items())
        packs.push_back(pack.toString());
    EXPECT_EQ(packs, (std::vector<std::string>{"none", "normal"}));
    EXPECT_EQ(s.preferredJudgement, "normal") << "\"none\" lets the UI pack choose";
    EXPECT_EQ(UiPack::uses(s.uiSmelly), "normal");
    EXPECT_FALSE(s.pixelUI);
    EXPECT_TRUE(UiPack::uiJson.isRecord());
    // At 100 bpm a beat lasts 60000 / 100 = 600 ms. Five beats before the song is -3000, and the
    // one frame already run brings the position to about -2983.3.
    EXPECT_DOUBLE_EQ(Conductor::bpm, 100);
    // No intro for this chart: the countdown runs from five beats before the song, one frame on.
    EXPECT_DOUBLE_EQ(Conductor::songPosition, -5 * 600 + 1000.0 / 60);
    EXPECT_TRUE(s.player1GoodHitSignal && s.player2GoodHitSignal);
}

TEST_F(PlaySetup, SongBarOnlyWithTheOption) {
    options().set("showSongPos", rt::Value(false));
    PlayState& s = play(chart("tutorial"));
    // These stay null without the option, so code that touches the song bar has to check for it.
    // The health bar does not depend on the option.
    EXPECT_FALSE(s.songPosBG);
    EXPECT_FALSE(s.songPosBar);
    EXPECT_FALSE(s.songName);
    EXPECT_TRUE(s.healthBar);
}

TEST_F(PlaySetup, AMissingChartFallsBackToTheTutorialBeforeAnyStepReadsIt) {
    // Null, text and a number are all no chart. SONG itself is replaced by the fallback, so
    // whatever reads the static later sees a proper record.
    for (rt::Value missing : {rt::Value(), rt::Value("tutorial"), rt::Value(5)}) {
        SCOPED_TRACE(missing.toString());
        PlayState& s = play(missing);
        EXPECT_EQ(PlayState::SONG.get("song").toString(), "tutorial");
        EXPECT_EQ(s.player2Icon, "dad") << "the icon texts read the fallback chart";
        EXPECT_EQ(s.dad->curCharacter, "dad");
        EXPECT_EQ(s.songName->get_text(), "tutorial");
        TearDown();
    }
}

TEST_F(PlaySetup, ModifiersSetTheRecordAndTheStatics) {
    // All are switched on together to show that none of them stops another from being read.
    for (const char* name : {"fc", "gfc", "mfc", "practice", "flipped", "vanish", "invis", "snake", "drunk",
                             "loop", "duo", "oppnt", "demo", "poison"})
        setModifier(name, true);
    setModifier("regen", true, 30);
    setModifier("degen", true, 60);
    PlayState& s = play(chart("tutorial"));
    EXPECT_TRUE(s.fullComboMode && s.goodCombo && s.perfectMode && s.practiceMode && s.flippedNotes);
    EXPECT_TRUE(s.vnshNotes && s.invsNotes && s.snakeNotes && s.drunkNotes && s.inALoop && s.demoMode);
    EXPECT_TRUE(s.poisonPlus && s.supLove && s.poisonExr);
    // These two are statics and outlast the state, unlike the flags above, which sit in the
    // instance.
    EXPECT_TRUE(PlayState::duoMode && PlayState::opponentPlayer);
    // The amounts are copied as given: 30 from regen and 60 from degen.
    EXPECT_DOUBLE_EQ(s.loveMultiplier, 30);
    EXPECT_DOUBLE_EQ(s.poisonMultiplier, 60);
    EXPECT_TRUE(s.dad->beingControlled) << "someone plays the opponent";
    // Both "duo" and "oppnt" are on here, and opponent play decides this side.
    EXPECT_FALSE(s.boyfriend->beingControlled) << "nobody plays the player's side in opponent play";
}

TEST_F(PlaySetup, HealthFactorsAreOneUnlessTheirModifierIsOn) {
    setModifier("healthloss", true, 2.5);
    setModifier("healthgain", true, 0.5);
    play(chart("tutorial"));
    EXPECT_DOUBLE_EQ(PlayState::healthLossMultiplier, 2.5);
    EXPECT_DOUBLE_EQ(PlayState::healthGainMultiplier, 0.5);
    TearDown();
    // The amount stays at 2.5 while the modifier is switched off, so a set-up that looked at the
    // amount alone would fail. As the factors are static, create must write 1 back itself.
    setModifier("healthloss", false, 2.5);
    setModifier("healthgain", false, 0.5);
    play(chart("tutorial"));
    EXPECT_DOUBLE_EQ(PlayState::healthLossMultiplier, 1) << "the next run does not keep the old factor";
    EXPECT_DOUBLE_EQ(PlayState::healthGainMultiplier, 1);
}

// The counterpart of the test above: with skipModifierMenu on, set-up does not apply the
// modifiers, so nothing writes the statics and the first run's values remain.
TEST_F(PlaySetup, SkippingTheModifierMenuKeepsTheStaticsOfTheLastRun) {
    setModifier("duo", true);
    setModifier("healthloss", true, 3);
    setModifier("practice", true);
    play(chart("tutorial"));
    TearDown();
    // Clears the modifiers so that duo and the factor 3 can only come from the earlier run. The
    // score multiplier is set to 2.5 to show that it, by contrast, is put back to 1.
    ModifierState::init();
    ModifierState::scoreMultiplier = 2.5;
    options().set("skipModifierMenu", rt::Value(true));
    PlayState& s = play(chart("tutorial"));
    EXPECT_DOUBLE_EQ(ModifierState::scoreMultiplier, 1);
    EXPECT_TRUE(PlayState::duoMode);
    EXPECT_DOUBLE_EQ(PlayState::healthLossMultiplier, 3);
    // Practice was on in the first run too, but it is a field of the instance, and the new
    // instance did not inherit it.
    EXPECT_FALSE(s.practiceMode) << "the record keeps its initial values";
}

TEST_F(PlaySetup, PreviousCameraTargetIsTakenAndCleared) {
    // An unusual position, so that it cannot be mistaken for the default start on the opponent.
    auto handed = rt::make<FlxObject>(321, 123, 1, 1);
    PlayState::prevCamFollow = handed;
    PlayState& s = play(chart("tutorial"));
    EXPECT_EQ(s.camFollow.get(), handed.get());
    // Cleared once taken, or a later state would start from this song's target as well.
    EXPECT_FALSE(PlayState::prevCamFollow);
    // Centring x = 321 on a 1280 wide screen gives a scroll of -319. Easing with a lerp of 0.04
    // would not get there in the single frame that has run, so the camera must have been placed
    // directly.
    EXPECT_NEAR(s.camGame->scroll->x, 321 - 640, 1) << "the camera jumped to the handed target";
}

TEST_F(PlaySetup, JudgementCountersResetByEveryCreate) {
    // Seeded with values unlike the expected ones, so a counter that create leaves alone is
    // noticed. campaignScore is the control: it adds up over a week's songs and must survive.
    PlayState::misses = 3;
    PlayState::sicks = 4;
    PlayState::ss = false;
    PlayState::campaignScore = 900;
    play(chart("tutorial"));
    EXPECT_EQ(PlayState::misses, 0);
    EXPECT_EQ(PlayState::sicks, 0);
    EXPECT_TRUE(PlayState::ss);
    EXPECT_EQ(PlayState::campaignScore, 900) << "week totals are not the play state's to reset";
}

TEST_F(PlaySetup, KeySchemesFollowTheSidesPlayed) {
    // Creates the two players whose controls are read below; without it the pointers would have
    // nothing to point to.
    PlayerSettings::init();
    const KeyboardScheme leftHalf = KeyboardScheme::Duo(true);
    struct Case {
        const char* mode;
        KeyboardScheme one, two;
    } cases[] = {{"", KeyboardScheme::Solo(false), KeyboardScheme::Duo(false)},
                 {"duo", leftHalf, KeyboardScheme::Duo(false)},
                 {"oppnt", leftHalf, KeyboardScheme::Solo(false)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ModifierState::init();
        if (*c.mode) setModifier(c.mode, true);
        // Gives each row the same start. With no mode the set-up must replace this half keyboard
        // by the full solo scheme; in the other two rows player one ends with the half scheme.
        PlayerSettings::player1->controls->setKeyboardScheme(leftHalf);
        play(chart("tutorial"));
        EXPECT_TRUE(PlayerSettings::player1->controls->keyboardScheme == c.one) << "player one's scheme";
        EXPECT_TRUE(PlayerSettings::player2->controls->keyboardScheme == c.two) << "player two's scheme";
        TearDown();
    }
}

TEST_F(PlaySetup, NothingHoldsTheSongsNoteAtlasOnceThePlayStateEnds) {
    play(chart("tutorial"));
    ASSERT_NE(Note::gotFrames, nullptr);
    // A weak reference watches the atlas without keeping it alive. The assert above makes sure
    // there are frames to follow to their parent.
    rt::Weak<FlxGraphic> atlas(Note::gotFrames->parent.get());
    FlxG::switchState(rt::make<FlxState>());
    // The test's own reference has to go before the step, in which the requested switch takes
    // place; otherwise the old state would live on and might hold the atlas.
    state = nullptr;
    game->step(2);
    EXPECT_EQ(atlas.get(), nullptr) << "the menus after a song keep none of its note art";
}
