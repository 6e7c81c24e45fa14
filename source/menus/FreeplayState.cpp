/*
 * Builds the song list screen and runs it in two modes: choosing a song to play, or listening to
 * its tracks in the sound test. Creation reads the list, lays out the rows and texts by mode, then
 * selects the first state through the same methods the keys use. A selection change refreshes
 * scores, icons and tint and passes on to the difficulty change, which refreshes the texts, panel
 * and record. Both modes share the difficulty number, which in the sound test means the track mode
 * instead. Accepting loads the chart first, and a failed load keeps the player here with a
 * message.
 */
#include "source/menus/FreeplayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/audio/FlxSoundList.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxColor.h"
#include "engine/fx/FlxTween.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/DiscordClient.h"
#include "source/core/DynamicSprite.h"
#include "source/core/JsonFile.h"
#include "source/core/MenuSkin.h"
#include "source/core/OptionalContent.h"
#include "source/core/OptionsHandler.h"
#include "source/core/QTBAssets.h"
#include "source/input/Controls.h"
#include "source/menus/CategoryState.h"
#include "source/menus/FreeplayLayout.h"
#include "source/menus/RecordArt.h"
#include "source/menus/ScoreLine.h"
#include "source/menus/TitleState.h"
#include "source/play/HealthIcon.h"
#include "source/play/PlayState.h"
#include "source/progress/DifficultyIcons.h"
#include "source/progress/FreeplayList.h"
#include "source/progress/Highscore.h"
#include "source/progress/MenuLook.h"
#include "source/progress/ModifierState.h"
#include "source/progress/SongMetadata.h"
#include "source/rules/Conductor.h"
#include "source/rules/LowerCase.h"
#include "source/rules/MenuSwitch.h"
#include "source/rules/Song.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/MenuRows.h"
#include "source/widgets/Tooltip.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

// Static, so the list and the mode outlive one instance of the screen; create reads both.
rt::Ref<rt::Array> FreeplayState::currentSongList = rt::make<rt::Array>();
bool FreeplayState::soundTest = false;

namespace {
constexpr const char* screenName = "free play";
constexpr const char* charList = "assets/images/custom_chars/custom_chars";
constexpr const char* iconList = "assets/images/custom_chars/icon_only_chars";
constexpr const char* customBackground = "assets/images/Custom_Menu_BGs/Default/menuDesat.png";
constexpr const char* defaultBackground = "assets/images/menuDesat.png";
constexpr const char* font = "assets/fonts/vcr.ttf";
// A character in neither list has no colours: the background turns white, untinted.
constexpr int32_t untinted = int32_t(0xFFFFFFFF);
// Indexed by curDifficulty in the sound test, so the two constants below must keep matching this
// order. Index 0 plays both tracks.
constexpr std::array<const char*, 3> trackModes = {"Both tracks", "Inst Only", "Vocals Only"};
constexpr int32_t vocalsOnly = 2;
constexpr int32_t instOnly = 1;
const std::vector<std::string> noColors;

bool option(const char* name) {
    return OptionsHandler::get_options()->get(name).truthy();
}

// The "Shit" variant of a track when the option asks for it and the file is there.
std::string trackPath(const std::string& chartSong, const std::string& track) {
    // For song "abc" and track "_Inst" the plain path is assets/music/abc_Inst.ogg; the variant
    // puts its word between the two parts.
    std::string variant = "assets/music/" + chartSong + "Shit" + track + ".ogg";
    if (option("stressTankmen") && QTBAssets::exists(variant)) return variant;
    return "assets/music/" + chartSong + track + ".ogg";
}
} // namespace

// Callers test the result for null, which stands for no song at the current index.
SongMetadata* FreeplayState::selected() const {
    return songs->at(curSelected).as<SongMetadata>();
}

// The character list is searched before the icon list, so its colours win when both name the
// character. No value means neither list has it, which differs from a listed character with an
// empty colour list.
std::optional<std::vector<std::string>> FreeplayState::colorsOf(const std::string& character) const {
    for (const rt::Value* list : {&charJson, &iconJson})
        if (rt::Object* characters = list->asObject(); characters && characters->hasField(character))
            return CoolUtil::texts(rt::Ref<rt::Array>(list->get(character).get("colors").asArray()));
    return std::nullopt;
}

void FreeplayState::create() {
    songs = FreeplayList::listedSongs(rt::Value(currentSongList));
    curDifficulty = DifficultyIcons::getDefaultDiffFP();
    FlxSound* music = FlxG::sound->get_music();
    // Music that is already playing goes on, so entering from another menu does not restart it.
    if (!music || !music->get_playing()) MenuSkin::playMusic(MenuSkin::resolve(MenuSkin::menuMusic), 1);
    // Read once: a press must not cost a file read.
    if (std::string scroll = MenuSkin::resolve(MenuSkin::scroll); !scroll.empty())
        scrollSound_ = OptionalContent::sound(scroll);
    rt::Value presence = TitleState::get_discordStuff().get("freeplay");
    if (!presence.isNull())
        DiscordClient::changePresence(presence.toString(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                      rt::Value());
    charJson = JsonFile::readOptional(charList);
    iconJson = JsonFile::readOptional(iconList);
    if (soundTest) {
        // The sound test keeps playing when the window loses focus; leave turns the pausing on
        // again.
        FlxG::autoPause = false;
        // The default difficulty set above is no track mode, so the sound test starts from "Both
        // tracks".
        curDifficulty = 0;
    }
    style_ = option("style");
    FreeplayLayout::Layout layout = FreeplayLayout::of(style_, soundTest);

    addBackground();
    if (songs->length() == 0) {
        // No placeholder song, record or panel is built for the frames before the switch.
        leaveEmpty();
        // The base create still runs on this early way out. The row group, texts and panel stay
        // unbuilt, which is why update and the change methods stop early on an empty list.
        MusicBeatState::create();
        return;
    }
    addSongLines(layout);
    addScoreLines(layout);
    if (layout.record) {
        addRecord();
        preloadRecordArt();
    }
    // Q and E page the info panel; without it they do nothing.
    if (layout.infoPanel) addKeyHints();
    SongMetadata* first = selected();
    // Built in every layout, even where it is not added to the screen, because changeDiff and
    // update call it without a null check.
    infoPanel =
        rt::make<SongInfoPanel>(FlxG::width - 500, 100, first ? first->songName : "tutorial", curDifficulty);
    if (layout.infoPanel) add(infoPanel.get());
    addMessage();

    // Must come after the rows, texts, panel and message are built, since changeSelection and
    // changeDiff write to all of them.
    changeSelection(0);
    changeDiff(0);
    MusicBeatState::create();
}

void FreeplayState::addBackground() {
    auto background = rt::make<DynamicSprite>();
    background->loadGraphic(
        rt::Value(QTBAssets::exists(customBackground) ? customBackground : defaultBackground));
    bg = background;
    // Added before everything else so that the rows and texts draw over it.
    add(bg.get());
}

void FreeplayState::addSongLines(const FreeplayLayout::Layout& layout) {
    grpSongs = rt::make<FlxTypedGroup>();
    add(grpSongs.get());
    HealthIcon::SharedReads reads; // one icon a song: the lists read once, not once a song
    for (int32_t i = 0; i < songs->length(); ++i) {
        auto* song = songs->at(i).as<SongMetadata>();
        // Rows start 70 pixels apart from y 30, so the third one, i = 2, starts at 170.
        auto line = rt::make<Alphabet>(0, 30 + 70 * i, song->songName, true, false, true, 90, 0.48, true);
        line->itemType = layout.itemType;
        line->isMenuItem = true;
        line->targetY = i;
        grpSongs->add(line.get());
        auto icon = rt::make<HealthIcon>(rt::Value(song->songCharacter), false);
        icon->sprTracker = line;
        // Far rows stand still; placeIcons wakes those near the selection.
        icon->active = icon->visible = false;
        icon->set_alpha(MenuRows::dimmed);
        add(icon.get());
        // One icon is pushed per song in list order, so an index means the same song in songs,
        // grpSongs and iconArray. placeIcons relies on this.
        iconArray->push(rt::Value(icon));
    }
    iconsShown_ = layout.icons;
}

// Updates only the icons around the previous and the new selection instead of the whole list. If
// nearRows were 3, moving from row 10 to 11 would visit 7 to 13 and then 8 to 14; row 7 is now 4
// away and goes to sleep. Visiting the old window also clears it after a jump from one end of the
// list to the other.
void FreeplayState::placeIcons() {
    int32_t count = iconArray->length();
    for (int32_t centre : {iconsAround_, curSelected})
        for (int32_t i = std::max(0, centre - MenuRows::nearRows);
             i <= std::min(count - 1, centre + MenuRows::nearRows); ++i)
            if (auto* icon = iconArray->at(i).as<FlxSprite>()) {
                icon->active = std::abs(i - curSelected) <= MenuRows::nearRows;
                // An icon near the selection stays active even when the layout hides icons; only
                // its visibility follows the layout.
                icon->visible = icon->active && iconsShown_;
                icon->set_alpha(i == curSelected ? 1 : MenuRows::dimmed);
            }
    // Stored last, because the loop above still needs the old centre to put its rows to sleep.
    iconsAround_ = curSelected;
}

// Picks a way out when there is nothing to list. Two or more categories lead to the category menu
// without looking into them; a single one does so only if it lists a song.
void FreeplayState::leaveEmpty() {
    rt::Ref<rt::Array> categories = FreeplayList::categories(FreeplayList::read());
    // With one category the category menu opens free play on it at once: only worth it when that
    // lists a song, or the two would hand the player back and forth.
    bool choosable =
        categories->length() >= 2 ||
        (categories->length() == 1 &&
         FreeplayList::listedSongs(rt::Value(FreeplayList::categorySongs(categories->at(0))))->length() > 0);
    RT_LOG(std::string(screenName) + ": no song to list; " +
           (choosable ? "choosing a category" : "leaving as BACK does"));
    if (!choosable) return leave();
    CategoryState::choosingFor = "freeplay";
    MenuSwitch::to(screenName, "CategoryState");
}

// The score text is built in every layout, even when it is not added, because the backdrop and the
// difficulty text take their place and font from it and update writes to it. At a screen width of
// 1280 it starts at 793.6, and the backdrop starts 6 pixels further left and is 512 wide. The
// difficulty sits at y 41 with the default drop of 36, or at y 5 on the score's own line with a
// drop of 0.
void FreeplayState::addScoreLines(const FreeplayLayout::Layout& layout) {
    scoreText = rt::make<FlxText>(FreeplayLayout::scoreX(FlxG::width), 5, 0, "", FreeplayLayout::scoreSize);
    scoreText->setFormat(font, FreeplayLayout::scoreSize, int32_t(0xFFFFFFFF), rt::Value("right"),
                         rt::Value(), 0, true);
    auto backdrop = rt::make<FlxSprite>(scoreText->x - 6, 0);
    backdrop->makeGraphic(FreeplayLayout::backdropWidth(FlxG::width), FreeplayLayout::backdropHeight,
                          int32_t(0xFF000000));
    backdrop->set_alpha(0.6);
    add(backdrop.get());
    diffText =
        rt::make<FlxText>(scoreText->x, scoreText->y + layout.diffTextDrop, 0, "", layout.diffTextSize);
    diffText->set_font(scoreText->get_font());
    add(diffText.get());
    if (layout.scoreText) add(scoreText.get());
}

void FreeplayState::addRecord() {
    SongMetadata* first = selected();
    // Without a song, or for a character in neither list, the record gets an empty colour list;
    // week -1 below likewise stands for no song.
    std::vector<std::string> colors = first ? colorsOf(first->songCharacter).value_or(noColors) : noColors;
    bool complete = first && Highscore::getComplete(first->songName, curDifficulty);
    record = rt::make<Record>(FlxG::width, FlxG::height, colors, "bf", first ? first->week : -1, complete);
    record->scale->set(0.7, 0.7);
    // Moves the record left and up by two thirds of its size: a width of 600 shifts it by 400.
    record->set_x(record->x - record->get_width() / 1.5);
    record->set_y(record->y - record->get_height() / 1.5);
    add(record.get());
}

// Hands the record images of the listed weeks to the loader ahead of their use. The set drops
// repeated weeks: three songs from two weeks give 2 weeks times 2 variants times 4 files, so 16
// paths. update collects the results.
void FreeplayState::preloadRecordArt() {
    std::set<int32_t> weeks;
    for (const rt::Value& entry : songs->items())
        if (auto* song = entry.as<SongMetadata>()) weeks.insert(song->week);
    std::vector<std::string> paths;
    for (int32_t week : weeks)
        for (bool gold : {false, true}) {
            RecordArt::Files files =
                RecordArt::files(week, gold, [](const std::string& path) { return QTBAssets::exists(path); });
            paths.insert(paths.end(), {files.disc, files.center, files.shineImage, files.sticker});
        }
    recordArt_.start(paths);
}

void FreeplayState::addKeyHints() {
    auto backwards = rt::make<Tooltip>(10, 0, "left-tab", "info backwards", Platform::Keyboard, true);
    // Placed after construction, because the position depends on the hint's own height; the second
    // hint then lines up 10 pixels to the right of this one.
    backwards->set_y(FlxG::height - backwards->get_height());
    auto forwards = rt::make<Tooltip>(backwards->x + backwards->get_width() + 10, backwards->y, "right-tab",
                                      "info forwards", Platform::Keyboard, true);
    add(forwards.get());
    add(backwards.get());
}

void FreeplayState::addMessage() {
    // Starts empty. loadChart writes the reason of a failed load here, and changeSelection clears
    // it.
    messageText = MenuLook::outlinedText(0, FlxG::height - 110, FlxG::width, "", 20, "center");
    messageText->set_color(int32_t(0xFFFF7070));
    add(messageText.get());
}

// Returns no value when loading throws an rt::Error, after logging it and showing it to the
// player. Callers must check the result before they change any playing state, so that a failed
// load leaves the menu as it was.
std::optional<rt::Value> FreeplayState::loadChart(const std::string& chart, const std::string& folder) {
    try {
        return Song::loadFromJson(chart, folder);
    } catch (const rt::Error& e) {
        RT_LOG(std::string(screenName) + ": " + e.what());
        messageText->set_text(std::string(e.what()) + "\nChoose another song.");
        return std::nullopt;
    }
}

// Sets the targets for the shown numbers; update moves the score towards its target frame by frame
// and takes the accuracy over directly.
void FreeplayState::readScores() {
    SongMetadata* song = selected();
    if (!song) return;
    intendedScore = Highscore::getScore(song->songName, curDifficulty);
    intendedAccuracy = Highscore::getAccuracy(song->songName, curDifficulty);
}

void FreeplayState::changeSelection(int32_t change) {
    // Plays even for a step of zero, so also once when create makes the first selection.
    OptionalContent::playSound(scrollSound_, 0.4);
    int32_t count = songs->length();
    // Nothing listed: nothing to move over (the menu is on its way out).
    if (count == 0) return;
    curSelected = MenuRows::move(curSelected, change, count);
    // Needed here as well as in changeDiff, which reads no scores in the sound test. It must
    // follow the move, since it looks up the new index.
    readScores();
    placeIcons();
    MenuRows::highlight(*grpSongs, curSelected);
    // A reason given for another song does not stay beside this one.
    messageText->set_text("");
    // A step of zero keeps the player's choice but refreshes the difficulty text, panel and record
    // for the new song.
    changeDiff(0);

    SongMetadata* song = selected();
    auto colors = colorsOf(song->songCharacter);
    int32_t tint = untinted;
    if (colors) {
        rt::Value parsed = FlxColor::fromString(colors->empty() ? "" : colors->front());
        // A listed character whose first colour cannot be parsed gets 0, while an unlisted one
        // keeps the white set above.
        tint = parsed.isNull() ? 0 : parsed.asInt();
    }
    FlxTween::color(bg.get(), 0.5, bg->get_color(), tint, rt::Value()); // changeDiff has filled the panel
}

// Steps through the track modes in the sound test and through the song's difficulties otherwise,
// then passes the result to the panel and the record. In the sound test it changes only the number
// and its label; the sounds already playing keep their volumes until a song is accepted again.
void FreeplayState::changeDiff(int32_t change) {
    SongMetadata* song = selected();
    if (!song) return; // nothing listed: the menu is on its way out
    if (soundTest) {
        curDifficulty += change;
        // Wraps at both ends for the single steps of the keys: 2 and 1 more gives 0, 0 and 1 less
        // gives 2.
        if (curDifficulty > 2) curDifficulty = 0;
        if (curDifficulty < 0) curDifficulty = 2;
        diffText->set_text(trackModes[size_t(curDifficulty)]);
    } else {
        auto step = DifficultyManager::changeDifficultySans(curDifficulty, change, song->songName);
        // Taken over before readScores, which looks the scores up by this number.
        curDifficulty = step->difficulty;
        readScores();
        diffText->set_text(step->text);
    }
    infoPanel->changeSong(song->songName, curDifficulty);
    // The record exists only in the curved layout, so both are tested.
    if (style_ && record)
        record->changeColor(colorsOf(song->songCharacter).value_or(noColors), song->songCharacter, song->week,
                            song->songName, curDifficulty);
}

void FreeplayState::update(double elapsed) {
    // Runs each frame, ahead of the early returns below, to take in the record art that
    // preloadRecordArt started.
    recordArt_.collect();
    MusicBeatState::update(elapsed);
    if (songs->length() == 0) return; // on its way out: nothing was built to update
    FlxSound* music = FlxG::sound->get_music();
    // Raises quiet music by 0.5 a second, so going from 0.2 to 0.7 takes one second. The
    // vocals-only mode is left out because its instrumental is muted on purpose and would fade
    // back in.
    if (music && music->get_volume() < musicTarget && !(soundTest && curDifficulty == vocalsOnly))
        music->set_volume(music->get_volume() + 0.5 * FlxG::elapsed);
    lerpScore = ScoreLine::nextScore(lerpScore, intendedScore);
    lerpAccuracy = ScoreLine::percent(intendedAccuracy);
    scoreText->set_text(soundTest ? "Sound Test" : ScoreLine::text(lerpScore, lerpAccuracy));

    Controls* controls = get_controls();
    if (!controls) return;
    // These three are read together before any handler below runs.
    bool up = controls->UP_MENU(), down = controls->DOWN_MENU(), accepted = controls->ACCEPT();
    // Advances the song clock in milliseconds, so a frame of 0.016 seconds adds 16. resyncVocals
    // sets it back to the music's own time.
    if (soundTest && !soundTestSong.isNull()) Conductor::songPosition += FlxG::elapsed * 1000;
    if (up) changeSelection(-1);
    if (down) changeSelection(1);
    if (controls->LEFT_MENU()) changeDiff(-1);
    if (controls->RIGHT_MENU()) changeDiff(1);
    // The left key wins when both are pressed in the same frame.
    if (controls->LEFT_TAB())
        infoPanel->changeDisplay(-1);
    else if (controls->RIGHT_TAB())
        infoPanel->changeDisplay(1);
    if (controls->BACK()) leave();
    if (accepted && selected()) {
        if (soundTest)
            playSoundTest();
        else
            startSong();
    }
}

void FreeplayState::leave() {
    // Undoes what create switched off for the sound test; for free play it changes nothing create
    // has set.
    FlxG::autoPause = true;
    if (soundTest) {
        MenuSwitch::to(screenName, "SaveDataState");
        return;
    }
    // With fewer than two categories the category menu would offer no choice and lead straight
    // back here, so the main menu is the target instead.
    bool manyCategories = FreeplayList::categories(FreeplayList::read())->length() >= 2;
    MenuSwitch::to(screenName, manyCategories ? "CategoryState" : "MainMenuState");
}

void FreeplayState::startSong() {
    SongMetadata* picked = selected();
    std::string song = lowerCase(picked->songName);
    RT_LOG(song + DifficultyIcons::getEndingFP(curDifficulty));
    // When the chosen difficulty cannot be played for this song, the playable one replaces it. The
    // chart name is therefore built only after this, or it would carry the old ending.
    if (int32_t playable = DifficultyManager::playableDiff(curDifficulty, song); playable != curDifficulty) {
        RT_LOG(missingChart);
        curDifficulty = playable;
    }
    std::string chart = song + DifficultyIcons::getEndingFP(curDifficulty);
    RT_LOG(chart);
    std::optional<rt::Value> loaded = loadChart(chart, song);
    // Nothing in PlayState or ModifierState has been touched yet, so the player can simply pick
    // another song.
    if (!loaded) return;
    PlayState::SONG = *loaded;
    PlayState::isStoryMode = false;
    ModifierState::isStoryMode = false;
    PlayState::storyDifficulty = curDifficulty;
    if (!option("skipModifierMenu")) {
        MenuSwitch::to(screenName, "ModifierState");
        return;
    }
    // Stopped only when play starts directly; on the way to the modifier menu the music goes on.
    if (FlxSound* music = FlxG::sound->get_music()) music->stop();
    MenuSwitch::to(screenName, "PlayState");
}

void FreeplayState::playSoundTest() {
    std::string song = lowerCase(selected()->songName);
    // The song name serves as chart name too, without a difficulty ending, because curDifficulty
    // holds the track mode here.
    std::optional<rt::Value> loaded = loadChart(song, song);
    if (!loaded) return; // what plays goes on
    if (FlxSound* music = FlxG::sound->get_music()) music->stop();
    // The old vocals must stop before the member is replaced below, or they would go on under the
    // new song. For a song without voices the member keeps this stopped sound, and stepHit checks
    // needsVoices before using it.
    if (vocals && vocals->get_playing()) vocals->stop();
    soundTestSong = *loaded;
    std::string chartSong = soundTestSong.get("song").toString();
    bool needsVoices = soundTestSong.get("needsVoices").truthy();
    if (needsVoices) {
        vocals = rt::make<FlxSound>();
        vocals->loadEmbedded(rt::Value(OptionalContent::sound(trackPath(chartSong, "_Voices"))), false, false,
                             rt::Value());
        // Muted rather than left out, so that the mode only decides what is heard. The
        // instrumental below is treated the same way and still gives the time when only the vocals
        // sound.
        vocals->set_volume(curDifficulty == instOnly ? 0 : 1);
        FlxG::sound->list->add(vocals.get());
        vocals->play(false, 0);
        // Held back until the instrumental has started; resyncVocals at the end then starts both
        // from one position.
        vocals->pause();
        vocals->set_looped(true);
    }
    FlxG::sound->playMusic(rt::Value(OptionalContent::sound(trackPath(chartSong, "_Inst"))),
                           curDifficulty == vocalsOnly ? 0 : 1, true, nullptr);
    Conductor::mapBPMChanges(soundTestSong);
    Conductor::changeBPM(soundTestSong.get("bpm").asFloat());
    if (needsVoices) resyncVocals();
}

// Brings the vocals and the song clock to the music's position, with the music as the reference.
// The vocals are paused first and restarted last, once the new time is set. Without music the
// position is 0.
void FreeplayState::resyncVocals() {
    if (!vocals) return;
    vocals->pause();
    FlxSound* music = FlxG::sound->get_music();
    if (music) music->play(false, music->get_time());
    Conductor::songPosition = music ? music->get_time() : 0;
    vocals->set_time(Conductor::songPosition);
    vocals->play(false, Conductor::songPosition);
}

void FreeplayState::stepHit() {
    MusicBeatState::stepHit();
    // Drift matters only while both tracks are heard, so the single-track modes and songs without
    // voices stop here.
    if (!soundTest || soundTestSong.isNull() || !soundTestSong.get("needsVoices").truthy() ||
        curDifficulty != 0 || !vocals)
        return;
    double time = vocals->get_time();
    // Small differences are left alone, since each resync interrupts the sound. If the window were
    // 20, at position 1000 the vocals could be anywhere from 980 to 1020 without a resync.
    if (time > Conductor::songPosition + resyncWindow || time < Conductor::songPosition - resyncWindow)
        resyncVocals();
}

// The zeros given for changeDiff and changeSelection repeat the default step for reflected calls,
// which do not see C++ default arguments.
RT_REFLECT(FreeplayState, "FreeplayState", "FreeplayState") {
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("currentSongList", &FreeplayState::currentSongList)
        .staticField("soundTest", &FreeplayState::soundTest)
        .field("vocals", &FreeplayState::vocals)
        .field("songs", &FreeplayState::songs)
        .field("bgs", &FreeplayState::bgs)
        .field("selector", &FreeplayState::selector)
        .field("curSelected", &FreeplayState::curSelected)
        .field("curDifficulty", &FreeplayState::curDifficulty)
        .field("soundTestSong", &FreeplayState::soundTestSong)
        .field("scoreText", &FreeplayState::scoreText)
        .field("diffText", &FreeplayState::diffText)
        .field("lerpScore", &FreeplayState::lerpScore)
        .field("intendedScore", &FreeplayState::intendedScore)
        .field("intendedAccuracy", &FreeplayState::intendedAccuracy)
        .field("lerpAccuracy", &FreeplayState::lerpAccuracy)
        .field("bg", &FreeplayState::bg)
        .field("bgInfo", &FreeplayState::bgInfo)
        .field("bgDir", &FreeplayState::bgDir)
        .field("bgNames", &FreeplayState::bgNames)
        .field("categoryBG", &FreeplayState::categoryBG)
        .field("categoriesNames", &FreeplayState::categoriesNames)
        .field("iconArray", &FreeplayState::iconArray)
        .field("isPixelIcon", &FreeplayState::isPixelIcon)
        .field("usingCategoryScreen", &FreeplayState::usingCategoryScreen)
        .field("nightcoreMode", &FreeplayState::nightcoreMode)
        .field("daycoreMode", &FreeplayState::daycoreMode)
        .field("grpSongs", &FreeplayState::grpSongs)
        .field("curPlaying", &FreeplayState::curPlaying)
        .field("charJson", &FreeplayState::charJson)
        .field("iconJson", &FreeplayState::iconJson)
        .field("record", &FreeplayState::record)
        .field("recordPixel", &FreeplayState::recordPixel)
        .field("curOverlay", &FreeplayState::curOverlay)
        .field("infoPanel", &FreeplayState::infoPanel)
        .field("messageText", &FreeplayState::messageText)
        .method("create", &FreeplayState::create)
        .method("update", &FreeplayState::update)
        .method("changeDiff", &FreeplayState::changeDiff, {0})
        .method("stepHit", &FreeplayState::stepHit)
        .method("resyncVocals", &FreeplayState::resyncVocals)
        .method("changeSelection", &FreeplayState::changeSelection, {0});
}
