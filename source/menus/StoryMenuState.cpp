/*
 * Shows the story weeks as a column of title art and starts the one the player accepts. create()
 * reads the week list into per-week lists and builds the scene from that same reading; each frame,
 * update() eases the score, keeps the locks level with their titles and turns input into
 * changeWeek, changeDifficulty or selectWeek. curWeek indexes the shown weeks, and weekNumber()
 * turns it into the file position that the scores and the play state are given. selectWeek checks
 * the charts first, then passes the week on through static fields and leaves by a one-second
 * timer. From then on selectedWeek blocks navigation and BACK, and leaving_ lets a single timer
 * switch the state.
 */
#include "source/menus/StoryMenuState.h"

#include "engine/anim/FlxAnimationController.h"
#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxMath.h"
#include "engine/fx/FlxTimer.h"
#include "engine/fx/FlxTween.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/JsonFile.h"
#include "source/core/MenuSkin.h"
#include "source/core/NativeCallback.h"
#include "source/core/OptionalContent.h"
#include "source/core/OptionsHandler.h"
#include "source/core/QTBAssets.h"
#include "source/input/Controls.h"
#include "source/menus/MenuCharacter.h"
#include "source/menus/MenuCharacterList.h"
#include "source/menus/MenuItem.h"
#include "source/menus/WeekRewrite.h"
#include "source/play/PlayState.h"
#include "source/progress/DifficultyIcons.h"
#include "source/progress/Highscore.h"
#include "source/progress/ModifierState.h"
#include "source/progress/WeekList.h"
#include "source/progress/WeekScores.h"
#include "source/rules/LowerCase.h"
#include "source/rules/MenuSwitch.h"
#include "source/rules/Song.h"

#include <algorithm>
#include <cctype>
#include <cmath>

// Static, so it outlives the menu; readWeeks puts a fresh array here each time the menu is
// created.
rt::Ref<rt::Array> StoryMenuState::weekUnlocked = rt::make<rt::Array>();
rt::Ref<rt::Array> StoryMenuState::storySongPlaylist;

namespace {
constexpr const char* screenName = "story menu";
constexpr const char* textFamily = "VCR OSD Mono";
// The coloured band covers y 56 to 456: the black bar fills the space above it and the week titles
// start 10 pixels below it, at 466.
constexpr double bandTop = 56;
constexpr double bandHeight = 400;

bool option(const char* name) {
    return OptionsHandler::get_options()->get(name).truthy();
}

rt::Ref<rt::Array> textArray(const std::vector<std::string>& texts) {
    auto out = rt::make<rt::Array>();
    for (const auto& t : texts)
        out->push(rt::Value(t));
    return out;
}

std::string upperCase(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    // The cast matters: toupper is undefined for negative values, which a plain char can hold for
    // bytes beyond ASCII.
    return text;
}

// Makes song names readable as titles: "Tracks\nmy-song" becomes "TRACKS\nMY SONG".
std::string trackText(std::string text) {
    std::replace(text.begin(), text.end(), '-', ' ');
    return upperCase(text);
}

// x and y become the sprite's offset, which Flixel subtracts when drawing, so larger values shift
// the art further left and up. factor scales the hitbox width.
struct OpponentLook {
    const char* like;
    double x, y, factor;
};
// The opponent stands differently by the description it is drawn like.
constexpr OpponentLook opponentLooks[] = {{"dad", 120, 200, 1},
                                          {"mom", 100, 200, 1},
                                          {"parents-christmas", 200, 200, 0.99},
                                          {"senpai", 130, 0, 0.9}};
// Used when no row of the table matches; it stands outside the table, so the search does not test
// it.
constexpr OpponentLook otherOpponent{"", 100, 100, 1};
} // namespace

// Hidden weeks leave gaps: if file weeks 0, 1 and 2 are read and 1 is hidden, weekNums is {0, 2}
// and curWeek 1 gives 2. Use this number for scores and the play state, and curWeek for the menu's
// own lists and groups.
int32_t StoryMenuState::weekNumber() const {
    return curWeek < int32_t(weekNums.size()) ? weekNums[size_t(curWeek)] : -1;
}

bool StoryMenuState::unlocked() const {
    return weekUnlocked && weekUnlocked->at(curWeek).truthy();
}

// The order of the steps matters. readWeeks must fill the lists before addWeeks reads the unlock
// flags, the arrows are placed beside the first title and so come after addWeeks, and updateText
// needs the character groups and the track text to exist.
void StoryMenuState::create() {
    int32_t defaultDiff = DifficultyIcons::getDefaultDiffFP();
    RT_LOG(std::to_string(defaultDiff));
    curDifficulty = defaultDiff;
    transIn = FlxTransitionableState::defaultTransIn;
    transOut = FlxTransitionableState::defaultTransOut;
    scrollSound_ = MenuSkin::plainPath(MenuSkin::scroll);
    confirmSound_ = MenuSkin::plainPath(MenuSkin::confirm);
    cancelSound_ = MenuSkin::plainPath(MenuSkin::cancel);
    // Restarts the menu theme only if a music object exists and is silent, so music already
    // playing carries on without a break.
    if (FlxSound* music = FlxG::sound ? FlxG::sound->get_music() : nullptr; music && !music->get_playing())
        MenuSkin::playMusic(MenuSkin::plainPath(MenuSkin::menuMusic), 1);
    // A sort cut short by a kill is finished first, so that every week shows its own art.
    WeekRewrite::recover();
    std::vector<WeekList::Week> shown = readWeeks();
    persistentUpdate = true;
    persistentDraw = true;

    scoreText = rt::make<FlxText>(10, 10, 0, "SCORE: 49324858", 36);
    scoreText->setFormat(textFamily, 32, int32_t(0xFFFFFFFF), rt::Value(), rt::Value(), int32_t(0xFF000000),
                         true);
    // This x is provisional: update() sets the right edge again each frame, since the width
    // changes with the title.
    txtWeekTitle = rt::make<FlxText>(FlxG::width * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat(textFamily, 32, int32_t(0xFF0046FF), rt::Value("right"), rt::Value(),
                            int32_t(0xFF000000), true);
    txtWeekTitle->set_alpha(0.7);
    // One sheet for the locks and arrows, decoded once.
    auto atlas = OptionalContent::sparrow(std::string(menuAtlas) + ".png", std::string(menuAtlas) + ".xml");
    // Created here but added to the scene further down. Members draw in the order they are added,
    // so the band has to come after the titles and locks to cover those that scroll behind it.
    yellowBG = rt::make<FlxSprite>(0, bandTop);
    yellowBG->makeGraphic(FlxG::width, int32_t(bandHeight), int32_t(0xFF0E1167));
    grpWeekText = rt::make<FlxTypedGroup>();
    add(grpWeekText.get());
    // Added after the titles, so that one scrolling to the top of the screen passes under the bar
    // and not behind the score.
    auto blackBar = rt::make<FlxSprite>(0, 0);
    blackBar->makeGraphic(FlxG::width, int32_t(bandTop), int32_t(0xFF000000));
    add(blackBar.get());
    grpLocks = rt::make<FlxTypedGroup>();
    add(grpLocks.get());
    weekCharactersArray = rt::make<FlxTypedGroup>();
    RT_LOG("Line 70");
    addWeeks(*atlas, shown);
    RT_LOG("Line 96");
    difficultySelectors = rt::make<FlxTypedGroup>();
    add(difficultySelectors.get());
    RT_LOG("Line 124");
    addDifficultySelector(*atlas);
    RT_LOG("Line 150");
    // The characters go in straight after the band, so they stand in front of it.
    add(yellowBG.get());
    add(weekCharactersArray.get());
    txtTracklist = rt::make<FlxText>(FlxG::width * 0.05, 500, 0, "Tracks", 32);
    txtTracklist->set_alignment("center");
    txtTracklist->set_font(trackFont);
    txtTracklist->set_color(int32_t(0xFFFF0039));
    add(txtTracklist.get());
    add(scoreText.get());
    add(txtWeekTitle.get());
    updateText();
    RT_LOG("Line 165");
    MusicBeatState::create();
}

// Fills the per-week lists and returns the same weeks for addWeeks, so an index means the same
// week in both. A week that fails its visible conditions is left out; one that fails only its
// unlock conditions is kept and shown with a lock.
std::vector<WeekList::Week> StoryMenuState::readWeeks() {
    rt::Value root = WeekList::readOrLog();
    int32_t version = WeekList::version(root);
    oldMode = version == WeekList::parallelLayout;
    // Only the record layout has conditions, and the option can waive them.
    bool conditions = version == WeekList::recordLayout && !option("ignoreUnlocks");
    int32_t difficulties = conditions ? WeekScores::difficultyCount() : 0;
    weekUnlocked = rt::make<rt::Array>();
    std::vector<WeekList::Week> shown;
    for (WeekList::Week& week : WeekList::weeks(root)) {
        // Skipping must happen before the first push, or the lists would no longer line up by
        // index.
        if (conditions && !WeekScores::weekFlagsPass(week.visibleFlags, difficulties)) continue;
        for (const auto& head : week.heads)
            weekNames->push(rt::Value(head));
        weekData->push(rt::Value(textArray(week.songs)));
        weekTitles.push_back(week.title);
        weekCharacters->push(rt::Value(textArray({week.characters.begin(), week.characters.end()})));
        coolors.push_back(week.color);
        weekNums.push_back(week.position);
        // Without conditions every shown week is unlocked; the difficulty count, left at 0 in that
        // case, is then not used.
        weekUnlocked->push(rt::Value(!conditions || WeekScores::weekFlagsPass(week.flags, difficulties)));
        // The move comes last because it may empty the week, whose fields are read above.
        shown.push_back(std::move(week));
    }
    return shown;
}

// Builds one title, one character group and one lock per shown week, in the same order. Other
// methods find them by the shown index, so each week must add its group even if its characters
// have no art.
void StoryMenuState::addWeeks(FlxAtlasFrames& atlas, const std::vector<WeekList::Week>& shown) {
    // The characters' list and sheets are read once for all weeks, as the week list was.
    MenuCharacterList characters;
    for (int32_t i = 0; i < int32_t(shown.size()); ++i) {
        const WeekList::Week& week = shown[size_t(i)];
        auto item = rt::make<MenuItem>(0, bandTop + bandHeight + 10, week.position, week.animation);
        // Stacks the titles 20 pixels apart: with titles 100 pixels tall, the third starts 240
        // pixels below the first.
        item->set_y(item->y + (item->get_height() + 20) * i);
        // Equal to i - curWeek while curWeek is 0; changeWeek renumbers the targets on each move.
        item->targetY = i;
        grpWeekText->add(item.get());
        // Centred by the art's bounds: the group's own hitbox does not follow its members.
        item->set_x((FlxG::width - item->get_width()) / 2);
        item->antialiasing = true;

        auto group = rt::make<FlxTypedGroup>();
        RT_LOG("before new group");
        weekCharactersArray->add(group.get());
        RT_LOG("after new group");

        // The y of 0 is a placeholder, as update() copies the title's y to the lock each frame.
        auto lock = rt::make<FlxSprite>(item->x + item->get_width() + 10, 0);
        lock->set_frames(&atlas);
        lock->animation->addByPrefix("lock", "lock", 30, true, false, false);
        lock->animation->play("lock", false, false, 0);
        // The shown index, by which update() finds the title this lock belongs to.
        lock->ID = i;
        lock->antialiasing = true;
        lock->visible = !weekUnlocked->at(i).truthy();
        grpLocks->add(lock.get());

        // week.characters must hold at least three entries. On a screen 1280 wide the three start
        // at x 170, 490 and 810, before their own offsets are added.
        for (int32_t k = 0; k < 3; ++k) {
            auto character = rt::make<MenuCharacter>(FlxG::width * 0.25 * (k + 1) - 150,
                                                     week.characters[size_t(k)], characters);
            character->y += 70;
            character->antialiasing = true;
            // Scales only when there is a width to scale: 200 pixels at a jsonScale of 1.5 become
            // 300. updateHitbox then makes width report the scaled size, which adjustOpponent
            // later takes as its base.
            if (character->width > 0) {
                character->setGraphicSize(int32_t(character->width * character->jsonScale));
                character->updateHitbox();
            }
            character->x += character->offsetX;
            character->y += character->offsetY;
            character->flipX = character->jsonFlipX;
            group->add(character.get());
        }
        // Just the highlighted week's characters stay alive; updateText swaps the groups on a
        // move.
        if (i != curWeek) group->kill();
    }
}

// Lays out left arrow, difficulty icon and right arrow in a row beside the first title. Each
// position derives from the one before, so they must be created in this order.
void StoryMenuState::addDifficultySelector(FlxAtlasFrames& atlas) {
    // With no week shown the arrows have no item to stand by; they stay hidden there.
    auto* first = grpWeekText->memberAt<MenuItem>(0);
    double arrowX = first ? first->x + first->get_width() + 10 : 0;
    // Both branches give 476 when the first title stands at its starting y of 466.
    double arrowY = first ? first->y + 10 : bandTop + bandHeight + 20;
    leftArrow = rt::make<FlxSprite>(arrowX, arrowY);
    leftArrow->set_frames(&atlas);
    leftArrow->animation->addByPrefix("idle", "arrow left", 30, true, false, false);
    leftArrow->animation->addByPrefix("press", "arrow push left", 30, true, false, false);
    leftArrow->animation->play("idle", false, false, 0);
    difficultySelectors->add(leftArrow.get());
    RT_LOG("line 186");
    rt::ListOf<std::string> names;
    // If the table yields no "difficulties" array, names stays empty and the icons are built from
    // an empty list.
    rt::Value table = JsonFile::readOptional(DifficultyManager::tablePath);
    if (rt::Array* entries = table.get("difficulties").asArray())
        for (const auto& entry : entries->items())
            names.push_back(entry.get("name").toString());
    grpDifficulty = rt::make<DifficultyIcons>(names, curDifficulty, leftArrow->x + 130, leftArrow->y);
    RT_LOG("line 188");
    difficultySelectors->add(grpDifficulty->group.get());
    RT_LOG("line 190");
    FlxSprite* active = grpDifficulty->get_activeDiff();
    // With no active icon, the place where the icon would start counts as its right edge, which
    // puts the right arrow 180 pixels from the left one.
    double activeRight = active ? active->x + active->width : leftArrow->x + 130;
    RT_LOG((active ? rt::Value(active).toString() : std::string("null")) + " " +
           rt::Value(active ? active->width : 0).toString() + " " + rt::Value(leftArrow->y).toString());
    rightArrow = rt::make<FlxSprite>(activeRight + 50, leftArrow->y);
    rightArrow->set_frames(&atlas);
    rightArrow->animation->addByPrefix("idle", "arrow right", 24, false, false, false);
    rightArrow->animation->addByPrefix("press", "arrow push right", 24, false, false, false);
    rightArrow->animation->play("idle", false, false, 0);
    difficultySelectors->add(rightArrow.get());
    RT_LOG("line 192");
}

// Refreshes the texts and locks first, then handles input, and runs the base update last in every
// case, even while the menu is leaving.
void StoryMenuState::update(double elapsed) {
    // Halves the remaining gap each frame, whatever the elapsed time: from 0 towards 1000 it goes
    // 500, 750, 875, 937, 968, 984, 992.
    lerpScore = int32_t(std::floor(lerpScore + (intendedScore - lerpScore) * 0.5));
    // Closes the last few points, so 992 becomes 1000 at once. Without this, rounding down would
    // hold a rising score one short: 999 plus a half floors to 999 again.
    if (std::abs(lerpScore - intendedScore) <= 10) lerpScore = intendedScore;
    scoreText->set_text("WEEK SCORE:" + std::to_string(lerpScore));
    scoreText->set_color(int32_t(0xFFFF3200));
    txtWeekTitle->set_text(
        upperCase(curWeek < int32_t(weekTitles.size()) ? weekTitles[size_t(curWeek)] : ""));
    // Has to follow set_text, because the new title decides the width; the text then ends 10
    // pixels from the screen's right edge.
    txtWeekTitle->x = FlxG::width - (txtWeekTitle->width + 10);
    difficultySelectors->visible = unlocked();
    grpLocks->each<FlxSprite>([&](FlxSprite& lock) {
        if (lock.ID == curWeek) lock.visible = !unlocked();
        if (auto* item = grpWeekText->memberAt<MenuItem>(size_t(lock.ID))) lock.y = item->y;
    });
    Controls* controls = get_controls();
    // After BACK no further input is taken while the switch is pending.
    if (controls && !movedBack) {
        if (!selectedWeek) {
            if (controls->UP_MENU()) changeWeek(-1);
            if (controls->DOWN_MENU()) changeWeek(1);
            const char* right = controls->RIGHT_MENU_H() ? "press" : "idle";
            const char* left = controls->LEFT_MENU_H() ? "press" : "idle";
            // The force argument is false, so an animation still running continues instead of
            // restarting every frame.
            rightArrow->animation->play(right, false, false, 0);
            leftArrow->animation->play(left, false, false, 0);
            if (controls->RIGHT_MENU()) changeDifficulty(1);
            if (controls->LEFT_MENU()) changeDifficulty(-1);
        }
        // Outside the selectedWeek check, so ACCEPT can call selectWeek again during the
        // one-second wait; stopspamming and leaving_ keep the repeat from replaying the sound or
        // switching twice.
        if (controls->ACCEPT()) selectWeek();
    }
    // Tested after ACCEPT: if both arrive in one frame and the week starts, selectedWeek is
    // already set and BACK is ignored.
    if (controls && controls->BACK() && !movedBack && !selectedWeek) {
        MenuSkin::play(cancelSound_, 1);
        movedBack = true;
        MenuSwitch::to(screenName, "MainMenuState");
    }
    MusicBeatState::update(elapsed);
}

// Moves the cursor with wrap-around: among three weeks, -1 from week 0 lands on week 2. With no
// week shown it returns early, since there is no range to wrap in.
void StoryMenuState::changeWeek(int32_t change) {
    int32_t count = int32_t(weekNums.size());
    if (count == 0) return;
    // Must be saved before curWeek changes, because updateText hides the characters of lastWeek.
    lastWeek = curWeek;
    curWeek = FlxMath::wrap(curWeek + change, 0, count - 1);
    int32_t i = 0;
    // Numbers the titles relative to the cursor: with four weeks and curWeek 2 the targets are -2,
    // -1, 0 and 1.
    grpWeekText->each<MenuItem>([&](MenuItem& item) { item.targetY = i++ - curWeek; });
    MenuSkin::play(scrollSound_, 1);
    updateText();
}

// grpDifficulty decides the new difficulty and curDifficulty is copied from it. A change of 0
// keeps the week and reads its score and accuracy again.
void StoryMenuState::changeDifficulty(int32_t change) {
    if (weekNumber() < 0) return;
    grpDifficulty->changeDifficulty(change, weekNumber());
    curDifficulty = grpDifficulty->difficulty;
    FlxSprite* active = grpDifficulty->get_activeDiff();
    if (active) {
        // Start of a short drop-in: the icon begins invisible 15 pixels above the arrows' y, and
        // the tween below brings it to full opacity 15 pixels beneath that y in 0.07 seconds.
        active->set_alpha(0);
        active->y = leftArrow->y - 15;
        // Icons differ in width, so the right arrow is moved to stay 50 pixels clear of the new
        // one.
        rightArrow->setPosition(active->x + active->width + 50, leftArrow->y);
    }
    intendedScore = Highscore::getWeekScore(weekNumber(), curDifficulty);
    intendedAccuracy = Highscore::getWeekAccuracy(weekNumber(), curDifficulty);
    if (active)
        FlxTween::tween(
            active, rt::Value(rt::Record::of({{"y", rt::Value(leftArrow->y + 15)}, {"alpha", rt::Value(1)}})),
            0.07, rt::Value());
}

// Applies the table above to the first character of the highlighted week. Does nothing if no week
// is shown.
void StoryMenuState::adjustOpponent() {
    auto* group = weekCharactersArray->memberAt<FlxTypedGroup>(size_t(curWeek));
    auto* opponent = group ? group->memberAt<MenuCharacter>(0) : nullptr;
    if (!opponent) return;
    const OpponentLook* look = &otherOpponent;
    for (const auto& candidate : opponentLooks)
        if (opponent->like == candidate.like) look = &candidate;
    // Sets the offset outright instead of adding to it, so running this again for the same week
    // changes nothing.
    opponent->offset->set(look->x, look->y);
    // From the hitbox fixed at creation, so repeated visits do not compound.
    if (opponent->width > 0) opponent->setGraphicSize(int32_t(opponent->width * look->factor));
}

// Brings the characters, band colour, track list and target score in line with curWeek. create()
// calls it once for the first week, and changeWeek after each move.
void StoryMenuState::updateText() {
    // Hide first, then show: when lastWeek equals curWeek, as on creation or with a single week,
    // the reverse order would leave the characters hidden.
    if (auto* last = weekCharactersArray->memberAt<FlxTypedGroup>(size_t(lastWeek))) last->kill();
    if (auto* current = weekCharactersArray->memberAt<FlxTypedGroup>(size_t(curWeek))) current->revive();
    adjustOpponent();
    if (curWeek < int32_t(coolors.size())) yellowBG->set_color(coolors[size_t(curWeek)]);
    std::string text = "Tracks";
    if (rt::Array* songs = weekData->at(curWeek).asArray())
        for (const auto& song : songs->items())
            text += "\n" + song.toString();
    text += "\n shitty workaround but ok";
    RT_LOG(text);
    text = trackText(text);
    RT_LOG(text);
    txtTracklist->set_text(text);
    // Centred again each time, because the width follows the longest line. The shift then puts the
    // middle at 15% of the screen width, which is 192 on a screen 1280 wide.
    txtTracklist->screenCenter(int32_t(FlxAxes::X));
    txtTracklist->x -= FlxG::width * 0.35;
    // With no week shown the score is 0 and no lookup is made for week -1. update() eases the
    // displayed number towards this value.
    intendedScore = weekNumber() < 0 ? 0 : Highscore::getWeekScore(weekNumber(), curDifficulty);
}

// Everything that can refuse the start, namely a lock, an empty song list or a first chart that
// fails to load, is checked before any shared state is written, so a refusal leaves the menu
// usable.
void StoryMenuState::selectWeek() {
    if (!unlocked()) return;
    rt::Array* songs = weekData->at(curWeek).asArray();
    if (!songs || songs->size() == 0) {
        RT_LOG(JsonFile::fileOf(WeekList::basePath) + ": week " + std::to_string(weekNumber()) +
               " has no songs; it cannot be started");
        return;
    }
    std::string ending = grpDifficulty->getDiffEnding();
    int32_t difficulty = curDifficulty;
    // One missing chart moves the whole week to the default difficulty, since a run has a single
    // difficulty. If the ending is "-hard" and the second song has no such file, the ending is
    // dropped for the first song too. The loop goes on with the plain ending, so a later song
    // without a plain chart is logged as well.
    for (const auto& song : songs->items()) {
        std::string s = lowerCase(song.toString());
        if (QTBAssets::exists("assets/data/" + s + "/" + s + ending + ".json")) continue;
        RT_LOG("UH OH DIFFICULTY DOESN'T EXIST FOR A SONG");
        RT_LOG("CHANGING TO DEFAULT DIFFICULTY");
        ending = "";
        difficulty = DifficultyIcons::getDefaultDiffFP();
    }
    std::string first = lowerCase(songs->at(0).toString());
    rt::Value chart;
    try {
        // Loads the first song only; the others were merely checked for existence above.
        chart = Song::loadFromJson(first + ending, first);
    } catch (const rt::Error& e) {
        // Without its first chart the week cannot start; the menu stays as it was.
        RT_LOG(std::string(screenName) + ": " + e.what());
        return;
    }
    if (!stopspamming) {
        MenuSkin::play(confirmSound_, 1);
        if (auto* group = weekCharactersArray->memberAt<FlxTypedGroup>(size_t(curWeek))) {
            // In the order the characters were added to the group: slot 0 plays dadConfirm, slot 1
            // bfConfirm and slot 2 gfConfirm.
            const char* confirms[] = {"dadConfirm", "bfConfirm", "gfConfirm"};
            for (size_t k = 0; k < 3; ++k)
                if (auto* character = group->memberAt<MenuCharacter>(k))
                    character->animation->play(confirms[k], false, false, 0);
        }
        stopspamming = true;
    }
    handOver(rt::Ref<rt::Array>(songs));
    // The local value, which may have fallen back to the default; curDifficulty keeps what the
    // player picked in the menu.
    PlayState::storyDifficulty = difficulty;
    PlayState::SONG = chart;
    PlayState::storyWeek = weekNumber();
    // The campaign totals are static and would otherwise carry over from the previous run.
    PlayState::campaignAccuracy = 0;
    PlayState::campaignScore = 0;
    // Waits one second before switching, which leaves time for the confirm sound and animations.
    // Each repeated ACCEPT starts a timer of its own, hence the check inside.
    auto timer = rt::make<FlxTimer>();
    timer->start(1.0,
                 weakCallback(*this, "StoryMenuState.start",
                              [](StoryMenuState& menu) {
                                  // A second start within the second must not switch twice.
                                  if (menu.leaving_) return;
                                  menu.leaving_ = true;
                                  if (!option("skipModifierMenu")) {
                                      MenuSwitch::to(screenName, "ModifierState");
                                      return;
                                  }
                                  // Stopped only on the direct way to the play state; on the way
                                  // to the modifier menu the music is left playing.
                                  if (FlxSound* music = FlxG::sound ? FlxG::sound->get_music() : nullptr)
                                      music->stop();
                                  MenuSwitch::to(screenName, "PlayState");
                              }),
                 1);
}

void StoryMenuState::handOver(const rt::Ref<rt::Array>& songs) {
    // The play state takes songs off its own list; this one stays whole for a retry.
    storySongPlaylist = rt::make<rt::Array>(songs->items());
    PlayState::storyPlaylist = rt::make<rt::Array>(songs->items());
    // Recorded at the start, because the length of storyPlaylist shrinks as songs are taken off.
    PlayState::defaultPlaylistLength = songs->length();
    PlayState::isStoryMode = true;
    ModifierState::isStoryMode = true;
    // From here update() ignores week and difficulty changes and BACK.
    selectedWeek = true;
}

// Registers members under string names, which must stay in step with the header when a member is
// renamed. The private helpers and leaving_ are not registered. The {0} defaults repeat the
// header's default arguments, so keep the two equal.
RT_REFLECT(StoryMenuState, "StoryMenuState", "StoryMenuState") {
    using T = StoryMenuState;
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("weekUnlocked", &T::weekUnlocked)
        .staticField("storySongPlaylist", &T::storySongPlaylist)
        .field("scoreText", &T::scoreText)
        .field("weekData", &T::weekData)
        .field("weekNames", &T::weekNames)
        .field("curDifficulty", &T::curDifficulty)
        .field("weekCharacters", &T::weekCharacters)
        .field("weekNums", &T::weekNums)
        .field("lastWeek", &T::lastWeek)
        .field("coolors", &T::coolors)
        .field("weekTitles", &T::weekTitles)
        .field("curWeek", &T::curWeek)
        .field("txtWeekTitle", &T::txtWeekTitle)
        .field("txtTracklist", &T::txtTracklist)
        .field("weekCharactersArray", &T::weekCharactersArray)
        .field("grpWeekText", &T::grpWeekText)
        .field("grpLocks", &T::grpLocks)
        .field("difficultySelectors", &T::difficultySelectors)
        .field("grpDifficulty", &T::grpDifficulty)
        .field("leftArrow", &T::leftArrow)
        .field("rightArrow", &T::rightArrow)
        .field("oldMode", &T::oldMode)
        .field("yellowBG", &T::yellowBG)
        .field("movedBack", &T::movedBack)
        .field("selectedWeek", &T::selectedWeek)
        .field("stopspamming", &T::stopspamming)
        .field("lerpScore", &T::lerpScore)
        .field("intendedScore", &T::intendedScore)
        .field("intendedAccuracy", &T::intendedAccuracy)
        .field("lerpAccuracy", &T::lerpAccuracy)
        .method("create", &T::create)
        .method("update", &T::update)
        .method("changeWeek", &T::changeWeek, {0})
        .method("changeDifficulty", &T::changeDifficulty, {0})
        .method("updateText", &T::updateText)
        .method("selectWeek", &T::selectWeek);
}
