// PlayState's two cameras and heads-up display: strum groups, camera follow, song and health bars,
// texts and icons.
#include "source/play/PlayState.h"

#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxObject.h"
#include "engine/scene/FlxBar.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Record.h"
#include "source/play/ByName.h"
#include "source/play/Character.h"
#include "source/play/HealthIcon.h"
#include "source/play/RecordField.h"
#include "source/progress/DifficultyManager.h"

namespace {

// Colours are ARGB with full alpha in the top byte. That byte pushes them past the largest
// int32_t, hence the cast; white is stored as -1.
constexpr int32_t white = int32_t(0xFFFFFFFF);
constexpr int32_t black = int32_t(0xFF000000);

// A field width of 0 lets the text size itself, and the zero scroll factor pins it to the screen
// while the camera moves.
rt::Ref<FlxText> hudText(double x, double y, const std::string& text, int32_t size) {
    auto line = rt::make<FlxText>(x, y, 0, text, size);
    line->setFormat(PlayState::fontPath, size, white, rt::Value("right"),
                    borderStyleValue(FlxTextBorderStyle::OUTLINE), black, true);
    line->scrollFactor->set(0, 0);
    return line;
}

rt::Ref<FlxSprite> barFrame(double y) {
    auto frame = rt::make<FlxSprite>(0, y);
    frame->loadGraphic(rt::Value(PlayState::healthBarPath));
    // Centring needs the width of the picture, so it has to follow loadGraphic.
    frame->screenCenter(FlxAxes::X);
    frame->scrollFactor->set(0, 0);
    return frame;
}

// Fits a bar four pixels inside its frame on every side: a frame 600 wide gives a bar 592 wide.
// The position is taken from the frame once, so the frame must already be in its final place. The
// bar follows the parent's variable by its name, between 0 and max; renaming that variable means
// changing the string too.
rt::Ref<FlxBar> barInside(const FlxSprite& frame, FlxBarFillDirection direction, rt::Value parent,
                          const std::string& variable, double max) {
    auto bar =
        rt::make<FlxBar>(frame.x + 4, frame.y + 4, rt::Value(int32_t(direction)), int32_t(frame.width - 8),
                         int32_t(frame.height - 8), parent, variable, 0, max);
    bar->scrollFactor->set(0, 0);
    return bar;
}

// The main menu's version text, empty until the main menu has read it (or exists at all).
std::string versionText() {
    rt::Value version = ByName::getStatic("MainMenuState", "version");
    return version.isNull() ? std::string() : version.toString();
}

} // namespace

// Replaces the object's camera list with the HUD camera alone. A null object, or a call before
// makeCameras, does nothing.
void PlayState::onHud(FlxBasic* object) {
    if (object && camHUD) object->set_cameras({rt::Ref<FlxCamera>(camHUD)});
}

// Has to run before the other builders: onHud skips everything while camHUD is null, and
// followCamera uses camGame without a check.
void PlayState::makeCameras() {
    camGame = rt::make<FlxCamera>();
    camHUD = rt::make<FlxCamera>();
    // The HUD draws over the game camera without hiding it.
    camHUD->bgColor = camHUD->bgColor & 0x00FFFFFF;
    // The reset drops the cameras there were, so it comes before the HUD camera is added. Passing
    // false for that camera and naming camGame as the default leaves objects without a camera of
    // their own on the game camera; HUD objects have to go through onHud.
    FlxG::cameras->reset(camGame.get());
    FlxG::cameras->add(camHUD.get(), false);
    FlxCamera::defaultCameras = {rt::Ref<FlxCamera>(camGame)};
    persistentUpdate = true;
    persistentDraw = true;
}

void PlayState::makeStrumGroups() {
    strumLine = rt::make<FlxSprite>(0, downscroll ? FlxG::height - 165 : 50);
    strumLine->makeGraphic(FlxG::width, 10);
    strumLine->scrollFactor->set(0, 0);
    playerComboBreak = rt::make<FlxTypedGroup>();
    enemyComboBreak = rt::make<FlxTypedGroup>();
    onHud(playerComboBreak.get());
    // Groups added earlier are drawn first, so the combo-break lanes lie behind the strum notes
    // and the splashes on top of both.
    onHud(enemyComboBreak.get());
    add(playerComboBreak.get());
    add(enemyComboBreak.get());
    strumLineNotes = rt::make<FlxTypedGroup>();
    add(strumLineNotes.get());
    add(grpNoteSplashes.get());
    // These two groups are not added to the state here. They serve as per-player lists, in which
    // flashReceptors and keyShit look up receptors by ID.
    playerStrums = rt::make<FlxTypedGroup>();
    enemyStrums = rt::make<FlxTypedGroup>();
}

void PlayState::followCamera() {
    camFollow = rt::make<FlxObject>(0, 0, 1, 1);
    camFollow->setPosition(camStartX_, camStartY_);
    // A follow point left over from before replaces the fresh one, so the view goes on from where
    // it was. The member is cleared so that the point is taken over only once.
    if (prevCamFollow) {
        camFollow = prevCamFollow;
        prevCamFollow = nullptr;
    }
    add(camFollow.get());
    camGame->follow(camFollow.get(), rt::Value(int32_t(FlxCameraFollowStyle::LOCKON)), 0.04);
    camGame->set_zoom(defaultCamZoom);
    // Jumps straight to the target. Without it the camera would glide there from its old place at
    // the slow follow rate of 0.04.
    rt::Ref<FlxPoint> at = FlxPoint::get(camFollow->x, camFollow->y);
    camGame->focusOn(at.get());
    FlxG::worldBounds->set(0, 0, FlxG::width, FlxG::height);
    // Updates then receive the real time since the last frame instead of a fixed step.
    FlxG::fixedTimestep = false;
}

void PlayState::makeSongBar(double range) {
    if (!useSongBar) return;
    // The y has to be settled before barInside copies it. On a 720-pixel screen the downscroll
    // place is 648 + 30 = 678.
    songPosBG = barFrame(10);
    // Down the bottom it stays clear of the information line under it.
    if (downscroll) songPosBG->y = FlxG::height * 0.9 + 30;
    add(songPosBG.get());
    onHud(songPosBG.get());
    songPosBar =
        barInside(*songPosBG, FlxBarFillDirection::LEFT_TO_RIGHT, rt::Value(this), "songPositionBar", range);
    songPosBar->createFilledBar(int32_t(0xFF808080), int32_t(0xFF00FF00));
    add(songPosBar.get());
    onHud(songPosBar.get());
    songName = hudText(songPosBG->x + songPosBG->width / 2 - 20, songPosBG->y - (downscroll ? 3 : 0),
                       recordField(SONG, "song").toString(), 16);
    add(songName.get());
    onHud(songName.get());
}

// The || binds tighter than the ?:, so either mode alone selects opponentColor. playerBarColor
// reads the same way.
int32_t PlayState::opponentBarColor() const {
    if (!dad) return Character::defaultEnemyColor;
    return opponentPlayer || duoMode ? dad->opponentColor : dad->enemyColor;
}

int32_t PlayState::playerBarColor() const {
    if (!boyfriend) return Character::defaultPlayerColor;
    return opponentPlayer || duoMode ? boyfriend->bfColor : boyfriend->playerColor;
}

// Goes before makeTexts and makeIcons, which place their objects from the frame and the bar made
// here.
void PlayState::makeHealthBar() {
    // The icons are centred on the bar: at the top it sits low enough for them to show whole.
    healthBarBG = barFrame(downscroll ? 90 : FlxG::height * 0.9);
    add(healthBarBG.get());
    // Health runs from 0 to 2 and fills from the right, so the player's colour grows leftwards
    // over the opponent's. At health 1 the two meet in the middle.
    healthBar = barInside(*healthBarBG, FlxBarFillDirection::RIGHT_TO_LEFT, rt::Value(this), "health", 2);
    healthBar->createFilledBar(opponentBarColor(), playerBarColor());
    add(healthBar.get());
}

void PlayState::makeTexts() {
    // Right under the bar, below the icons' faces and above the information line.
    scoreTxt = hudText(healthBarBG->x, healthBarBG->y + 19, "", 20);
    healthTxt = hudText(healthBarBG->x + healthBarBG->width - 300, scoreTxt->y, "", 20);
    accuracyTxt = hudText(healthBarBG->x, scoreTxt->y, "", 20);
    healthTxt->visible = false;
    accuracyTxt->visible = false;
    // The height is known only once the text is set, so the line starts at the screen's lower edge
    // and is then moved up by its own height.
    difficTxt = hudText(10, FlxG::height, "", 15);
    difficTxt->set_text(DifficultyManager::changeDifficulty(storyDifficulty, 0)->text +
                        " - my mommy said i cant play with you anymore " + versionText());
    // At the bottom either way: the top left corner holds the FPS and memory counters.
    difficTxt->y = FlxG::height - difficTxt->height;
}

// Sets y alone, putting the icon's middle on the bar's top edge: a bar at 652 and an icon 150 high
// give 577.
void PlayState::placeIcon(HealthIcon& icon) const {
    if (healthBar) icon.y = healthBar->y - icon.height / 2;
}

void PlayState::makeIcons() {
    iconP1 = rt::make<HealthIcon>(recordField(SONG, "player1"), true);
    placeIcon(*iconP1);
    add(iconP1.get());
    iconP2 = rt::make<HealthIcon>(recordField(SONG, "player2"), false);
    placeIcon(*iconP2);
    add(iconP2.get());
    practiceDieIcon = rt::make<HealthIcon>(rt::Value("bf-old"), false);
    // Reads the bar without the null check placeIcon has, so the health bar must exist by now.
    practiceDieIcon->x = healthBar->x - 130;
    placeIcon(*practiceDieIcon);
    // Frames count from 0, so this is the second one. Without a current animation the icon stays
    // as it was loaded.
    if (FlxAnimation* face = practiceDieIcon->animation->get_curAnim()) face->set_curFrame(1);
    add(practiceDieIcon.get());
}

// Runs once the notes, bars, texts and icons are made. An entry that is still null is passed over
// by onHud and gets no HUD camera from this call; practiceDieIcon must exist, as it is used
// directly below.
void PlayState::assignHudCamera() {
    std::vector<FlxBasic*> drawnByHud = {
        grpNoteSplashes.get(), strumLineNotes.get(), notes.get(),  healthBar.get(),
        healthBarBG.get(),     iconP1.get(),         iconP2.get(), practiceDieIcon.get(),
        scoreTxt.get(),        healthTxt.get(),      doof.get(),   accuracyTxt.get(),
        difficTxt.get()};
    for (FlxBasic* object : drawnByHud)
        onHud(object);
    practiceDieIcon->visible = false;
    // Added last, so both texts are drawn over the bar and the icons.
    add(scoreTxt.get());
    add(difficTxt.get());
}
