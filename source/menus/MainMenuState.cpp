/*
 * Builds the main menu and leads from it to the next screen. The create step lays out background,
 * camera target, entries and corner texts; update then reads the controls each frame, moving the
 * highlight through changeItem or going on through choose. An entry's place in optionShit, its
 * sprite's ID and curSelected are the same index, which ties highlight, flicker and opened screen
 * together. Statics set by class name tell the next screen what to show.
 */
#include "source/menus/MainMenuState.h"

#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxEase.h"
#include "engine/fx/FlxFlicker.h"
#include "engine/fx/FlxTween.h"
#include "engine/save/FlxSave.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTextBorderStyle.h"
#include "runtime/Log.h"
#include "runtime/Registry.h"
#include "source/core/ApplicationMain.h"
#include "source/core/DiscordClient.h"
#include "source/core/JsonFile.h"
#include "source/core/MenuSkin.h"
#include "source/core/NativeCallback.h"
#include "source/core/OptionalContent.h"
#include "source/core/OptionsHandler.h"
#include "source/core/QTBAssets.h"
#include "source/core/StateByName.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/MainMenuRules.h"
#include "source/menus/MenuBackground.h"
#include "source/menus/TitleState.h"
#include "source/progress/FreeplayList.h"
#include "source/rules/LoadingState.h"

std::string MainMenuState::version;

namespace {

constexpr const char* screenName = "main menu";
constexpr const char* entryAtlas = "assets/images/QTB_main_menu_assets";

// A static of a screen reached by name; nothing to write while that screen does not exist.
void handOver(const char* className, const char* field, const rt::Value& value) {
    const rt::ClassInfo* info = rt::Registry::findClass(className);
    if (!info || !info->findStatic(field)) return;
    rt::Registry::classValue(*info).asObject()->setField(field, value);
}

} // namespace

void MainMenuState::create() {
    DiscordClient::changePresence(TitleState::get_discordStuff().get("mainmenu").toString(), rt::Value(),
                                  rt::Value(), rt::Value(), rt::Value(), rt::Value());
    // Resolved once: a press must not cost a file read.
    scrollSound_ = MenuSkin::resolve(MenuSkin::scroll);
    confirmSound_ = MenuSkin::resolve(MenuSkin::confirm);
    transIn = FlxTransitionableState::defaultTransIn;
    transOut = FlxTransitionableState::defaultTransOut;
    for (auto& entry : MainMenuRules::entries(*OptionsHandler::get_options()))
        optionShit->push(rt::Value(entry));

    // Music that is already playing runs on, so coming back from another screen does not restart
    // it.
    FlxSound* music = FlxG::sound->get_music();
    if (!music || !music->get_playing()) MenuSkin::playMusic(MenuSkin::resolve(MenuSkin::menuMusic), 1);
    persistentUpdate = true;
    persistentDraw = true;

    // Sprites are drawn in the order they are added: magenta covers bg while it flickers, and the
    // entries and texts stay on top of both.
    auto bg = MenuBackground::make("assets/images/menuBG.png");
    add(bg.get());
    camFollow = rt::make<FlxObject>(0, 0, 1, 1);
    add(camFollow.get());
    magenta = MenuBackground::make("assets/images/menuDesat.png");
    magenta->visible = false;
    magenta->set_color(int32_t(0xFF82FF00));
    add(magenta.get());
    addEntries();
    // With a lerp of 0.06 the camera glides towards camFollow instead of jumping, which makes the
    // background drift.
    FlxG::camera->follow(camFollow.get(), rt::Value(), 0.06);
    addCornerTexts();
    // Needs the entries and camFollow to exist: it plays the first entry's selected animation and
    // moves the camera target there.
    changeItem(0);
    MusicBeatState::create();
}

void MainMenuState::addEntries() {
    menuItems = rt::make<FlxTypedGroup>();
    add(menuItems.get());
    auto atlas = FlxAtlasFrames::fromSparrow(rt::Value(std::string(entryAtlas) + ".png"),
                                             std::string(entryAtlas) + ".xml");
    for (int32_t i = 0; i < optionShit->length(); ++i) {
        std::string name = entryAt(i);
        // Rows start at 100 and are 160 pixels apart, so the third listed entry stands at y 420.
        // The x stays 0 until update centres the sprite.
        auto item = rt::make<FlxSprite>(0, 100 + 160 * i);
        item->set_frames(atlas.get());
        // The entry's name is also its prefix in the atlas, as in "freeplay basic", so renaming an
        // entry needs matching frame names.
        item->animation->addByPrefix("idle", name + " basic", 24, true, false, false);
        item->animation->addByPrefix("selected", name + " white", 24, true, false, false);
        item->animation->play("idle", false, false, 0);
        item->ID = i;
        menuItems->add(item.get());
        // The entries do not scroll, so the camera's movement shows in the background and not in
        // them.
        item->scrollFactor->set(0, 0);
        item->antialiasing = true;
    }
}

void MainMenuState::openDonationLink() {
    std::string address = MainMenuRules::donationAddress(OptionalContent::text(donationFile));
    if (!address.empty()) FlxG::openURL(address);
}

void MainMenuState::addCornerTexts() {
    rt::Value gameInfo = JsonFile::readByBase(gameInfoBase);
    version = MainMenuRules::versionLine(ApplicationMain::version, gameInfo.get("version"),
                                         QTBAssets::getText(versionFile));
    auto versionShit = rt::make<FlxText>(5, FlxG::height - 18, 0, version, 12);
    auto saveShit =
        rt::make<FlxText>(5, FlxG::height - 36, 0, MainMenuRules::slotLabel(FlxG::save->get_name()), 12);
    for (FlxText* text : {versionShit.get(), saveShit.get()}) {
        text->scrollFactor->set(0, 0);
        text->setFormat(textFont, 16, int32_t(0xFFFFFFFF), rt::Value("left"),
                        borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), true);
    }
    // Stacked up from the bottom edge by their measured height: the pack's 16-point font is taller
    // than the 18 pixels the lines were first given.
    versionShit->y = FlxG::height - versionShit->height - 2;
    saveShit->y = versionShit->y - saveShit->height;
    add(versionShit.get());
    if (OptionsHandler::get_options()->get("useSaveDataMenu").truthy()) add(saveShit.get());
}

std::string MainMenuState::entryAt(int32_t index) const {
    return optionShit->at(index).toString();
}

// The highlight wraps around: with four entries, 3 + 1 becomes 0 and 0 - 1 becomes 3. A step of 0
// keeps the choice and only refreshes the sprites and the camera target.
void MainMenuState::changeItem(int32_t step) {
    curSelected += step;
    if (curSelected >= menuItems->get_length())
        curSelected = 0;
    else if (curSelected < 0)
        curSelected = menuItems->get_length() - 1;
    menuItems->each<FlxSprite>([&](FlxSprite& item) {
        item.animation->play("idle", false, false, 0);
        if (item.ID == curSelected) {
            item.animation->play("selected", false, false, 0);
            auto mid = item.getGraphicMidpoint();
            camFollow->setPosition(mid->x, mid->y);
        }
        // The two animations can differ in size, so the hitbox is measured again; update centres
        // the sprite by its width.
        item.updateHitbox();
    });
}

void MainMenuState::update(double elapsed) {
    FlxSound* music = FlxG::sound->get_music();
    // Raises quiet music by 0.5 a second, so going from silence to 0.8 takes about 1.6 seconds. It
    // stands outside the input check and so goes on after a choice.
    if (music && music->get_volume() < 0.8) music->set_volume(music->get_volume() + 0.5 * FlxG::elapsed);
    if (!selectedSomethin && PlayerSettings::player1) {
        Controls& controls = *PlayerSettings::player1->controls;
        if (controls.UP_MENU()) {
            MenuSkin::play(scrollSound_, 1);
            changeItem(-1);
        }
        if (controls.DOWN_MENU()) {
            MenuSkin::play(scrollSound_, 1);
            changeItem(1);
        }
        if (controls.BACK()) LoadingState::loadAndSwitchState(new TitleState());
        // With every entry switched off there is nothing to choose; BACK still leaves.
        if (controls.ACCEPT() && optionShit->length() > 0) {
            if (entryAt(curSelected) == "donate")
                openDonationLink();
            else
                choose();
        }
    }
    MusicBeatState::update(elapsed);
    // Repeated each frame because changeItem can change the widths; it also gives the entries
    // their first centred place.
    menuItems->each<FlxSprite>([](FlxSprite& item) { item.screenCenter(FlxAxes::X); });
}

void MainMenuState::choose() {
    std::string entry = entryAt(curSelected);
    // The screen is looked up before anything else changes, so a null one leaves the menu usable.
    // Setting selectedSomethin earlier would lock the input with no switch to follow.
    rt::Ref<FlxState> next = screenFor(entry);
    if (!next) return;
    selectedSomethin = true;
    MenuSkin::play(confirmSound_, 1);
    // Ends hidden, and at 1.1 seconds outlasts the chosen entry's flicker of 1 second, whose end
    // starts the switch.
    FlxFlicker::flicker(magenta.get(), 1.1, 0.15, false, true, rt::Value(), rt::Value());
    rt::Value quadOut = easeValue("FlxEase.quadOut", FlxEase::quadOut);
    menuItems->each<FlxSprite>([&](FlxSprite& item) {
        if (item.ID == curSelected) {
            // The callback holds a reference to next, which keeps the new screen alive until the
            // flicker is over.
            FlxFlicker::flicker(&item, 1, 0.06, false, false,
                                callbackValue("MainMenuState.dispatch",
                                              [next, entry] {
                                                  LoadingState::loadAndSwitchState(next);
                                                  if (entry == "story mode") RT_LOG("Story Menu Selected");
                                              }),
                                rt::Value());
            return;
        }
        // Keeps the sprite alive until its tween completes. The fade takes 0.4 seconds, so the
        // other entries are gone before the switch.
        rt::Ref<FlxSprite> fading(&item);
        auto options = rt::Record::of(
            {{"ease", quadOut},
             {"onComplete", callbackValue("MainMenuState.fadeOut", [fading] { fading->kill(); })}});
        FlxTween::tween(&item, rt::Value(rt::Record::of({{"alpha", rt::Value(0)}})), 0.4, rt::Value(options));
    });
}

rt::Ref<FlxState> MainMenuState::screenFor(const std::string& entry) const {
    if (entry == "story mode") return StateByName::find(screenName, "StoryMenuState");
    if (entry == "options") return StateByName::find(screenName, "SaveDataState");
    if (entry != "freeplay") return nullptr;
    handOver("CategoryState", "choosingFor", rt::Value("freeplay"));
    rt::Value categories = FreeplayList::read();
    // The sound test uses the same screen, so the flag is cleared on this way in.
    handOver("FreeplayState", "soundTest", rt::Value(false));
    // Past this line categories is an array with exactly one entry, so asArray and at(0) need no
    // further check.
    if (!MainMenuRules::freeplayDirect(categories)) return StateByName::find(screenName, "CategoryState");
    // The songs exactly as the file has them; free play turns names into records.
    handOver("FreeplayState", "currentSongList", categories.asArray()->at(0).get("songs"));
    return StateByName::find(screenName, "FreeplayState");
}

// Reflection cannot see C++ default arguments, so the constructor's nulls and changeItem's 0 are
// repeated here and must match the header.
RT_REFLECT(MainMenuState, "MainMenuState", "MainMenuState") {
    using T = MainMenuState;
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("version", &T::version)
        .field("curSelected", &T::curSelected)
        .field("menuItems", &T::menuItems)
        .field("optionShit", &T::optionShit)
        .field("magenta", &T::magenta)
        .field("camFollow", &T::camFollow)
        .field("selectedSomethin", &T::selectedSomethin)
        .method("create", &T::create)
        .method("update", &T::update)
        .method("changeItem", &T::changeItem, {0});
}
