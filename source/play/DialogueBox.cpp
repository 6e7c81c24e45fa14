/*
 * Plays a parsed dialogue as a small state machine driven by update(). The constructor reads the
 * settings and builds the sprites; update() then waits for the box to open, starts the first line
 * and turns key presses into advance(). The line on show is element 0 of the file's "info" array,
 * and advance() erases it to reach the next, so the array is used up as the dialogue runs.
 * cleanDialog() copies a line's fields into members that the portrait, box, style and timer steps
 * read afterwards. Delayed work goes through after(), and endDialog() fades the sprites before
 * callFinish().
 */
#include "source/play/DialogueBox.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxTimer.h"
#include "engine/input/FlxKey.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/NativeCallback.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/play/DialogueFileValues.h"
#include "source/play/FileParser.h"
#include "source/play/PlayState.h"
#include "source/play/RecordField.h"
#include "source/play/SetupRules.h"
#include "source/rules/LowerCase.h"

#include <algorithm>
#include <cmath>

rt::Ref<rt::Record> DialogueBox::_dialogue;

namespace {

rt::Ref<rt::Record> builtInSkin() {
    return rt::Record::of(
        {{"addY", rt::Value(0)}, {"isPixel", rt::Value(false)}, {"canFlip", rt::Value(true)}});
}

using Range = DialogueFileValues::Range;

std::string name(const rt::Value& v) {
    return v.toString();
}

// Keeps the low 24 bits and forces full alpha, so 0x00FF0000 becomes 0xFFFF0000. A colour that is
// not a number becomes opaque black.
int32_t opaque(const rt::Value& colour) {
    return int32_t(0xFF000000u | (colour.isNumber() ? uint32_t(colour.asInt()) & 0xFFFFFFu : 0u));
}

FlxSound* music() {
    return FlxG::sound ? FlxG::sound->get_music() : nullptr;
}

// The typing sounds of a line: the one sound of that path at volume 0.6, or none.
rt::Ref<rt::Array> typingSounds(const std::string& path) {
    auto sounds = rt::make<rt::Array>();
    if (auto sound = OptionalContent::sound(path); sound && FlxG::sound)
        sounds->push(rt::Value(FlxG::sound->load(rt::Value(sound), 0.6, false, nullptr, false, false,
                                                 rt::Value(), rt::Value(), rt::Value())));
    return sounds;
}

// A skin, portrait or sound the content lacks: one line each, then the box goes on without it.
void reportOnce(const std::string& what) {
    if (rt::LogOnce::first(what)) RT_LOG(what);
}

} // namespace

// The flag is not read.
DialogueBox::DialogueBox(bool, const std::string& text, std::string file) : file_(std::move(file)) {
    // Without a newline, find() returns npos and substr() takes the whole text, so a one-line
    // message compares correctly.
    std::string firstLine = text.substr(0, text.find('\n'));
    if (firstLine == SetupRules::missingDialogue) {
        // Returning here leaves the sprites null, which is why update() tests empty_ before it
        // touches any of them.
        empty_ = true;
        return;
    }
    // Resets the shared settings before buildBox() runs, so a skin without a settings file starts
    // from these values and not from what the previous dialogue left behind.
    _dialogue = builtInSkin();
    dialogueFile = FileParser::parseAdvancedDialog(std::string(CoolUtil::trim(text)));
    // Has to come before the building steps below, which read the music, volume, tint, box and
    // hand names it sets.
    setUp();

    startMusic();
    buildBackground();
    if (lowerCase(recordField(PlayState::SONG, "song").toString()) == "thorns") {
        auto face = rt::make<FlxSprite>(320, 170);
        OptionalContent::loadImage(*face, "assets/images/weeb/spiritFaceForward.png");
        face->setGraphicSize(int32_t(face->width * 6));
        add(face.get());
    }

    // An invisible placeholder that takes the portrait's slot beneath the box, so showPortrait()
    // can later swap real portraits into the same place in the draw order.
    portrait = rt::make<FlxSprite>();
    portrait->visible = false;
    add(portrait.get());

    box = buildBox(curBox);
    if (box) add(box.get());
    // With no opening animation to wait for, the box counts as opened at once and the first
    // update() can start the first line.
    dialogueOpened = !opens();

    buildHandAndTexts();
}

void DialogueBox::startMusic() {
    if (auto track = OptionalContent::sound(std::string(folder) + "dialogMusic/" + curMusic + ".ogg");
        track && FlxG::sound) {
        FlxG::sound->playMusic(rt::Value(track), 0, true, nullptr);
        // Fades in from silence over one second; a curVolume of 100 gives a volume of 0.8. Once a
        // line has started, update() eases towards the same formula with that line's volume.
        if (FlxSound* playing = music()) playing->fadeIn(1, 0, curVolume * 0.8 / 100, rt::Value());
    }
}

void DialogueBox::buildBackground() {
    bgFade = rt::make<FlxSprite>(-200, -200);
    // Holds a channel within its byte before the shift, since a value such as 300 would spill into
    // the channel above it.
    auto channel = [](int32_t v) { return std::clamp(v, 0, 255); };
    bgFade->makeGraphic(int32_t(FlxG::width * 1.3), int32_t(FlxG::height * 1.3),
                        int32_t(uint32_t(channel(bgALPHA)) << 24 | uint32_t(channel(bgRED)) << 16 |
                                uint32_t(channel(bgGREEN)) << 8 | uint32_t(channel(bgBLUE))));
    bgFade->scrollFactor->set(0, 0);
    bgFade->set_alpha(0);
    add(bgFade.get());
    // The tint starts invisible and gains 1/bgFIL per tick; with a bgFIL of 5 it rises by 0.2 five
    // times and ends at 1.
    after(
        bgFIT,
        [](DialogueBox& self) {
            self.bgFade->set_alpha(std::min(1.0, self.bgFade->get_alpha() + 1.0 / self.bgFIL));
        },
        bgFIL);
}

void DialogueBox::buildHandAndTexts() {
    handSelect = rt::make<FlxSprite>(1240, 680);
    OptionalContent::loadImage(*handSelect, std::string(folder) + "dialogHands/" + handSprite + ".png");
    handSelect->setGraphicSize(100);
    handSelect->updateHitbox();
    // Treats 1240, 680 as the hand's lower right corner, so a hand 100 px wide starts at x 1140.
    // It relies on updateHitbox() having set width and height to the scaled size.
    handSelect->setPosition(handSelect->x - handSelect->width, handSelect->y - handSelect->height);
    add(handSelect.get());

    double textWidth = std::floor(FlxG::width * 0.6);
    // The shadow sits 2 px right of and below the typed text and is added first, so it is drawn
    // behind it.
    dropText = rt::make<FlxText>(242, 482, textWidth, "", curFontScale);
    dropText->set_font(curFont);
    add(dropText.get());
    swagDialogue = rt::make<FlxTypeText>(240, 480, textWidth, "", curFontScale);
    swagDialogue->set_font(curFont);
    swagDialogue->sounds = typingSounds(std::string(folder) + curSound + ".ogg");
    add(swagDialogue.get());
}

// The pointer is borrowed from dialogueFile, so erasing through it changes the file's own lines.
// It is null when "info" is not an array.
rt::Array* DialogueBox::lines() const {
    return dialogueFile ? dialogueFile->get("info").asArray() : nullptr;
}

// Copies the file-wide settings from "defines". The volume, box and typing sound set here serve
// only until cleanDialog() replaces them with the first line's own.
void DialogueBox::setUp() {
    rt::Value defines = dialogueFile->get("defines");
    auto field = [&](const char* key) { return recordField(defines, key); };
    auto number = [&](const Range& range) { return DialogueFileValues::inRange(defines, range, file_); };
    bgALPHA = int32_t(number(DialogueRanges::backgroundA));
    bgRED = int32_t(number(DialogueRanges::backgroundR));
    bgGREEN = int32_t(number(DialogueRanges::backgroundG));
    bgBLUE = int32_t(number(DialogueRanges::backgroundB));
    curMusic = name(field("musicName"));
    curVolume = int32_t(number(DialogueRanges::boxVolume));
    charScale = number(DialogueRanges::characterScale);
    curBox = name(field("dialogueBox"));
    fadeInTime = number(DialogueRanges::fadeInTime);
    fadeInLoop = int32_t(number(DialogueRanges::fadeInLoop));
    fadeOutTime = number(DialogueRanges::fadeOutTime);
    fadeOutLoop = int32_t(number(DialogueRanges::fadeOutLoop));
    bgFIT = number(DialogueRanges::bgFIT);
    bgFIL = int32_t(number(DialogueRanges::bfFIL));
    handSprite = name(field("textboxSprite"));
    clickSound = name(field("acceptSound"));
    rt::Array* all = lines();
    if (all && all->size() > 0) curSound = name(recordField(all->at(0), "dialogueSound"));
}

// Saves the outgoing speaker and box name before overwriting them: showPortrait() fades a portrait
// in only when the speaker changes, and startDialogue() rebuilds the box only when the skin
// differs.
void DialogueBox::cleanDialog() {
    oldCharacter = curCharacter;
    rt::Value line = lines() ? lines()->at(0) : rt::Value();
    auto field = [&](const char* key) { return recordField(line, key); };
    auto number = [&](const Range& range) { return DialogueFileValues::inRange(line, range, file_); };
    curCharacter = name(field("speaker"));
    curEmotion = name(field("emotion"));
    curFont = name(field("fontname"));
    curFontScale = int32_t(number(DialogueRanges::fontScale));
    curVolume = int32_t(number(DialogueRanges::lineVolume));
    curShake = number(DialogueRanges::shakeAmount);
    curShakeTime = int32_t(number(DialogueRanges::shakeDuration));
    curShakeDelay = int32_t(number(DialogueRanges::shakeDelay));
    curFlashTime = int32_t(number(DialogueRanges::flashDuration));
    curFlashDelay = int32_t(number(DialogueRanges::flashDelay));
    // An unreadable speed types the whole line at once.
    curSpeed = number(DialogueRanges::writingSpeed);
    curFlip = field("flipSides").truthy();
    oldBox = curBox;
    curBox = name(field("dialogueBox"));
    curSound = name(field("dialogueSound"));
    dialogueColor = field("textColor");
    shadowColor = field("textShadowColor");
    portraitColor = field("portraitColor");
    timeCut = int32_t(number(DialogueRanges::skipAfter));
}

// Needs at least one line in the list, which update() and advance() make sure of before they call.
// cleanDialog() goes first because the later steps read its members, and typing starts last, once
// font, colours and sounds are in place.
void DialogueBox::startDialogue() {
    cleanDialog();
    swagDialogue->resetText(name(recordField(lines()->at(0), "dialogue")));
    startLineTimers();
    showPortrait();
    if (curBox != oldBox) switchBox();
    // Comes after both showPortrait(), which sets the flip, and switchBox(), which may load a new
    // canFlip.
    if (box && recordField(rt::Value(_dialogue), "canFlip").truthy()) box->flipX = portrait->flipX;
    styleLine();
    // timeCut counts in typing steps: at a curSpeed of 0.04, a value of 50 moves on after 2
    // seconds. Below 1 the line waits for a key.
    if (timeCut >= 1) after(curSpeed * timeCut, [](DialogueBox& self) { self.advance(); });
    swagDialogue->start(rt::Value(curSpeed), true, false, rt::Value(), rt::Value());
}

// Delays and durations are counted in typing steps and turned into seconds by curSpeed, so effects
// keep their place in the text when the speed changes. At 0.04 a delay of 25 is one second.
void DialogueBox::startLineTimers() {
    after(curSpeed * curShakeDelay, [](DialogueBox& self) {
        for (const rt::Ref<FlxCamera>& camera : FlxG::cameras->list)
            camera->shake(self.curShake, self.curShakeTime * self.curSpeed, rt::Value(), true, FlxAxes::XY);
    });
    after(curSpeed * curFlashDelay, [](DialogueBox& self) {
        for (const rt::Ref<FlxCamera>& camera : FlxG::cameras->list)
            camera->flash(int32_t(0xFFFFFFFF), self.curFlashTime * self.curSpeed, rt::Value(), false);
        // The sound belongs to a flash that lasts; with a duration of 0 or less the line stays
        // silent here.
        if (self.curFlashTime <= 0) return;
        bool pixel = recordField(rt::Value(_dialogue), "isPixel").truthy();
        OptionalContent::playSound(pixel ? "assets/sounds/shocker-pixel.ogg" : "assets/sounds/shocker.ogg",
                                   1);
    });
}

// Builds a new sprite for the line and swaps it in, even when the speaker stays the same. Both the
// image and its atlas must exist; otherwise an invisible sprite takes the slot, so the code that
// uses portrait still has one.
void DialogueBox::showPortrait() {
    auto next = rt::make<FlxSprite>(-20, 40);
    std::string base = "assets/images/custom_chars/" + curCharacter + "/portrait";
    bool art = QTBAssets::exists(base + ".png") && QTBAssets::exists(base + ".xml");
    if (art) {
        next->set_frames(OptionalContent::sparrow(base + ".png", base + ".xml"));
        next->animation->addByPrefix(curEmotion, curEmotion, 24, false, false, false);
        next->scale->set(charScale, charScale);
        next->updateHitbox();
        // An emotion the atlas lacks keeps the portrait's first frame.
        if (next->animation->getByName(curEmotion)) next->animation->play(curEmotion, false, false, 0);
    } else {
        reportOnce("dialogue: " + curCharacter + " has no portrait (" + base + ".png/.xml); showing none");
        next->visible = false;
    }
    next->scrollFactor->set(0, 0);
    // The swap must come before the assignment, while portrait still points at the sprite that is
    // in the group.
    replace(portrait.get(), next.get());
    portrait = next;
    // Narrow art is enlarged six times with smoothing off. The width tested already includes
    // charScale: an 80 px frame at scale 2 measures 160 and grows to 960.
    if (art && portrait->width < 256) {
        RT_LOG("narrow portrait: " + rt::Value(portrait->width).toString());
        portrait->setGraphicSize(int32_t(std::floor(portrait->width * 6)));
        portrait->antialiasing = false;
    } else {
        portrait->antialiasing = true;
    }
    portrait->updateHitbox();
    portrait->flipX = curFlip;
    // Uses the portrait's width, so it has to follow updateHitbox().
    portrait->x = portraitRestX();
    // A new speaker starts transparent and 300 px outside the resting place, to the left when
    // flipped and to the right otherwise, and update() slides it in. The same speaker's next line
    // appears at rest and fully visible.
    if (curCharacter != oldCharacter) {
        portrait->set_alpha(0);
        after(
            fadeInTime,
            [](DialogueBox& self) {
                self.portrait->set_alpha(self.portrait->get_alpha() + 1.0 / self.fadeInLoop);
            },
            fadeInLoop);
        portrait->x = curFlip ? 280 - portrait->width : 1000;
    }
    // Stands the portrait's bottom edge at y 441, so one 300 px high gets y 141.
    portrait->y = 441 - portrait->height;
}

// Either side can be null when a skin has no art, hence the separate cases. The box member changes
// only after them, because they need the old sprite. dialogueOpened then drops to false if the new
// skin has an opening animation, until update() sees it finish.
void DialogueBox::switchBox() {
    rt::Ref<FlxSprite> next = buildBox(curBox);
    if (box && next)
        replace(box.get(), next.get());
    else if (box)
        remove(box.get(), true);
    else if (next)
        add(next.get());
    box = next;
    dialogueOpened = !opens();
}

void DialogueBox::styleLine() {
    for (FlxText* text : {static_cast<FlxText*>(dropText.get()), static_cast<FlxText*>(swagDialogue.get())}) {
        text->set_font(curFont);
        text->set_size(curFontScale);
    }
    swagDialogue->sounds = typingSounds(std::string(folder) + "dialogSounds/" + curSound + ".ogg");
    dropText->set_color(opaque(shadowColor));
    swagDialogue->set_color(opaque(dialogueColor));
    // Each line has a new portrait sprite, so without a numeric colour it simply stays untinted
    // and no earlier tint has to be undone.
    if (portraitColor.isNumber()) portrait->set_color(portraitColor.asInt());
}

rt::Ref<FlxSprite> DialogueBox::buildBox(const std::string& skin) {
    std::string base = std::string(folder) + "dialogBoxes/" + skin;
    if (!QTBAssets::exists(base + ".png") || !QTBAssets::exists(base + ".xml")) {
        reportOnce("dialogue: no box skin " + base + ".png/.xml; showing no box");
        return nullptr;
    }
    auto made = rt::make<FlxSprite>(-20, 45);
    made->set_frames(OptionalContent::sparrow(base + ".png", base + ".xml"));
    made->animation->addByPrefix("open", "open", 24, false, false, false);
    made->animation->addByPrefix("normal", "normal", 24, true, false, false);
    // A skin without an opening animation shows its plain one straight away.
    const char* first = made->animation->getByName("open") ? "open" : "normal";
    if (made->animation->getByName(first)) made->animation->play(first, false, false, 0);
    made->setGraphicSize(int32_t(std::floor(FlxG::width * 0.9)));
    made->updateHitbox();
    made->screenCenter(FlxAxes::X);
    // Puts the bottom edge at y 710 whatever the skin's height, before addY shifts it.
    made->y = 710 - made->height;
    // Must run before addY is read below. A skin without its own settings file is moved by the
    // addY still in force.
    readSkinSettings(skin);
    made->y += recordField(rt::Value(_dialogue), "addY").asFloat();
    return made;
}

void DialogueBox::readSkinSettings(const std::string& skin) {
    std::string base = std::string(folder) + "dialogBoxes/" + skin;
    std::optional<std::string> settings = QTBAssets::getJson(base);
    if (!settings) {
        reportOnce("dialogue: box skin " + skin + " has no " + base + ".json(c); keeping the last settings");
        return;
    }
    // The tolerant reader both when the box is built and when a line switches skins, so a settings
    // file with comments reads the same either way.
    rt::Value parsed = JsonFile::parse(*settings, JsonFile::fileOf(base));
    if (auto* record = parsed.asRecord())
        _dialogue = rt::Ref<rt::Record>(record);
    else
        reportOnce("dialogue: " + base + ".json(c) is not an object; keeping the last settings");
}

bool DialogueBox::opens() const {
    // Without box art, or without its opening animation, there is nothing to wait for.
    return box && box->animation->getByName("open");
}

// A flipped portrait rests with its right edge at x 580, an unflipped one with its left edge at x
// 700, so a flipped portrait's place depends on its width.
double DialogueBox::portraitRestX() const {
    return curFlip ? 580 - portrait->width : 700;
}

void DialogueBox::update(double elapsed) {
    if (empty_) {
        // Nothing to show: let the play state go on, once, from the first frame it is on screen.
        callFinish();
        FlxTypedSpriteGroup::update(elapsed);
        return;
    }
    if (dialogueStarted) {
        // Scales the easing to the frame rate: camLerp 0.14 stays 0.14 at 60 fps and becomes 0.07
        // at 120, which keeps the speed about the same. The volume and the portrait then cover
        // that share of the remaining distance per frame, the portrait twice as much.
        double factor = camLerp / (CoolUtil::fps / 60.0);
        if (FlxSound* playing = music()) {
            double target = curVolume * 0.8 / 100;
            playing->set_volume(playing->get_volume() + (target - playing->get_volume()) * factor);
        }
        portrait->x += (portraitRestX() - portrait->x) * factor * 2;
    }
    dropText->set_text(swagDialogue->get_text());
    if (box && box->animation->get_name() == "open" && box->animation->get_finished()) {
        if (box->animation->getByName("normal")) box->animation->play("normal", false, false, 0);
        dialogueOpened = true;
    }
    // Runs once. A later skin switch may clear and set dialogueOpened again, but dialogueStarted
    // stays true, so the first line is not started a second time.
    if (dialogueOpened && !dialogueStarted) {
        rt::Array* all = lines();
        if (all && all->size() > 0)
            startDialogue();
        else if (!isEnding)
            // A settings line without any dialogue line: nothing to show, close as usual.
            endDialog();
        dialogueStarted = true;
    }
    Controls* controls = PlayerSettings::player1 ? PlayerSettings::player1->controls.get() : nullptr;
    // Tested before the any-key branch, so the key that leaves the dialogue does not also advance
    // it. The isEnding check keeps a repeated press from stacking a second set of fade timers.
    if (controls && controls->SECONDARY()) {
        if (!isEnding) endDialog();
    } else if (FlxG::keys && FlxG::keys->firstJustPressed() != FlxKey::NONE && dialogueStarted) {
        advance();
    }
    FlxTypedSpriteGroup::update(elapsed);
}

void DialogueBox::advance() {
    OptionalContent::playSound(std::string(folder) + "dialogClicks/" + clickSound + ".ogg", 0.8);
    rt::Array* all = lines();
    // The line on show is still in the list, so a size of 1 means nothing follows. With three
    // lines, two calls show the second and third, and the next one closes the dialogue.
    if (!all || all->size() <= 1) {
        if (!isEnding) endDialog();
        return;
    }
    all->items().erase(all->items().begin());
    startDialogue();
}

// Fades the music and the sprites, then finishes one interval after the last fade step: with a
// fadeOutTime of 0.2 and 5 loops, the fade ends at 1.0 seconds and callFinish() runs at 1.2.
void DialogueBox::endDialog() {
    isEnding = true;
    if (FlxSound* playing = music()) playing->fadeOut(2.2, 0, rt::Value());
    after(
        fadeOutTime,
        [](DialogueBox& self) {
            double step = 1.0 / self.fadeOutLoop;
            if (self.box) self.box->set_alpha(self.box->get_alpha() - step);
            // The tint loses 0.7 over the whole fade, while the box, hand and text lose 1.
            self.bgFade->set_alpha(self.bgFade->get_alpha() - 0.7 / self.fadeOutLoop);
            self.portrait->visible = false;
            self.swagDialogue->set_alpha(self.swagDialogue->get_alpha() - step);
            self.handSelect->set_alpha(self.handSelect->get_alpha() - step);
            // Copies the typed text's alpha after it was lowered, so the shadow fades in step with
            // it.
            self.dropText->set_alpha(self.swagDialogue->get_alpha());
        },
        fadeOutLoop);
    after(fadeOutTime * (fadeOutLoop + 1), [](DialogueBox& self) {
        self.callFinish();
        self.kill();
    });
}

void DialogueBox::callFinish() {
    if (finished_) return;
    // Set before the call, so a callback that leads back here cannot run finishThing twice. A call
    // that finds finishThing null uses up the one turn as well, so it has to be set before the
    // dialogue finishes, which for an empty box is its first update().
    finished_ = true;
    if (!finishThing.isNull()) rt::callValue(finishThing, {});
}

// The action receives the box as an argument, so the lambdas passed in need not capture this.
void DialogueBox::after(double seconds, std::function<void(DialogueBox&)> action, int32_t loops) {
    auto timer = rt::make<FlxTimer>();
    // A box taken off the screen (killed, not destroyed) stops its timers' work too.
    timer->start(seconds,
                 weakCallback(*this, "dialogue timer",
                              [action](DialogueBox& box) {
                                  if (box.exists) action(box);
                              }),
                 loops);
}

// The strings are the names the members are bound under, so renaming a C++ member should leave its
// string unchanged. Steps such as advance() and callFinish() are not bound.
RT_REFLECT(DialogueBox, "DialogueBox", "DialogueBox") {
    using T = DialogueBox;
    b.parent<FlxTypedSpriteGroup>()
        .ctor<bool, std::string>({false, ""})
        .field("box", &T::box)
        .field("camLerp", &T::camLerp)
        .field("bgALPHA", &T::bgALPHA)
        .field("bgRED", &T::bgRED)
        .field("bgGREEN", &T::bgGREEN)
        .field("bgBLUE", &T::bgBLUE)
        .field("curMusic", &T::curMusic)
        .field("charScale", &T::charScale)
        .field("dialogueColor", &T::dialogueColor)
        .field("shadowColor", &T::shadowColor)
        .field("portraitColor", &T::portraitColor)
        .field("fadeInTime", &T::fadeInTime)
        .field("fadeInLoop", &T::fadeInLoop)
        .field("fadeOutTime", &T::fadeOutTime)
        .field("fadeOutLoop", &T::fadeOutLoop)
        .field("bgFIT", &T::bgFIT)
        .field("bgFIL", &T::bgFIL)
        .field("handSprite", &T::handSprite)
        .field("clickSound", &T::clickSound)
        .field("curCharacter", &T::curCharacter)
        .field("oldCharacter", &T::oldCharacter)
        .field("curVolume", &T::curVolume)
        .field("curEmotion", &T::curEmotion)
        .field("curShake", &T::curShake)
        .field("curShakeTime", &T::curShakeTime)
        .field("curShakeDelay", &T::curShakeDelay)
        .field("curFlashTime", &T::curFlashTime)
        .field("curFlashDelay", &T::curFlashDelay)
        .field("curSpeed", &T::curSpeed)
        .field("curFlip", &T::curFlip)
        .field("curFont", &T::curFont)
        .field("curFontScale", &T::curFontScale)
        .field("curBox", &T::curBox)
        .field("oldBox", &T::oldBox)
        .field("curSound", &T::curSound)
        .field("timeCut", &T::timeCut)
        .field("dialogueFile", &T::dialogueFile)
        .field("swagDialogue", &T::swagDialogue)
        .field("dropText", &T::dropText)
        .field("finishThing", &T::finishThing)
        .field("portrait", &T::portrait)
        .field("handSelect", &T::handSelect)
        .field("bgFade", &T::bgFade)
        .field("dialogueOpened", &T::dialogueOpened)
        .field("dialogueStarted", &T::dialogueStarted)
        .field("isEnding", &T::isEnding)
        .property("empty", &T::get_empty)
        .staticField("_dialogue", &DialogueBox::_dialogue)
        .method("setUp", &T::setUp)
        .method("cleanDialog", &T::cleanDialog)
        .method("startDialogue", &T::startDialogue)
        .method("endDialog", &T::endDialog)
        .method("update", &T::update);
}
