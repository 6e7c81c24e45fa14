/*
 * Runs one screen with two pages, the save slot cards and a list of option rows, with
 * inOptionsMenu deciding which page the movement keys act on. create reads the mask, builds the
 * masked option list, fills it from the stored options and makes one row per entry, so optionList,
 * checkmarks and numberDisplays all answer to the index optionsSelected. update turns keys into
 * moves, steps and accepts, which edit the selected entry or act on the selected card. The ways
 * out to another screen call saveOptions before they switch.
 */
#include "source/menus/SaveDataState.h"

#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxEase.h"
#include "engine/fx/FlxTween.h"
#include "engine/input/FlxKeyboard.h"
#include "runtime/Function.h"
#include "runtime/Log.h"
#include "runtime/Registry.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/MenuSkin.h"
#include "source/core/OptionsHandler.h"
#include "source/core/QTBAssets.h"
#include "source/core/StateByName.h"
#include "source/input/Controls.h"
#include "source/menus/SaveFile.h"
#include "source/progress/MenuLook.h"
#include "source/progress/OptionTable.h"
#include "source/progress/SaveSlot.h"
#include "source/rules/LoadingState.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/MenuRows.h"
#include "source/widgets/NumberDisplay.h"

#include <cmath>

namespace {

constexpr const char* screenName = "options screen";
constexpr int32_t controlKey = 17; // FlxKey.CONTROL

// The screens the content-tool rows lead to; the others of the empty label open the character
// wizard.
const char* emptyLabelScreen(const std::string& intName) {
    if (intName == "sort") return "SelectSortState";
    if (intName == "newweek") return "NewWeekState";
    if (intName == "newsong") return "NewSongState";
    if (intName == "newstage") return "NewStageState";
    return "NewCharacterState";
}

// A static of a screen that may not be built yet; nothing when it is not.
void setStaticByName(const char* className, const char* field, const rt::Value& value) {
    const rt::ClassInfo* info = rt::Registry::findClass(className);
    const rt::StaticMember* member = info ? info->findStatic(field) : nullptr;
    if (member && member->set) member->set(value);
}

bool optionFlag(const char* key) {
    return OptionsHandler::get_options()->get(key).truthy();
}

std::optional<double> numberOf(const rt::Record& entry, const char* key) {
    rt::Value v = entry.get(key);
    return v.isNumber() ? std::optional<double>(v.asFloat()) : std::nullopt;
}

} // namespace

// Starts as an empty array, so a reader that comes before the first create finds no rows rather
// than null.
rt::Ref<rt::Array> SaveDataState::optionList = rt::make<rt::Array>();

SaveDataState::SaveDataState(TransitionData* transIn, TransitionData* transOut)
    : MusicBeatState(transIn, transOut) {
    // Resolved once: a missing or broken skin logs once, not on every key.
    music_ = MenuSkin::resolve(MenuSkin::optionsMusic);
    scrollSound_ = MenuSkin::resolve(MenuSkin::scroll);
    confirmSound_ = MenuSkin::resolve(MenuSkin::confirm);
}

void SaveDataState::readMask() {
    // Cleared first, so a missing or broken file leaves a null mask and not one from an earlier
    // read.
    optionMask = rt::Value();
    auto text = QTBAssets::getJson(maskFile);
    if (!text) {
        RT_LOG(std::string(maskFile) + ": no mask file; every option is shown");
        return;
    }
    try {
        optionMask = JsonFile::parse(*text, JsonFile::fileOf(maskFile));
    } catch (const rt::Error& e) {
        RT_LOG(std::string(maskFile) + ": " + e.what() + "; every option is shown");
    }
}

void SaveDataState::readJudgementPacks() {
    // Emptied first: after a failed read the list's size, which create hands to
    // OptionTable::build, is 0.
    judgementPacks_.clear();
    try {
        judgementPacks_ = CoolUtil::coolTextFile(judgementList);
    } catch (const rt::Error& e) {
        RT_LOG(std::string(judgementList) + ": " + e.what() + "; the judgement row shows its number");
    }
}

void SaveDataState::create() {
    if (FlxG::sound && FlxG::sound->get_music()) FlxG::sound->get_music()->stop();
    readMask();
    MenuSkin::playMusic(music_, 1);

    auto bg = MenuLook::tintedBackground(int32_t(0xFFFF7800));
    readJudgementPacks();
    // The packs and the mask must both be read by now: the table is built from the number of
    // packs, then cut down by the mask.
    optionList = OptionTable::masked(*OptionTable::build(judgementPacks_.size()), optionMask);
    rt::Ref<rt::Record> record = OptionsHandler::get_options();
    OptionTable::fill(*optionList, *record, *mappedOptions);
    rt::Value slot = record->get("preferredSave");
    preferredSave = slot.isNumber() ? slot.asInt() : 0;

    saves = rt::make<FlxTypedSpriteGroup>();
    for (int32_t i = 0; i < slotCount; ++i) {
        auto card = rt::make<SaveFile>(420, 0, i);
        saves->add(card.get());
    }
    buildRows();

    add(bg.get());
    add(saves.get());
    add(optionMenu.get());
    options->setPosition(10, 10);
    // Parked one screen width to the right, out of view, until swapMenus slides it to 0.
    optionMenu->set_x(FlxG::width);

    description = MenuLook::descriptionText("Amongus???");
    optionMenu->add(description.get());

    // A move by 0 keeps the selection but gives each card its row and tint. It comes before
    // swapMenus, which flips inOptionsMenu and would send the call to the option rows.
    changeSelection(0);
    if (record->get("allowEditOptions").truthy()) swapMenus();
    MusicBeatState::create();
}

void SaveDataState::buildRows() {
    checkmarks = rt::make<FlxTypedGroup>();
    options = rt::make<FlxTypedSpriteGroup>();
    optionMenu = rt::make<FlxTypedSpriteGroup>();
    optionMenu->add(options.get());
    numberDisplays = rt::make<rt::Array>();
    for (size_t r = 0; r < optionList->size(); ++r) {
        auto* entry = optionList->at(int64_t(r)).asRecord();
        // Not stepped: the rows only glide up and down to their places.
        auto line = rt::make<Alphabet>(0, 0, entry->get("name").toString(), true, false, false);
        line->isMenuItem = true;
        line->targetY = double(r);

        auto mark = rt::make<FlxSprite>(0, 0, rt::Value(checkmark));
        auto display = rt::make<NumberDisplay>(0, 0, numberOf(*entry, "defAmount").value_or(0),
                                               numberOf(*entry, "precision").value_or(1),
                                               numberOf(*entry, "min").value_or(0), numberOf(*entry, "max"));
        // An entry counts as numeric by having an amount field. Its display is then visible, and
        // changeAmount takes that as leave to step it.
        bool numeric = entry->has("amount");
        display->visible = numeric;
        // Pushed for every row, hidden displays included, so that row r, entry r and display r
        // keep the same index.
        numberDisplays->push(rt::Value(display.get()));
        if (auto amount = numberOf(*entry, "amount")) display->set_value(*amount);
        mark->visible = entry->get("value").truthy();
        std::string intName = entry->get("intName").toString();
        // Only the judge shows its name from the start; the others once first changed.
        if (intName == "judge")
            if (auto name = OptionTable::numberName(intName, display->value, judgementPacks_))
                display->set_text(*name);
        display->set_size(40);
        display->x = display->width + line->get_width();
        // The labels start at the row's left edge: the tick goes after the label, where a row
        // with a tick has no number.
        mark->x = line->get_width() + 10;

        // checkmarks is not added to the screen: it only finds a tick by its row, while the line
        // carries and draws it.
        checkmarks->add(mark.get());
        line->add(mark.get());
        line->add(display.get());
        options->add(line.get());
    }
}

rt::Record* SaveDataState::selectedEntry() const {
    return optionList ? optionList->at(optionsSelected).asRecord() : nullptr;
}

NumberDisplay* SaveDataState::selectedDisplay() const {
    return dynamic_cast<NumberDisplay*>(numberDisplays->at(optionsSelected).asObject());
}

SaveFile* SaveDataState::selectedCard() const {
    return saves ? saves->group->memberAt<SaveFile>(size_t(curSelected)) : nullptr;
}

bool SaveDataState::selectedHasAmount() const {
    rt::Record* entry = selectedEntry();
    return entry && entry->has("amount");
}

void SaveDataState::changeSelection(int32_t change) {
    if (!inOptionsMenu) {
        MenuSkin::play(scrollSound_, 0.4);
        int32_t count = saves ? int32_t(saves->group->members.size()) : 0;
        curSelected = MenuRows::move(curSelected, change, count);
        for (int32_t i = 0; i < count; ++i) {
            auto* card = saves->group->memberAt<SaveFile>(size_t(i));
            if (!card) continue;
            // Rows are counted from the selected card: with card 2 selected, card 0 gets -2 and
            // card 2 gets 0, the one shown white while the others are grey.
            card->targetY = i - curSelected;
            card->set_color(card->targetY == 0 ? int32_t(0xFFFFFFFF) : int32_t(0xFF828282));
        }
        return;
    }
    int32_t rows = int32_t(optionList->size());
    // With every row masked out there is nothing to move to.
    if (rows == 0) return;
    MenuSkin::play(scrollSound_, 0.4);
    optionsSelected = MenuRows::move(optionsSelected, change, rows);
    MenuRows::highlight(*options->group, optionsSelected);
    description->set_text(selectedEntry()->get("desc").toString());
}

// Steps the number, stores it in the entry and brings the tick into line with it. The stored
// amount drops the fraction toward zero: 1.7 on screen is stored as 1, and -1.7 as -1.
void SaveDataState::changeAmount(bool increase) {
    NumberDisplay* display = selectedDisplay();
    rt::Record* entry = selectedEntry();
    if (!display || !entry || !display->visible) return;
    display->changeAmount(increase);
    // The file holds whole numbers: the offset moves in tenths on screen, whole steps in the file.
    entry->set("amount", int32_t(std::trunc(display->value)));
    bool atDefault = display->value == display->useDefaultValue;
    // Acts when tick and number disagree, the tick standing for a number away from its default.
    // With default 5, going to 6 turns it on, 7 leaves it, and coming back to 5 turns it off. The
    // change runs through toggleSelection, so it needs allowEditOptions.
    if (atDefault == entry->get("value").truthy()) toggleSelection();
    if (auto name = OptionTable::numberName(entry->get("intName").toString(), entry->get("amount").asFloat(),
                                            judgementPacks_))
        display->set_text(*name);
}

// Treats the row by its label: an empty one, Credits and Sound Test... lead to another screen,
// while any other flips its tick when allowEditOptions is on.
void SaveDataState::toggleSelection() {
    rt::Record* entry = selectedEntry();
    if (!entry) return;
    std::string name = entry->get("name").toString();
    if (name.empty()) {
        saveAndSwitch(emptyLabelScreen(entry->get("intName").toString()));
    } else if (name == "Credits") {
        saveAndSwitch("CreditsState");
    } else if (name == "Sound Test...") {
        // Options are saved and both statics set before the switch, so the next screen finds them
        // in place when it starts.
        saveOptions();
        setStaticByName("FreeplayState", "soundTest", true);
        setStaticByName("CategoryState", "choosingFor", "freeplay");
        if (auto categories = StateByName::find(screenName, "CategoryState"))
            LoadingState::loadAndSwitchState(categories);
    } else if (optionFlag("allowEditOptions")) {
        auto* mark = checkmarks->memberAt<FlxSprite>(size_t(optionsSelected));
        if (!mark) return;
        mark->visible = !mark->visible;
        entry->set("value", mark->visible);
    }
}

void SaveDataState::saveAndSwitch(const std::string& className) {
    // Saves even when the named screen is not found and the player stays here.
    saveOptions();
    if (auto screen = StateByName::find(screenName, className)) LoadingState::loadAndSwitchState(screen);
}

void SaveDataState::saveOptions() {
    OptionsHandler::set_options(
        rt::Value(OptionTable::saved(*OptionsHandler::get_options(), *mappedOptions, preferredSave)));
}

void SaveDataState::swapMenus() {
    static const rt::Value ease = rt::Value(rt::makeFunction(
        "backInOut", [](const rt::Args& a) { return rt::Value(FlxEase::backInOut(a[0].asFloat())); }));
    // These are the tween's settings; inside this method the name hides the member options, the
    // group of rows.
    auto options = rt::Record::of({{"ease", ease}});
    auto slide = [&](FlxTypedSpriteGroup* group, double x) {
        FlxTween::tween(group, rt::Value(rt::Record::of({{"x", x}})), 0.2, rt::Value(options.get()));
    };
    // The pages sit side by side: the one in view goes to x 0, while the slots wait one screen
    // width to the left or the options one width to the right.
    if (inOptionsMenu) {
        slide(optionMenu.get(), FlxG::width);
        slide(saves.get(), 0);
    } else {
        slide(optionMenu.get(), 0);
        slide(saves.get(), -FlxG::width);
    }
    // Input goes to the new page at once, while the pages still slide.
    inOptionsMenu = !inOptionsMenu;
}

void SaveDataState::leave() {
    saveOptions();
    if (FlxG::sound && FlxG::sound->get_music()) FlxG::sound->get_music()->stop();
    if (auto menu = StateByName::find(screenName, "MainMenuState")) LoadingState::loadAndSwitchState(menu);
}

void SaveDataState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    Controls* controls = get_controls();
    SaveFile* card = selectedCard();
    // Without a card no key is handled, on the options page as well.
    if (!controls || !card) return;
    // Back undoes one layer at a time: first the confirm question, then the opened card, then the
    // screen itself.
    if (controls->BACK()) {
        if (!card->beingSelected)
            leave();
        else if (card->askingToConfirm)
            card->askToConfirm(false);
        else
            card->beSelected(false);
    }
    if (inOptionsMenu || !card->askingToConfirm) {
        // An opened card holds the selection still on the slot page; acceptOnCard uses curSelected
        // as the slot to erase or load.
        bool canMove = inOptionsMenu || !card->beingSelected;
        if (controls->UP_MENU() && canMove) changeSelection(-1);
        if (controls->DOWN_MENU() && canMove) changeSelection(1);
        if (controls->LEFT_MENU() || controls->RIGHT_MENU()) {
            // The order decides who gets left and right: an open card first, then a numeric row on
            // the options page, and last the swap between pages, which allowEditOptions permits in
            // one direction and useSaveDataMenu in the other.
            if (card->beingSelected) card->changeSelection();
            // Only the page in view steps a number: the slot page's keys never edit a hidden row.
            else if (inOptionsMenu && selectedHasAmount())
                changeAmount(controls->RIGHT_MENU());
            else if (!inOptionsMenu && optionFlag("allowEditOptions"))
                swapMenus();
            else if (inOptionsMenu && optionFlag("useSaveDataMenu"))
                swapMenus();
        }
    }
    bool held = controls->LEFT_MENU_H() || controls->RIGHT_MENU_H();
    // With Control down, a held key steps the number on every update instead of once a press. With
    // both directions held, right wins.
    if (FlxG::keys && FlxG::keys->checkStatus(controlKey, FlxInputState::PRESSED) && held && inOptionsMenu &&
        selectedHasAmount())
        changeAmount(controls->RIGHT_MENU_H());
    if (controls->ACCEPT()) {
        if (card->beingSelected)
            acceptOnCard(*card);
        else if (!inOptionsMenu) {
            MenuSkin::play(scrollSound_, 1);
            card->beSelected(true);
        } else
            acceptOnOptions();
    }
}

void SaveDataState::acceptOnCard(SaveFile& card) {
    // One chain: an erase must not fall through into a second confirmation.
    if (card.askingToConfirm) {
        SaveSlot::eraseSlot(curSelected);
        card.askToConfirm(false);
        MenuSkin::play("assets/sounds/freshIntro.ogg", 1);
    } else if (card.selectingLoad) {
        // Remembered here and passed on with the options at the next saveOptions.
        preferredSave = curSelected;
        SaveSlot::loadSlot(curSelected);
        MenuSkin::play(confirmSound_, 1);
    } else {
        // Erasing therefore takes two accepts: this one asks, the next one erases.
        card.askToConfirm(true);
    }
}

void SaveDataState::acceptOnOptions() {
    rt::Record* entry = selectedEntry();
    if (!entry) return;
    // Controls... is tested here because toggleSelection has no case for that label and would
    // treat it as a row with a tick.
    if (entry->get("name").toString() == "Controls...")
        saveAndSwitch("ControlsState");
    else
        toggleSelection();
    MenuSkin::play(scrollSound_, 1);
}

// Lets the runtime find the screen, its fields and its methods by name. Values in braces fill in
// arguments a caller leaves out, so changeSelection without one moves by 0 and changeAmount steps
// down.
RT_REFLECT(SaveDataState, "SaveDataState", "SaveDataState") {
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("optionList", &SaveDataState::optionList)
        .field("saves", &SaveDataState::saves)
        .field("options", &SaveDataState::options)
        .field("optionMenu", &SaveDataState::optionMenu)
        .field("optionMask", &SaveDataState::optionMask)
        .field("curSelected", &SaveDataState::curSelected)
        .field("mappedOptions", &SaveDataState::mappedOptions)
        .field("inOptionsMenu", &SaveDataState::inOptionsMenu)
        .field("optionsSelected", &SaveDataState::optionsSelected)
        .field("checkmarks", &SaveDataState::checkmarks)
        .field("numberDisplays", &SaveDataState::numberDisplays)
        .field("preferredSave", &SaveDataState::preferredSave)
        .field("description", &SaveDataState::description)
        .method("create", &SaveDataState::create)
        .method("update", &SaveDataState::update)
        .method("changeSelection", &SaveDataState::changeSelection, {0})
        .method("changeAmount", &SaveDataState::changeAmount, {false})
        .method("toggleSelection", &SaveDataState::toggleSelection)
        .method("saveOptions", &SaveDataState::saveOptions)
        .method("swapMenus", &SaveDataState::swapMenus);
}
