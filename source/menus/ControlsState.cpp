/*
 * Draws the key-binding screen and carries out what its rules object, menu, asks for. Each update
 * passes player 1's controls and the first key pressed to menu, which returns a Frame; the box,
 * the selection, the changed line and leaving are then handled from it. The lines take their text
 * from the saved note keys, and their index in grpBind is the direction's index. Player 1 must
 * exist and the save object must be bound before the screen is used.
 */
#include "source/menus/ControlsState.h"

#include "engine/core/FlxG.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/input/FlxMouse.h"
#include "source/core/MenuSkin.h"
#include "source/core/StateByName.h"
#include "source/input/KeyBindLine.h"
#include "source/input/NoteKeys.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/MenuBackground.h"
#include "source/rules/LoadingState.h"
#include "source/widgets/Alphabet.h"

void ControlsState::create() {
    FlxG::mouse->set_visible(true);

    auto bg = MenuBackground::make(background);
    add(bg.get());

    askToBind = rt::make<FlxTypedSpriteGroup>();
    auto box = rt::make<FlxSprite>();
    box->makeGraphic(FlxG::width / 2, FlxG::height / 2, int32_t(0xFFFFFF00));
    bindTxt = rt::make<FlxText>(60, 20, 0, waitingText);
    bindTxt->setFormat("", 24, int32_t(0xFF000000), rt::Value(), rt::Value(), 0, true);
    askToBind->add(box.get());
    askToBind->add(bindTxt.get());
    askToBind->set_visible(false);
    // Moving the group moves its members with it: the text, set 60 and 20 inside the box, ends at
    // 560, 100.
    askToBind->setPosition(500, 80);

    grpBind = rt::make<FlxTypedGroup>();
    add(grpBind.get());
    for (int32_t i = 0; i < KeyBindingMenu::lineCount; ++i) {
        auto line = makeLine(i);
        // These are the distances from the selection for the initial selection, 0.
        line->targetY = i;
        grpBind->add(line.get());
    }
    // Added after the lines, so that the box is drawn over them.
    add(askToBind.get());

    // Read once: a missing or broken choice file must not cost a file read per key press.
    scrollSound_ = MenuSkin::resolve(MenuSkin::scroll);
    MusicBeatState::create();
}

void ControlsState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    auto frame = menu.update(*PlayerSettings::player1->controls, FlxG::keys->firstJustPressed());
    if (frame.showBox) askToBind->set_visible(true);
    // The selection moves before a line is replaced, because the new line's slot is counted from
    // the selection.
    if (frame.move) changeSelection(frame.move);
    if (frame.storedLine) replaceLine(*frame.storedLine);
    if (frame.hideBox) askToBind->set_visible(false);
    if (frame.leave) leave();
}

void ControlsState::changeSelection(int32_t step) {
    MenuSkin::play(scrollSound_, 0.4);
    menu.select(step);
    restyleLines();
}

rt::Ref<Alphabet> ControlsState::makeLine(int32_t line) const {
    // The text is read from the save data, so a replaced line shows the new keys only once they
    // have been stored. Without a bound save object this throws.
    std::string text = KeyBindLine::text(line, NoteKeys::ensureSaved().codes.at(size_t(line)));
    auto a = rt::make<Alphabet>(0, 30 + 70 * line, text, true, false, false, 90, 0.48, false, true);
    a->itemType = "Classic";
    a->isMenuItem = true;
    return a;
}

void ControlsState::replaceLine(int32_t line) {
    auto fresh = makeLine(line);
    // Its slot from the selection, not 0: the selection can move in the frame that accepted.
    fresh->targetY = line - menu.curSelected;
    if (auto* old = grpBind->memberAt<Alphabet>(size_t(line))) {
        // The new line takes over the old one's dimming, so the other lines need no restyling.
        fresh->set_alpha(old->get_alpha());
        // The old line is destroyed while its slot still refers to it; after the slot is
        // overwritten below, this pointer may no longer be valid.
        old->destroy();
    }
    grpBind->members.set(size_t(line), fresh.get());
}

void ControlsState::restyleLines() {
    for (size_t i = 0; i < grpBind->members.size(); ++i) {
        auto* line = grpBind->memberAt<Alphabet>(i);
        if (!line) continue;
        line->targetY = int32_t(i) - menu.curSelected;
        line->set_alpha(line->targetY == 0 ? 1 : 0.6);
    }
}

void ControlsState::leave() {
    // When no options state is found under that name, the player stays on this screen.
    if (auto options = StateByName::find("key-binding screen", optionsScreen))
        LoadingState::loadAndSwitchState(options);
}

namespace {
// These accessors expose the fields of menu as if they belonged to the state, so reflection and
// the rules object work on the same values.
bool getAskingToBind(ControlsState& s) {
    return s.menu.askingToBind;
}
void setAskingToBind(ControlsState& s, bool v) {
    s.menu.askingToBind = v;
}
int32_t getAwaitingFor(ControlsState& s) {
    return s.menu.awaitingFor;
}
void setAwaitingFor(ControlsState& s, int32_t v) {
    s.menu.awaitingFor = v;
}
int32_t getCurSelected(ControlsState& s) {
    return s.menu.curSelected;
}
// Sets the index alone; the lines keep their slots and dimming until changeSelection restyles
// them.
void setCurSelected(ControlsState& s, int32_t v) {
    s.menu.curSelected = v;
}
rt::ListOf<int32_t> getCurrentKeys(ControlsState& s) {
    return s.menu.currentKeys;
}
void setCurrentKeys(ControlsState& s, rt::ListOf<int32_t> v) {
    s.menu.currentKeys = std::move(v);
}
} // namespace

RT_REFLECT(ControlsState, "ControlsState", "ControlsState") {
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .field("askToBind", &ControlsState::askToBind)
        .field("bindTxt", &ControlsState::bindTxt)
        .property("askingToBind", &getAskingToBind, &setAskingToBind)
        .field("grpBind", &ControlsState::grpBind)
        .property("awaitingFor", &getAwaitingFor, &setAwaitingFor)
        .property("curSelected", &getCurSelected, &setCurSelected)
        .property("currentKeys", &getCurrentKeys, &setCurrentKeys)
        .method("update", &ControlsState::update)
        .method("create", &ControlsState::create)
        .method("changeSelection", &ControlsState::changeSelection, {0});
}
