/*
 * Runs the title screen from start-up to the switch to the main menu. The constructor reads the
 * three skins, create picks an intro entry and starts loading the sheets, and a timer then calls
 * startIntro, which builds the sprites. From then on update passes the music's position to the
 * Conductor and handles Enter, while beatHit moves the dancer and performs the step that
 * TitleIntroScript picks. The flags introStarted_, skippedIntro and transitioning open and close
 * these stages in that order. The static initialized outlives a visit, so a later one goes
 * straight past the intro.
 */
#include "source/menus/TitleState.h"

#include "engine/app/Application.h"
#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "engine/fx/FlxTimer.h"
#include "engine/input/FlxGamepad.h"
#include "engine/input/FlxGamepadInputID.h"
#include "engine/input/FlxGamepadManager.h"
#include "engine/input/FlxKey.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/input/FlxMouse.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/Log.h"
#include "source/core/DiscordClient.h"
#include "source/core/JsonFile.h"
#include "source/core/ListBound.h"
#include "source/core/MenuSkin.h"
#include "source/core/NativeCallback.h"
#include "source/core/OptionsHandler.h"
#include "source/core/PluginManager.h"
#include "source/core/QTBAssets.h"
#include "source/core/StateByName.h"
#include "source/core/TitleSoundExt.h"
#include "source/menus/TitleIntroScript.h"
#include "source/menus/TitleSkin.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/ModifierState.h"
#include "source/progress/SaveSlot.h"
#include "source/rules/Conductor.h"
#include "source/rules/LoadingState.h"
#include "source/widgets/Alphabet.h"

#include <cstdlib>

bool TitleState::initialized = false;
bool TitleState::firstTime = false;
int32_t TitleState::presenceExitHooks = 0;

namespace {

// Shared by all visits. Null means not read yet, so setting discordStuff to null makes the next
// get read the file again.
rt::Value discordTexts;

// At 115 beats a minute a beat lasts about 0.52 seconds, so the nine fixed beats of the script
// take about 4.7 seconds.
constexpr double introBpm = 115;
constexpr double introDelay = 1;
constexpr double confirmDelay = 2;
constexpr int32_t white = int32_t(0xFFFFFFFF);
// The most text one beat of the intro lays out (the creators list, an intro entry, a game name):
// a screen shows far less, and more would stall the beat that builds its glyphs.
constexpr size_t shownBytes = 2048;

// Keeps empty parts: n separators give n + 1 parts, and an empty text gives one empty part, so the
// result has at least one element. The separator must not be empty, or the search would never move
// forward.
std::vector<std::string> splitOn(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

rt::Ref<rt::Array> textArray(const std::vector<std::string>& texts) {
    auto array = rt::make<rt::Array>();
    for (auto& t : texts)
        array->push(rt::Value(t));
    return array;
}

std::vector<std::string> texts(const rt::Array& array) {
    std::vector<std::string> out;
    for (auto& v : array.items())
        out.push_back(v.toString());
    return out;
}

// A one-shot engine timer that calls back into the state while it is alive.
void after(double seconds, TitleState& state, void (*callback)(TitleState&)) {
    auto timer = rt::make<FlxTimer>();
    timer->start(seconds, weakCallback(state, "TitleState.timer", callback), 1);
}

// The sheet is a path without extension, and both its .png and its .xml are used. The new sprite
// replaces what the caller's Ref held, and the returned reference is good only while that Ref
// keeps the sprite.
FlxSprite& sparrowSprite(rt::Ref<FlxSprite>& sprite, double x, double y, const std::string& sheet) {
    sprite = rt::make<FlxSprite>(x, y);
    sprite->set_frames(FlxAtlasFrames::fromSparrow(rt::Value(sheet + ".png"), sheet + ".xml"));
    return *sprite;
}

} // namespace

rt::Value TitleState::get_discordStuff() {
    if (discordTexts.isNull()) discordTexts = JsonFile::readByBase(presencePath);
    return discordTexts;
}

rt::Value TitleState::set_discordStuff(const rt::Value& texts) {
    return discordTexts = texts;
}

TitleState::TitleState(TransitionData* transIn, TransitionData* transOut)
    : MusicBeatState(transIn, transOut) {
    // Read ahead of create because the build methods, danceOnBeat and confirm take their settings
    // from these three values.
    bgTitle = JsonFile::readByBase(bgSkinPath);
    logoTitle = JsonFile::readByBase(logoSkinPath);
    gfTitle = JsonFile::readByBase(gfSkinPath);
}

void TitleState::create() {
    DiscordClient::initialize();
    // The application ends once: a listener per visit would shut the presence down again and again.
    if (presenceExitHooks == 0) {
        Application::current().onExit->add([](int) { DiscordClient::shutdown(); });
        ++presenceExitHooks;
    }
    DiscordClient::changePresence(get_discordStuff().get("intro").toString(), rt::Value(), rt::Value(),
                                  rt::Value(), rt::Value(), rt::Value());
    PluginManager::init();
    DifficultyManager::init();
    ModifierState::init();
    auto entries = getIntroTextShit();
    // The upper bound is the last index, as the range includes both ends. Even an empty intro text
    // yields one entry, because splitOn returns at least one part.
    int32_t pick = FlxG::random->intRange(0, entries->length() - 1, rt::Value());
    curWacky = rt::Ref<rt::Array>(entries->at(pick).asArray());
    MusicBeatState::create();
    FlxG::mouse->set_visible(false);
    SaveSlot::bindPreferredSlot();
    // These paths repeat the ones the build methods load, so a sheet renamed there has to be
    // renamed here too. The wait of introDelay gives the decoding its head start.
    sheets_.start({"assets/images/titleBG.png", "assets/images/logoBumpin.png",
                   "assets/images/gfDanceTitle.png", "assets/images/titleEnter.png",
                   "assets/images/plimmet_logo.png"});
    after(introDelay, *this, [](TitleState& s) { s.startIntro(); });
}

// Splits twice, first into lines and then each line at "--": "a--b\nc" gives the entries {a, b}
// and {c}. A text that ends in a newline gives a last entry holding one empty part.
std::vector<std::vector<std::string>> TitleState::introEntries(const std::string& text) {
    // Not trimmed: a Windows line end leaves its carriage return on the line's last part.
    std::vector<std::string> lines = splitOn(text, "\n");
    ListBound::cut(lines, ListBound::kMostEntries, introTextPath, "entries");
    size_t cut = 0;
    std::vector<std::vector<std::string>> entries;
    for (auto& line : lines) {
        // Cut before the split, so the limit covers the whole entry with its "--" marks and not
        // each part. The results are summed to report all long entries in one log line.
        cut += ListBound::cutText(line, shownBytes);
        entries.push_back(splitOn(line, "--"));
    }
    if (cut > 0)
        RT_LOG(std::string(introTextPath) + ": " + std::to_string(cut) + " entries longer than " +
               std::to_string(shownBytes) + " bytes; the rest of each is ignored");
    return entries;
}

rt::Ref<rt::Array> TitleState::getIntroTextShit() const {
    auto entries = rt::make<rt::Array>();
    for (auto& entry : introEntries(QTBAssets::getText(introTextPath)))
        entries->push(rt::Value(textArray(entry)));
    return entries;
}

// Tests initialized twice: at the top to set transitions and music up only on the first visit, and
// at the end to choose between playing the intro and skipping it. It must stay false until that
// second test, or the first visit would skip too.
void TitleState::startIntro() {
    if (!initialized) {
        setDefaultTransitions();
        startMenuMusic();
    }
    Conductor::changeBPM(introBpm);
    persistentUpdate = true;
    // Has to come before the build methods, which load the sheets being decoded.
    sheets_.finish();
    buildBackground();
    buildLogo();
    buildDancer();
    // The order of adding is the drawing order: background, dancer, logo, prompt, then the text
    // layer, whose black backdrop hides the rest until skipIntro removes it.
    add(gfDance.get());
    add(logoBl.get());
    buildPrompt();
    buildTextLayer();
    // Set only once every sprite exists, because beatHit and update use this flag to decide
    // whether they may touch them.
    introStarted_ = true;
    if (initialized)
        skipIntro();
    else
        initialized = true;
}

void TitleState::setDefaultTransitions() {
    // Larger than the screen on every side: at 1280 by 720 the region is 1792 by 1008 from (-200,
    // -200), so it reaches to (1592, 808). Being lambdas, these two give each transition its own
    // objects instead of shared ones.
    auto region = [] { return rt::make<FlxRect>(-200, -200, FlxG::width * 1.4, FlxG::height * 1.4); };
    auto diamond = [] { return rt::make<TransitionTileData>(rt::Value(), 32, 32); };
    FlxTransitionableState::defaultTransIn =
        rt::make<TransitionData>("fade", int32_t(0xFF000000), 1.0, FlxPoint::get(0, -1), diamond(), region());
    FlxTransitionableState::defaultTransOut =
        rt::make<TransitionData>("fade", int32_t(0xFF000000), 0.7, FlxPoint::get(0, 1), diamond(), region());
    // This state was constructed before the defaults above were set, so it has to be given them by
    // hand.
    transIn = FlxTransitionableState::defaultTransIn;
    transOut = FlxTransitionableState::defaultTransOut;
}

void TitleState::startMenuMusic() {
    // Starts silent, and the fade below raises the volume to 0.7 over four seconds. If there is no
    // music object, the fade is left out.
    MenuSkin::playMusic(MenuSkin::resolve(MenuSkin::menuMusic), 0);
    if (FlxSound* music = FlxG::sound->get_music()) music->fadeIn(4, 0, 0.7, rt::Value());
}

void TitleState::buildBackground() {
    auto& bg = sparrowSprite(titleBg, 0, 0, "assets/images/titleBG");
    bg.antialiasing = TitleSkin::smooth(bgTitle);
    bg.animation->addByPrefix("thefunny", TitleSkin::prefix(bgTitle), TitleSkin::frameRate(bgTitle), true,
                              false, false);
    bg.animation->play("thefunny", false, false, 0);
    // With titleToggle off the sprite is still built and kept in titleBg, only not added to the
    // scene, because confirm plays an animation on it either way.
    if (OptionsHandler::get_options()->get("titleToggle").truthy()) add(&bg);
}

void TitleState::buildLogo() {
    auto& logo = sparrowSprite(logoBl, TitleSkin::number(logoTitle, "curX"),
                               TitleSkin::number(logoTitle, "curY"), "assets/images/logoBumpin");
    logo.antialiasing = TitleSkin::smooth(logoTitle);
    logo.animation->addByPrefix("bump", TitleSkin::prefix(logoTitle), TitleSkin::frameRate(logoTitle), true,
                                false, false);
    logo.animation->play("bump", false, false, 0);
    // Makes width the size of the current frame, which scaledWidth then multiplies: a frame 600
    // wide with curScale 0.5 is drawn 300 wide.
    logo.updateHitbox();
    // Scaled after the hitbox update, and not updated again.
    if (auto width = TitleSkin::scaledWidth(logoTitle, logo.width)) logo.setGraphicSize(*width);
}

void TitleState::buildDancer() {
    auto& gf = sparrowSprite(gfDance, TitleSkin::number(gfTitle, "curX"), TitleSkin::number(gfTitle, "curY"),
                             "assets/images/gfDanceTitle");
    std::string prefix = TitleSkin::prefix(gfTitle);
    int32_t fps = TitleSkin::frameRate(gfTitle);
    // The animation names registered here must match those danceOnBeat plays for the same kind of
    // dance. With None the sprite gets no animation, and danceOnBeat plays nothing on it.
    switch (TitleSkin::dance(gfTitle)) {
    case TitleSkin::Dance::GfIdle: {
        // One sway is cut into two clips: the left one runs frame 30 and then 0 to 14, 16 frames
        // in all, and the right one runs 15 to 29, 15 frames. Neither loops, so each holds its
        // last frame until the next beat.
        std::vector<int32_t> left{30};
        for (int32_t i = 0; i <= 14; ++i)
            left.push_back(i);
        std::vector<int32_t> right;
        for (int32_t i = 15; i <= 29; ++i)
            right.push_back(i);
        gf.animation->addByIndices("danceLeft", prefix, left, "", fps, false, false, false);
        gf.animation->addByIndices("danceRight", prefix, right, "", fps, false, false, false);
        break;
    }
    case TitleSkin::Dance::BfIdle:
        gf.animation->addByPrefix("dance", prefix, fps, false, false, false);
        break;
    case TitleSkin::Dance::LoopIdle:
        // The only dance that loops, so it keeps moving between beats.
        gf.animation->addByPrefix("loopyFunny", prefix, fps, true, false, false);
        break;
    case TitleSkin::Dance::None:
        break;
    }
    gf.antialiasing = TitleSkin::smooth(gfTitle);
    if (auto width = TitleSkin::scaledWidth(gfTitle, gf.width)) gf.setGraphicSize(*width);
}

void TitleState::buildPrompt() {
    auto& prompt = sparrowSprite(titleText, 100, FlxG::height * 0.8, "assets/images/titleEnter");
    // Both clips are found by these frame-name prefixes in the sheet's .xml, so the texts must
    // match its names exactly. The clip "press" waits for confirm.
    prompt.animation->addByPrefix("idle", "Press Enter to Begin", 24, true, false, false);
    prompt.animation->addByPrefix("press", "ENTER PRESSED", 24, true, false, false);
    prompt.antialiasing = true;
    prompt.animation->play("idle", false, false, 0);
    prompt.updateHitbox();
    add(&prompt);
}

void TitleState::buildTextLayer() {
    credGroup = rt::make<FlxTypedGroup>();
    add(credGroup.get());
    // Not added to the state: it draws nothing and only records which lines are on screen, so that
    // they can be counted and deleted without touching the backdrop.
    textGroup = rt::make<FlxTypedGroup>();
    blackScreen = rt::make<FlxSprite>();
    blackScreen->makeGraphic(FlxG::width, FlxG::height, int32_t(0xFF000000));
    // First in the group, so lines added later are drawn over it.
    credGroup->add(blackScreen.get());
    std::string creators = QTBAssets::getText(creatorsPath);
    // Cut as one text before the split, so the limit holds for the whole list and not for each
    // name.
    ListBound::cutText(creators, shownBytes, creatorsPath);
    coolDudes = textArray(splitOn(creators, "\n"));
    RT_LOG(coolDudes->toString());

    plmSpr = rt::make<FlxSprite>(0, FlxG::height * 0.52);
    plmSpr->loadGraphic(rt::Value("assets/images/plimmet_logo.png"));
    // Added after credGroup, so the logo is drawn over the black backdrop. It stays hidden until
    // the script's TheseAndLogo step.
    add(plmSpr.get());
    plmSpr->visible = false;
    // The order of these three calls matters: the size is set, updateHitbox turns it into the new
    // width, and only then can centring use it. A logo 500 wide becomes 400 and sits at x 440 on a
    // screen 1280 wide.
    plmSpr->setGraphicSize(int32_t(plmSpr->width * 0.8));
    plmSpr->updateHitbox();
    plmSpr->screenCenter(FlxAxes::X);
    plmSpr->antialiasing = true;
}

void TitleState::beatHit() {
    // Before startIntro there is nothing to move (on a later visit the music already beats).
    if (!introStarted_) return;
    danceOnBeat();
    // Goes on after an early skip too: the script keeps adding lines to credGroup, which is then
    // no longer in the scene, so the groups must stay alive after skipIntro.
    playIntroBeat();
}

void TitleState::danceOnBeat() {
    // The second argument leaves the restart unforced, so in Flixel a clip of the same name that
    // is still running carries on. The same holds for the dancer below.
    logoBl->animation->play("bump", false, false, 0);
    // Flipped before it is read: it starts false, so the first beat plays "danceRight" and the
    // second "danceLeft".
    danceLeft = !danceLeft;
    switch (TitleSkin::dance(gfTitle)) {
    case TitleSkin::Dance::GfIdle:
        gfDance->animation->play(danceLeft ? "danceRight" : "danceLeft", false, false, 0);
        break;
    case TitleSkin::Dance::BfIdle:
        gfDance->animation->play("dance", false, false, 0);
        break;
    case TitleSkin::Dance::LoopIdle:
        gfDance->animation->play("loopyFunny", false, false, 0);
        break;
    case TitleSkin::Dance::None:
        break;
    }
}

void TitleState::playIntroBeat() {
    using Step = TitleIntroScript::Step;
    // The script keeps no memory, so shownWacky and wackyEndBeat carry the progress from beat to
    // beat. Only the FirstLine and NextLine steps below change them.
    auto beat = TitleIntroScript::at(curBeat, shownWacky, curWacky->length(), wackyEndBeat);
    if (beat.entryShown) RT_LOG(std::to_string(wackyEndBeat) + " " + std::to_string(curBeat));
    switch (beat.step) {
    case Step::Nothing:
        break;
    case Step::Creators:
        createCoolText(texts(*coolDudes));
        break;
    case Step::Present:
        addMoreText(TitleIntroScript::present);
        break;
    case Step::Clear:
        deleteCoolText();
        break;
    case Step::FunnyCreatures:
        createCoolText({TitleIntroScript::funnyCreatures, TitleIntroScript::on});
        break;
    case Step::TheseAndLogo:
        addMoreText(TitleIntroScript::these);
        plmSpr->visible = true;
        break;
    case Step::ClearAndNoLogo:
        deleteCoolText();
        plmSpr->visible = false;
        break;
    case Step::FirstLine:
        // An entry has at least one part, even when its line in the file is empty, so index 0
        // exists.
        createCoolText({curWacky->at(0).toString()});
        shownWacky = 0;
        // Moves on with every line shown, so after the last one it marks the beat from which the
        // script counts to the clear, the names and the skip.
        wackyEndBeat = curBeat;
        break;
    case Step::NextLine:
        shownWacky += 1;
        addMoreText(curWacky->at(shownWacky).toString());
        wackyEndBeat = curBeat;
        break;
    case Step::Name1:
        addMoreText(gameName("name_1"));
        break;
    case Step::Name2:
        addMoreText(gameName("name_2"));
        break;
    case Step::Name3:
        addMoreText(gameName("name_3"));
        break;
    // Does nothing if Enter has already skipped the intro.
    case Step::Skip:
        skipIntro();
        break;
    }
}

std::string TitleState::gameName(const char* key) {
    // Null doubles as the mark for not read yet, so the three name beats share one read of the
    // file.
    if (gameInfo_.isNull()) gameInfo_ = JsonFile::read(gameInfoPath);
    std::string name = gameInfo_.get(key).toString();
    ListBound::cutText(name, shownBytes, gameInfoPath);
    return name;
}

void TitleState::addLine(const std::string& text, int32_t place) {
    auto line = rt::make<Alphabet>(0, 0, text, true, false);
    line->get_width();
    line->screenCenter(FlxAxes::X);
    // Lines stand 60 pixels apart from 200 down: place 0 is at y 200 and place 2 at y 320.
    line->set_y(line->y + 200 + 60 * place);
    // Each line goes into both groups, one to draw it and one to track it, and deleteCoolText must
    // take it out of both.
    credGroup->add(line.get());
    textGroup->add(line.get());
}

// Places count from 0 whatever is already shown, so the text has to be cleared first. The script
// does so, with a clear on beat 4 before beat 5 and on beat 8 before beat 9.
void TitleState::createCoolText(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
        addLine(lines[i], int32_t(i));
}

void TitleState::addMoreText(const std::string& text) {
    // The number of lines shown is the place of the next one: after three creators, "present" gets
    // place 3 and y 380.
    addLine(text, textGroup->get_length());
}

void TitleState::deleteCoolText() {
    while (textGroup->get_length() > 0) {
        // A counted reference of its own keeps the line alive while both groups let go of it.
        rt::Ref<FlxBasic> first = textGroup->members.front();
        // The true asks Flixel to close the gap and not just empty the slot. For textGroup this
        // shortens the list, without which the loop would never end.
        credGroup->remove(first.get(), true);
        textGroup->remove(first.get(), true);
    }
}

// Reached from Enter, from the script's last step, from startIntro on a later visit and from
// scripts, so the flag makes sure that the flash and the removals happen once.
void TitleState::skipIntro() {
    if (skippedIntro) return;
    remove(plmSpr.get());
    FlxG::camera->flash(white, 1, rt::Value(), false);
    // Takes the backdrop and all lines away in one go, which uncovers the scene built beneath
    // them.
    remove(credGroup.get());
    skippedIntro = true;
}

bool TitleState::enterPressed() const {
    // JUST_PRESSED holds only for the frame in which the key goes down, so holding Enter cannot
    // skip the intro and then confirm as well.
    if (FlxG::keys->checkStatus(FlxKey::fromString("ENTER"), FlxInputState::JUST_PRESSED)) return true;
    // Null while no gamepad has been used, hence the check below.
    FlxGamepad* pad = FlxG::gamepads->lastActive.get();
    return pad && pad->checkStatus(FlxGamepadInputID::START, FlxInputState::JUST_PRESSED);
}

void TitleState::update(double elapsed) {
    // Set ahead of MusicBeatState::update at the end, so that the base class works with this
    // frame's position. Without music the old position stays.
    if (FlxSound* music = FlxG::sound->get_music()) Conductor::songPosition = music->get_time();
    if (FlxG::keys->checkStatus(FlxKey::fromString("F"), FlxInputState::JUST_PRESSED))
        FlxG::set_fullscreen(!FlxG::get_fullscreen());
    sheets_.collect();
    // A press before the scene exists would skip an intro that has not been built.
    bool pressedEnter = introStarted_ && enterPressed();
    // One press does one thing: it skips while the intro is running and confirms only after that.
    // Once transitioning is set, further presses start no second confirm.
    if (pressedEnter && !transitioning && skippedIntro)
        confirm();
    else if (pressedEnter && !skippedIntro)
        skipIntro();
    MusicBeatState::update(elapsed);
}

void TitleState::confirm() {
    titleText->animation->play("press", false, false, 0);
    // Looks for the skin's own prefix followed by " selected", so a prefix of "bg" needs frames
    // named "bg selected" in the sheet. It plays once, without looping.
    titleBg->animation->addByPrefix("selected", TitleSkin::prefix(bgTitle) + " selected",
                                    TitleSkin::frameRate(bgTitle), false, false, false);
    titleBg->animation->play("selected", false, false, 0);
    FlxG::camera->flash(white, 1, rt::Value(), false);
    MenuSkin::play(MenuSkin::resolve(MenuSkin::confirm), 0.7);
    transitioning = true;
    // The delay leaves two seconds for the animation, the flash and the sound. If no state is
    // found under the name, no switch takes place.
    after(confirmDelay, *this, [](TitleState&) {
        if (auto menu = StateByName::find("title screen", mainMenu)) LoadingState::loadAndSwitchState(menu);
    });
}

RT_REFLECT(TitleState, "TitleState", "TitleState") {
    using T = TitleState;
    // The quoted names are what scripts use, so renaming one breaks them even if the C++ member
    // stays the same. Fields such as curWacky and shownWacky can be written, which lets a script
    // change a running intro, while introStarted has only a getter.
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("initialized", &T::initialized)
        .staticField("firstTime", &T::firstTime)
        .staticField("soundExt", &TitleSoundExt::soundExt)
        .staticProperty("discordStuff", &T::get_discordStuff, &T::set_discordStuff)
        .field("blackScreen", &T::blackScreen)
        .field("credGroup", &T::credGroup)
        .field("textGroup", &T::textGroup)
        .field("plmSpr", &T::plmSpr)
        .field("shownWacky", &T::shownWacky)
        .field("curWacky", &T::curWacky)
        .field("wackyEndBeat", &T::wackyEndBeat)
        .field("coolDudes", &T::coolDudes)
        .field("gfTitle", &T::gfTitle)
        .field("logoTitle", &T::logoTitle)
        .field("bgTitle", &T::bgTitle)
        .field("logoBl", &T::logoBl)
        .field("gfDance", &T::gfDance)
        .field("danceLeft", &T::danceLeft)
        .field("titleText", &T::titleText)
        .field("titleBg", &T::titleBg)
        .field("transitioning", &T::transitioning)
        .field("skippedIntro", &T::skippedIntro)
        .property("introStarted", &T::get_introStarted)
        .method("update", &T::update)
        .method("create", &T::create)
        .method("beatHit", &T::beatHit)
        .method("startIntro", &T::startIntro)
        .method("getIntroTextShit", &T::getIntroTextShit)
        .method("skipIntro", &T::skipIntro)
        .method("createCoolText", &T::createCoolText)
        .method("addMoreText", &T::addMoreText)
        .method("deleteCoolText", &T::deleteCoolText);
}
