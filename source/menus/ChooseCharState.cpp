/*
 * Lets the player pick the characters of the current chart, held in the static PlayState::SONG.
 * One list of names serves both sides, and dadMenu says which side is being edited. Moving the
 * cursor only changes curChar; the preview and the chart change when chooseSelection runs, and
 * swapMenus changes the side and the preview but not the chart. The names are loaded by the first
 * create and shared by later visits.
 */
#include "source/menus/ChooseCharState.h"

#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "runtime/Log.h"
#include "source/core/DynamicSprite.h"
#include "source/core/JsonFile.h"
#include "source/core/MenuSkin.h"
#include "source/input/Controls.h"
#include "source/play/Character.h"
#include "source/play/PlayState.h"
#include "source/rules/MenuSwitch.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/MenuRows.h"

rt::Ref<rt::Array> ChooseCharState::characters;

namespace {
constexpr const char* screenName = "character choice";
constexpr const char* fallbackName = "bf";

// A chart without that field is shown as the fallback character.
std::string chartPlayer(const char* field) {
    rt::Value name = PlayState::SONG.get(field);
    return name.isNull() ? fallbackName : name.toString();
}
} // namespace

ChooseCharState::ChooseCharState(rt::Value anim) : MusicBeatState(nullptr, nullptr) {
    rt::Value player = PlayState::SONG.get("player1");
    // Null is kept apart from a name here; chooseSelection replaces it with the fallback when it
    // is needed.
    curChar = player.isNull() ? rt::Value() : rt::Value(player.toString());
    this->anim = anim.isNull() ? fallbackName : anim.toString();
}

void ChooseCharState::create() {
    auto bg = rt::make<DynamicSprite>();
    bg->loadGraphic(rt::Value(background));
    bg->set_color(int32_t(0xFFFF0000));
    bg->setGraphicSize(int32_t(bg->width * 1.1), 0);
    // The hitbox has to be renewed after scaling and before centring, since centring works from
    // the sprite's size. An image 1280 wide is scaled to 1408.
    bg->updateHitbox();
    bg->screenCenter(FlxAxes::XY);
    bg->antialiasing = true;
    add(bg.get());
    grpAlphabet = rt::make<FlxTypedGroup>();
    showPreview(anim, false);

    // A missing list, or one that is not a record, leaves an empty array and not null, so the file
    // is not tried again on the next visit. The screen then has no rows, and accept does nothing.
    if (!characters) {
        rt::Value list = JsonFile::readOptional(charList);
        characters = rt::make<rt::Array>();
        if (auto* record = list.asRecord())
            for (const auto& key : record->keys())
                characters->push(rt::Value(key));
    }
    for (int32_t i = 0; i < characters->length(); ++i) {
        auto line = rt::make<Alphabet>(0, 10, "   " + characters->at(i).toString(), true, false, false);
        line->isMenuItem = true;
        line->targetY = i;
        grpAlphabet->add(line.get());
    }
    add(grpAlphabet.get());
    RT_LOG("it's 11 pm");
    MusicBeatState::create();
}

void ChooseCharState::showPreview(const std::string& name, bool mirrored) {
    auto character = Character::create(previewX, previewY, rt::Value(name), false);
    character->flipX = mirrored;
    // Removing leaves the old preview's slot free, so the new one takes its place under the list.
    if (preview) remove(preview.get());
    preview = character;
    add(preview.get());
}

void ChooseCharState::changeSelection(int32_t step) {
    // The list is null until the first create, and this method can also be called through
    // reflection.
    int32_t count = characters ? characters->length() : 0;
    if (count == 0) return;
    MenuSkin::play(MenuSkin::plainPath(MenuSkin::scroll), 0.4);
    curSelected = MenuRows::move(curSelected, step, count);
    curChar = characters->at(curSelected);
    MenuRows::highlight(*grpAlphabet, curSelected);
}

void ChooseCharState::chooseSelection() {
    // Nothing to choose from, or no chart to write to.
    if (!characters || characters->length() == 0 || !PlayState::SONG.asObject()) return;
    if (curChar.isNull()) curChar = rt::Value(fallbackName);
    // The name comes from curChar, not from the cursor: until the first move it is the chart's
    // player1, afterwards the highlighted entry.
    std::string name = curChar.toString();
    // The player's side is shown mirrored, the opponent's is not.
    showPreview(name, !dadMenu);
    PlayState::SONG.asObject()->setField(dadMenu ? "player2" : "player1", rt::Value(name));
    RT_LOG((dadMenu ? "DAD is now " : "BF is now ") + name);
}

void ChooseCharState::swapMenus() {
    MenuSkin::play(MenuSkin::plainPath(MenuSkin::scroll), 0.4);
    dadMenu = !dadMenu;
    // The preview shows who now plays that side in the chart. The cursor and curChar stay, so
    // accepting right after a swap gives this side the name last highlighted on the other.
    showPreview(chartPlayer(dadMenu ? "player2" : "player1"), !dadMenu);
    RT_LOG("switchin the swag");
}

rt::Ref<rt::Record> ChooseCharState::mergeArray(const rt::Value& base, const rt::Value& extra) {
    // Copying first keeps base unchanged. Where both have a field, extra wins: {a: 1, b: 2} with
    // {b: 3} gives {a: 1, b: 3}. An argument that is not a record counts as empty.
    auto merged = base.asRecord() ? base.asRecord()->copy() : rt::make<rt::Record>();
    if (auto* fields = extra.asRecord())
        for (const auto& key : fields->keys())
            merged->set(key, fields->get(key));
    return merged;
}

void ChooseCharState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    Controls* controls = get_controls();
    if (!controls) return;
    if (controls->BACK()) MenuSwitch::to(screenName, "ModifierState");
    if (controls->UP_MENU()) changeSelection(-1);
    if (controls->DOWN_MENU()) changeSelection(1);
    // Left and right do the same, as there are only two sides, and pressing both in one frame
    // swaps once. Accept is handled after moves and swaps, so it applies to the row and side they
    // lead to.
    if (controls->RIGHT_MENU() || controls->LEFT_MENU()) swapMenus();
    if (controls->ACCEPT()) chooseSelection();
}

RT_REFLECT(ChooseCharState, "ChooseCharState", "ChooseCharState") {
    b.parent<MusicBeatState>()
        .ctor<rt::Value>({rt::Value()})
        .staticField("characters", &ChooseCharState::characters)
        .field("char", &ChooseCharState::preview)
        .field("anim", &ChooseCharState::anim)
        .field("grpAlphabet", &ChooseCharState::grpAlphabet)
        .field("curSelected", &ChooseCharState::curSelected)
        .field("curChar", &ChooseCharState::curChar)
        .field("dadMenu", &ChooseCharState::dadMenu)
        .method("create", &ChooseCharState::create)
        .method("update", &ChooseCharState::update)
        .method("changeSelection", &ChooseCharState::changeSelection, {0})
        .method("chooseSelection", &ChooseCharState::chooseSelection)
        .method("swapMenus", &ChooseCharState::swapMenus)
        .staticMethod("mergeArray", &ChooseCharState::mergeArray);
}
