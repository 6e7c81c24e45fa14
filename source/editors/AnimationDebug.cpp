/*
 * Shows two characters and lets the keyboard nudge the animation offsets of the first, in memory
 * only. create builds the scene and fills animList from the character's offset map; update then
 * runs frame, which reads the keys, steers the camera and edits the chosen pair. animList and
 * curAnim together select the entry being edited, and the list on screen is redrawn by updateTexts
 * followed by genBoyOffsets(false). create has to run before the first update, because frame uses
 * the texts, camFollow and bf made there.
 */
#include "source/editors/AnimationDebug.h"

#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxObject.h"
#include "engine/core/FlxPoint.h"
#include "engine/input/FlxInput.h"
#include "engine/input/FlxKey.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "engine/scene/FlxGridOverlay.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTextBorderStyle.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "source/core/StateByName.h"
#include "source/editors/OffsetEdit.h"
#include "source/play/Character.h"
#include "source/rules/LoadingState.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t listColor = int32_t(0xFF0000FF);
// One sixteenth is exact in binary, so steps add up without rounding drift: sixteen presses of E
// take a zoom of 1 to exactly 2.
constexpr double zoomStep = 0.0625;
constexpr double cameraSpeed = 90;

bool held(const char* key) {
    return FlxG::keys && FlxG::keys->checkStatus(FlxKey::fromString(key), FlxInputState::PRESSED);
}
bool tapped(const char* key) {
    return FlxG::keys && FlxG::keys->checkStatus(FlxKey::fromString(key), FlxInputState::JUST_PRESSED);
}
std::string pairText(double x, double y) {
    return rt::Value(x).toString() + ", " + rt::Value(y).toString();
}
// The lowest edge of what the game draws over every screen (the frame and memory counters).
double overlaysBottom() {
    // Stays 0 without a game, an overlay group or a visible overlay, which puts the text camera at
    // the very top.
    double bottom = 0;
    if (FlxG::game && FlxG::game->overlays)
        for (size_t i = 0; i < FlxG::game->overlays->members.size(); ++i)
            if (auto* o = dynamic_cast<FlxObject*>(FlxG::game->overlays->members[i]); o && o->visible)
                bottom = std::max(bottom, o->y + o->height);
    return bottom;
}
} // namespace

AnimationDebug::AnimationDebug(const std::string& daAnim, const std::string& daOtherAnim)
    : daAnim(daAnim), daOtherAnim(daOtherAnim) {}

void AnimationDebug::create() {
    if (FlxG::sound && FlxG::sound->get_music()) FlxG::sound->get_music()->stop();
    auto grid = FlxGridOverlay::create(10, 10);
    // At half scroll the grid moves 50 pixels while the camera moves 100, so it seems to lie
    // behind the characters.
    grid->scrollFactor->set(0.5, 0.5);
    add(grid.get());

    dad = Character::create(100, 100, rt::Value(daAnim));
    dad->debugMode = true;
    add(dad.get());
    // char_ and dad are the same object, so offsets edited through char_ are dad's; bf is only
    // there to compare with.
    char_ = dad;
    dad->flipX = false;

    bf = Character::create(770, 450, rt::Value(daOtherAnim), true);
    bf->debugMode = true;
    add(bf.get());
    bf->flipX = false;

    // The texts stay put while E and Q zoom the view: they draw on a camera of their own, which
    // starts under the game's counters so the list's first lines are not hidden by them.
    double top = std::ceil(overlaysBottom());
    // The height is kept at 1 or more. In a window 720 high with counters ending at 40.5, top is
    // 41 and the camera gets 679.
    textCamera_ = rt::make<FlxCamera>(0, top, FlxG::width, std::max(1, FlxG::height - int32_t(top)));
    textCamera_->bgColor = 0;
    // The false keeps this camera from becoming a default draw target, so only objects assigned to
    // it, as makeText does, appear on it.
    FlxG::cameras->add(textCamera_.get(), false);

    dumbTexts = rt::make<FlxTypedGroup>();
    add(dumbTexts.get());
    textAnim = makeText(300, 16, "", 26);
    add(textAnim.get());
    // Needs char_, textCamera_ and dumbTexts from above. This is the call that fills animList;
    // later redraws pass false, or each name would be in the list twice.
    genBoyOffsets(true);

    // Stands for the view position: the main camera follows it, so moveCamera moves this object
    // and not the camera.
    camFollow = rt::make<FlxObject>(0, 0, 2, 2);
    camFollow->screenCenter(FlxAxes::XY);
    add(camFollow.get());
    textCam = makeText(500, 16, "", 14);
    add(textCam.get());
    camOffsetText = makeText(500, 46, "", 14);
    add(camOffsetText.get());
    // Below everything else on the texts' camera: what went wrong in a frame.
    messageText = makeText(10, textCamera_->height - 30, "", 16);
    messageText->set_color(int32_t(0xFFFF4040));
    add(messageText.get());
    FlxG::camera->follow(camFollow.get(), rt::Value(), 1);
    FlxState::create();
}

rt::Ref<FlxText> AnimationDebug::makeText(double x, double y, const std::string& text, int32_t size) const {
    auto t = rt::make<FlxText>(x, y, 0, text, size);
    t->scrollFactor->set(0, 0);
    t->set_cameras({textCamera_});
    // A dark outline keeps the texts readable on the light checkerboard and over the characters.
    t->setBorderStyle(borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), 1, 1);
    return t;
}

// Appends one line per entry of the offset map, 18 pixels apart, so the first three stand at y 20,
// 38 and 56. It never clears, so updateTexts has to run first when lines are already there.
void AnimationDebug::genBoyOffsets(bool pushList) {
    if (!char_ || !char_->animOffsets) return;
    int32_t i = 0;
    for (const std::string& name : char_->animOffsets->keys()) {
        const rt::Array* pair = char_->animOffsets->get(name).asArray();
        // A missing number is shown as 0 here, whereas nudgeOffset leaves a pair with fewer than
        // two numbers alone.
        double x = pair && pair->length() > 0 ? pair->at(0).asFloat() : 0;
        double y = pair && pair->length() > 1 ? pair->at(1).asFloat() : 0;
        auto line = makeText(10, 20 + 18 * i, OffsetEdit::line(name, x, y), 15);
        line->set_color(listColor);
        dumbTexts->add(line.get());
        if (pushList) animList->push(rt::Value(name));
        ++i;
    }
}

void AnimationDebug::updateTexts() {
    // Taken out of a copy of the list: removing from the group while walking it skips lines.
    std::vector<FlxBasic*> lines;
    for (size_t i = 0; i < dumbTexts->members.size(); ++i)
        if (dumbTexts->members[i]) lines.push_back(dumbTexts->members[i]);
    for (FlxBasic* line : lines) {
        line->kill();
        // With true the group closes the gap instead of keeping an empty slot, so repeated redraws
        // do not make it grow.
        dumbTexts->remove(line, true);
    }
}

std::string AnimationDebug::chosenAnimation() const {
    // curAnim is reflected and may be set from outside, so both ends are checked; an empty list
    // fails too, as 0 is not below 0.
    if (curAnim < 0 || curAnim >= animList->length()) return "";
    return animList->at(curAnim).toString();
}

void AnimationDebug::update(double elapsed) {
    // A step that fails is told on screen and the tool stays open.
    try {
        frame(elapsed);
    } catch (const std::exception& e) {
        const std::string line = std::string("Offset editor: ") + e.what();
        // A failure tends to repeat each frame, so the same text is logged once, while the screen
        // text is set every time.
        if (rt::LogOnce::first(line)) RT_LOG(line);
        messageText->set_text(line);
    }
}

// The texts are filled before the keys are read, so they show the values left by the previous
// frame. An exception skips the remaining steps of that frame, FlxState::update included.
void AnimationDebug::frame(double elapsed) {
    auto* shown = char_ && char_->animation ? char_->animation->get_curAnim() : nullptr;
    textAnim->set_text(shown ? shown->name : "");
    textCam->set_text(pairText(camFollow->x, camFollow->y));
    camOffsetText->set_text(pairText(bf->followCamX - camFollow->x, bf->followCamY - camFollow->y));

    if (tapped("E")) FlxG::camera->set_zoom(FlxG::camera->get_zoom() + zoomStep);
    if (tapped("Q")) FlxG::camera->set_zoom(FlxG::camera->get_zoom() - zoomStep);
    moveCamera();

    int32_t count = animList->length();
    if (tapped("W")) curAnim = OffsetEdit::choose(curAnim, -1, count);
    if (tapped("S")) curAnim = OffsetEdit::choose(curAnim, 1, count);
    // SPACE replays the current choice without moving it. The count test keeps all three keys from
    // playing anything when the list is empty.
    if ((tapped("W") || tapped("S") || tapped("SPACE")) && count > 0) {
        char_->playAnim(chosenAnimation());
        updateTexts();
        genBoyOffsets(false);
    }
    if (tapped("G")) bf->flipX = !bf->flipX;
    if (tapped("Y")) {
        camFollow->x = 0;
        camFollow->y = 0;
    }
    if (tapped("ENTER"))
        if (auto freeplay = StateByName::find("AnimationDebug", "FreeplayState"))
            LoadingState::loadAndSwitchState(freeplay);
    nudgeOffset();
    // Runs after moveCamera so that the velocity set there already moves camFollow in this frame.
    FlxState::update(elapsed);
}

void AnimationDebug::moveCamera() {
    int32_t m = OffsetEdit::step(held("CONTROL"), held("SHIFT"));
    if (held("I") || held("J") || held("K") || held("L")) {
        camFollow->velocity->y = held("I") ? -cameraSpeed * m : held("K") ? cameraSpeed * m : 0;
        camFollow->velocity->x = held("J") ? -cameraSpeed * m : held("L") ? cameraSpeed * m : 0;
    } else if (held("F")) {
        auto middle = bf->getMidpoint();
        bool withPoint = held("SHIFT");
        camFollow->x = middle->x + (withPoint ? bf->followCamX : 0);
        camFollow->y = middle->y + (withPoint ? bf->followCamY : 0);
    } else {
        camFollow->velocity->set(0, 0);
    }
}

// Acts once per key press, not while a key is held. The pair is changed in place inside the
// character's offset map, so the redraw that follows reads the new numbers from there, and the
// animation is replayed last.
void AnimationDebug::nudgeOffset() {
    OffsetEdit::Arrows arrows{tapped("UP"), tapped("DOWN"), tapped("LEFT"), tapped("RIGHT")};
    std::string name = chosenAnimation();
    if (!arrows.any() || name.empty()) return;
    rt::Array* pair = char_->animOffsets->get(name).asArray();
    if (!pair || pair->length() < 2) return;
    double x = pair->at(0).asFloat();
    double y = pair->at(1).asFloat();
    OffsetEdit::nudge(x, y, arrows, OffsetEdit::step(held("CONTROL"), held("SHIFT")));
    pair->set(0, rt::Value(x));
    pair->set(1, rt::Value(y));
    updateTexts();
    genBoyOffsets(false);
    char_->playAnim(name);
}

RT_REFLECT(AnimationDebug, "AnimationDebug", "AnimationDebug") {
    using T = AnimationDebug;
    // The field char_ is registered as "char", a name that C++ reserves as a keyword.
    b.parent<FlxState>()
        .ctor<std::string, std::string>({rt::Value("spooky"), rt::Value("bf")})
        .field("bf", &T::bf)
        .field("dad", &T::dad)
        .field("char", &T::char_)
        .field("textAnim", &T::textAnim)
        .field("textCam", &T::textCam)
        .field("messageText", &T::messageText)
        .field("camOffsetText", &T::camOffsetText)
        .field("dumbTexts", &T::dumbTexts)
        .field("animList", &T::animList)
        .field("curAnim", &T::curAnim)
        .field("isDad", &T::isDad)
        .field("daAnim", &T::daAnim)
        .field("daOtherAnim", &T::daOtherAnim)
        .field("camFollow", &T::camFollow)
        .method("update", &T::update)
        .method("create", &T::create)
        .method("genBoyOffsets", &T::genBoyOffsets, {true})
        .method("updateTexts", &T::updateTexts);
}
