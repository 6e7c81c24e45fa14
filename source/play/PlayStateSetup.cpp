// PlayState.create: the song's data, options, modifiers, characters and scripts, in set-up order.
#include "source/play/PlayState.h"

#include "engine/core/FlxG.h"
#include "engine/fx/FlxTrail.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/DiscordClient.h"
#include "source/core/ListBound.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"
#include "source/core/Signal.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/play/ByName.h"
#include "source/play/Character.h"
#include "source/play/DialogueBox.h"
#include "source/play/NoteSplash.h"
#include "source/play/PlayOption.h"
#include "source/play/RecordField.h"
#include "source/play/SetupRules.h"
#include "source/play/UiPack.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Conductor.h"
#include "source/rules/Judge.h"
#include "source/rules/LowerCase.h"
#include "source/rules/RuleFlags.h"
#include "source/rules/Song.h"

namespace {

// Reads SONG afresh on each call, so a step that runs after ensureChart sees the fallback chart if
// one was loaded.
rt::Value chartField(std::string_view name) {
    return recordField(PlayState::SONG, name);
}

std::string chartText(std::string_view name) {
    return chartField(name).toString();
}

// Yields 0 when there is no table of named modifiers. Callers ask for an amount only once the
// modifier is known to be on, because 0 used as a health factor would cancel the change
// altogether.
double modifierAmount(std::string_view name) {
    return ModifierState::namedModifiers
               ? recordField(ModifierState::namedModifiers->get(name), "amount").asFloat()
               : 0;
}

} // namespace

// The order carries dependencies: ensureChart must come first, readUiPack sets the uiSmelly that
// chooseJudgementPack and pixelUI read, and readModifiers sets the flags that setKeySchemes,
// findDialogue and buildCharacters branch on. The stage script and the intro come last, when the
// characters, HUD and dialogue box have been set up.
void PlayState::create() {
    ensureChart();
    readSpecialNotes();
    readUiPack();
    resetCounters();
    chooseJudgementPack();
    sendFirstPresence();
    makeCameras();
    readOptions();
    pixelUI = UiPack::isPixel(uiSmelly);
    readModifiers();
    player1GoodHitSignal = rt::make<Signal>();
    player2GoodHitSignal = rt::make<Signal>();
    setKeySchemes();
    makeSplashes();
    Conductor::mapBPMChanges(SONG);
    Conductor::changeBPM(chartField("bpm").asFloat());
    auto [dialogueFile, dialogue] = findDialogue();
    buildCharacters();
    buildDialogueBox(dialogue, dialogueFile);
    // The clock starts below zero. While startingSong is set, advanceSongPosition adds the frame
    // time to it once the countdown has started, and calls startSong when it reaches 0.
    Conductor::songPosition = -5000;
    RT_LOG("prepare your strumlime");
    makeStrumGroups();
    RT_LOG("before generate");
    generateSong(chartField("song"));
    followCamera();
    RT_LOG("gay");
    makeSongBar();
    makeHealthBar();
    makeTexts();
    makeIcons();
    assignHudCamera();
    // Must be set before startIntro, which may start the countdown at once; update relies on this
    // flag to tell the lead-in from the running song.
    startingSong = true;
    RT_LOG("finish uo");
    runStageScript();
    startIntro();
    MusicBeatState::create();
}

void PlayState::ensureChart() {
    // Every later step reads the chart, so the fallback comes first.
    if (SONG.isRecord()) return;
    RT_LOG("no chart to play (" + SONG.toString() + "); loading tutorial");
    SONG = Song::loadFromJson("tutorial", "");
}

// The table is a static on Note and outlives this state, so it is cleared first. Without that, a
// song with no noteInfo.json would play with the table of the song before it.
void PlayState::readSpecialNotes() {
    Note::getFrames = true;
    Note::specialNoteJson = rt::Value();
    std::string table = "assets/data/" + lowerCase(chartText("song")) + "/noteInfo.json";
    if (QTBAssets::exists(table)) Note::specialNoteJson = OptionalContent::json(table);
}

// The packs are loaded before the lookup, since entryFor picks the entry for the chart's uiType.
// The result, uiSmelly, also feeds the judgement choice and pixelUI.
void PlayState::readUiPack() {
    UiPack::load();
    uiSmelly = UiPack::entryFor(chartField("uiType"));
}

// misses is static and would otherwise carry over from the last song. The lane count is stored
// twice, here and in the static Note::NOTE_AMOUNT, and the two must stay equal.
void PlayState::resetCounters() {
    misses = shits = bads = goods = sicks = 0;
    ss = true;
    noteAmount_ = SetupRules::noteAmount(chartField("preferredNoteAmount"));
    Note::NOTE_AMOUNT = noteAmount_;
    // One flag per lane the chart has, so no lane of a wider chart reads past the end.
    strumming1 = laneFlags(std::max(noteAmount_, 4));
    // Four flags is the floor: a chart with 3 lanes still gets 4, while one with 9 gets 9.
    strumming2 = laneFlags(std::max(noteAmount_, 4));
}

// Keeps the whole list in judgementList and lets SetupRules settle on one pack from the player's
// preferred index, the chart's forceJudgements flag and whether a UI pack is in use. It therefore
// has to run after readUiPack.
void PlayState::chooseJudgementPack() {
    std::vector<std::string> packs = OptionalContent::lines(judgementListPath);
    judgementList = rt::make<rt::Array>();
    for (const std::string& pack : packs)
        judgementList->push(rt::Value(pack));
    preferredJudgement =
        SetupRules::judgementPack(packs, PlayOption::get("preferJudgement").asInt(),
                                  chartField("forceJudgements").truthy(), UiPack::uses(uiSmelly));
}

// Runs after resetCounters so the miss count shown is 0 and not that of the last song.
// detailsPausedText is built from detailsText, so the two lines must keep this order.
void PlayState::sendFirstPresence() {
    storyDifficultyText = DifficultyManager::getDiffName(storyDifficulty);
    iconRPC = SetupRules::iconRpc(chartText("player2"));
    detailsText = SetupRules::detailsText(isStoryMode, storyWeek);
    detailsPausedText = "Paused - " + detailsText;
    DiscordClient::changePresence(
        SetupRules::presenceDetails(customPrecence.get(), chartText("song"), storyDifficultyText, accuracy),
        rt::Value(SetupRules::presenceState(accuracy, songScore, misses)), rt::Value(iconRPC),
        rt::Value(false), rt::Value(0), rt::Value());
}

// skipVictoryScreen is stored inverted as useVictoryScreen; the other flags keep the sense of
// their option.
void PlayState::readOptions() {
    alwaysDoCutscenes = RuleFlags::option("alwaysDoCutscenes");
    useVictoryScreen = !RuleFlags::option("skipVictoryScreen");
    downscroll = RuleFlags::option("downscroll");
    useSongBar = RuleFlags::option("showSongPos");
    Judge::setJudge(PlayOption::get("judge").asInt());
}

// Turns the named modifiers into the flags and factors the rest of the state reads. With the
// modifier menu skipped, none of them is read and only the score multiplier is put back to 1.
void PlayState::readModifiers() {
    if (RuleFlags::option("skipModifierMenu")) {
        // The statics keep what the last run that read the modifiers gave them.
        ModifierState::scoreMultiplier = 1.0;
        return;
    }
    auto on = [](std::string_view name) { return ModifierState::isOn(name); };
    fullComboMode = on("fc");
    goodCombo = on("gfc");
    perfectMode = on("mfc");
    practiceMode = on("practice");
    flippedNotes = on("flipped");
    accelNotes = on("accel");
    vnshNotes = on("vanish");
    invsNotes = on("invis");
    snakeNotes = on("snake");
    drunkNotes = on("drunk");
    inALoop = on("loop");
    duoMode = on("duo");
    opponentPlayer = on("oppnt");
    demoMode = on("demo");
    // A factor left over from an earlier run would change this one's health.
    healthLossMultiplier = on("healthloss") ? modifierAmount("healthloss") : 1;
    healthGainMultiplier = on("healthgain") ? modifierAmount("healthgain") : 1;
    // accelNotes is passed in, so this has to follow the line that reads it.
    noteSpeed = SetupRules::noteSpeed(on("slow"), accelNotes, on("fast"));
    // supLove is the switch followSection tests before adding health each frame, and
    // loveMultiplier is the amount it uses. poisonExr and poisonMultiplier work the same way for
    // the drain.
    if (on("regen")) {
        loveMultiplier = modifierAmount("regen");
        supLove = true;
    }
    if (on("degen")) {
        poisonMultiplier = modifierAmount("degen");
        poisonExr = true;
    }
    poisonPlus = on("poison");
}

// Opponent play is tested before duo, so it wins if both are on. In either mode only player two's
// keys are set here and player one's scheme is left as it was; otherwise player one gets the solo
// keys and player two the duo keys. A missing player is skipped.
void PlayState::setKeySchemes() {
    Controls* one = PlayerSettings::player1 ? PlayerSettings::player1->controls.get() : nullptr;
    Controls* two = PlayerSettings::player2 ? PlayerSettings::player2->controls.get() : nullptr;
    if (opponentPlayer) {
        if (two) two->setKeyboardScheme(KeyboardScheme::Solo(false), true);
    } else if (duoMode) {
        if (two) two->setKeyboardScheme(KeyboardScheme::Duo(false), true);
    } else {
        if (one) one->setKeyboardScheme(KeyboardScheme::Solo(false), true);
        if (two) two->setKeyboardScheme(KeyboardScheme::Duo(false), true);
    }
}

void PlayState::makeSplashes() {
    grpNoteSplashes = rt::make<FlxTypedGroup>();
    // Made once up front so the splash art is loaded before the first hit.
    auto splash = rt::make<NoteSplash>(100, 100, 0);
    splash->set_alpha(0.1);
    grpNoteSplashes->add(splash.get());
}

// Gathers what moodSuffix needs to choose a dialogue variant. It reads the modifier flags, so
// readModifiers must have run. The three full-combo style modes count as a single mood, perfect.
SetupRules::Mood PlayState::dialogueMood() const {
    SetupRules::Mood mood;
    mood.stressTankmen = RuleFlags::option("stressTankmen");
    mood.regen = supLove;
    mood.regenAmount = loveMultiplier;
    mood.degen = poisonExr;
    mood.degenAmount = poisonMultiplier;
    mood.practice = practiceMode;
    mood.perfect = perfectMode || fullComboMode || goodCombo;
    return mood;
}

// Returns the path and the text. SetupRules picks the file from the characters, song and mood,
// using the callback to test which candidates exist. If none does, the path is empty and the text
// is the missingDialogue placeholder, so the dialogue box still has something to show.
std::pair<std::string, std::string> PlayState::findDialogue() {
    auto file = SetupRules::dialogueFile(chartText("player1"), chartText("player2"),
                                         lowerCase(chartText("song")), SetupRules::moodSuffix(dialogueMood()),
                                         [](const std::string& path) { return QTBAssets::exists(path); });
    if (!file) return {"", SetupRules::missingDialogue};
    return {*file, OptionalContent::text(*file)};
}

// gf is built first because a character flagged likeGf takes over her position and hides her. dad
// comes before boyfriend because his midpoint sets the camera start, to which boyfriend's offsets
// are then added.
void PlayState::buildCharacters() {
    RT_LOG(chartText("gf"));
    gf = Character::create(400, 130, chartField("gf"), false);
    gf->scrollFactor->set(0.95, 0.95);

    // Characters named by the preload list are built once only to load their art.
    std::string preload = "assets/data/" + SetupRules::songId(chartText("song")) + "/preload.txt";
    if (QTBAssets::exists(preload)) {
        std::vector<std::string> lines = OptionalContent::lines(preload);
        ListBound::cut(lines, 512, preload, "preload entries");
        // Keeps the text before the first space, so "bf-car 2" gives "bf-car". With no space, find
        // returns npos and the whole line is kept.
        auto firstWord = [](const std::string& line) { return line.substr(0, line.find(' ')); };
        // dad and boyfriend serve only as holders here: each build replaces the one before it, and
        // the real characters built below replace the last.
        for (const std::string& line : lines)
            dad = Character::create(0, 0, rt::Value(firstWord(line)));
        for (const std::string& line : lines)
            boyfriend = Character::create(0, 0, rt::Value(firstWord(line)));
    }

    auto standIn = [this](Character& character) {
        if (isStoryMode) camStartX_ += 600;
        standInForGf(character);
    };
    dad = Character::create(100, 100, chartField("player2"), false);
    if (duoMode || opponentPlayer) dad->beingControlled = true;
    // The midpoint is taken before the enemy offsets move dad, so they don't affect the camera
    // start. With a midpoint x of 300, a dad camera offset of 50 and a boyfriend one of 20,
    // camStartX_ ends at 370 if neither stands in for gf.
    rt::Ref<FlxPoint> start = dad->getGraphicMidpoint();
    camStartX_ = start->x + dad->camOffsetX;
    camStartY_ = start->y + dad->camOffsetY;
    dad->setPosition(dad->x + dad->enemyOffsetX, dad->y + dad->enemyOffsetY);
    if (dad->likeGf) standIn(*dad);

    boyfriend = Character::create(770, 450, chartField("player1"), true);
    // In duo mode both characters are under control, as dad was marked above. In opponent play
    // only dad is, and in demo mode boyfriend is not.
    if (!opponentPlayer && !demoMode) boyfriend->beingControlled = true;
    RT_LOG("newBF");
    camStartX_ += boyfriend->camOffsetX;
    camStartY_ += boyfriend->camOffsetY;
    boyfriend->setPosition(boyfriend->x + boyfriend->playerOffsetX, boyfriend->y + boyfriend->playerOffsetY);
    if (boyfriend->likeGf) standIn(*boyfriend);

    shiftBy(*boyfriend, bfoffset.get());
    shiftBy(*gf, gfoffset.get());
    shiftBy(*dad, dadoffset.get());

    RT_LOG("befpre spoop check");
    if (chartField("isSpooky").truthy()) {
        RT_LOG("WOAH SPOOPY");
        auto trail = rt::make<FlxTrail>(dad.get(), rt::Value(), 4, 24, 0.3, 0.069);
        trail->framesEnabled = false;
        RT_LOG(trail->toString());
        add(trail.get());
    }
    // Members are drawn in the order they are added: the trail, if there is one, lies behind
    // everyone, then gf, dad, and boyfriend in front.
    add(gf.get());
    RT_LOG("dad");
    add(dad.get());
    RT_LOG("dy UWU");
    add(boyfriend.get());
    RT_LOG("bf cheeks");
}

void PlayState::buildDialogueBox(const std::string& dialogue, const std::string& file) {
    doof = rt::make<DialogueBox>(false, dialogue, file);
    RT_LOG("doofensmiz");
    if (auto* box = dynamic_cast<FlxObject*>(doof.get())) box->scrollFactor->set(0, 0);
    // The box is handed startCountdown as a callback, so the song can begin when the dialogue
    // ends. It is set only if the box has a finishThing field.
    rt::Value finish = ByName::method(*this, "startCountdown");
    if (doof->hasField("finishThing")) doof->setField("finishThing", finish);
}

// The stage list maps a stage name to its script. A missing list or an unlisted stage leaves the
// song playable without a stage script.
void PlayState::runStageScript() {
    rt::Value stages = OptionalContent::json(stageListPath);
    if (stages.isNull()) return; // logged by the read
    std::string stage = chartText("stage");
    rt::Value entry = recordField(stages, stage);
    if (entry.isNull()) {
        RT_LOG(std::string(stageListPath) + " has no stage \"" + stage +
               "\"; playing without a stage script");
        return;
    }
    // The folder passed here ends in the stage's own name, so the leading "../" steps back out of
    // it: stage "a" with entry "b" gives stageFolder + "a/" and "../b".
    makeHaxeState("stages", std::string(stageFolder) + stage + "/", "../" + entry.toString());
}

// Outside story mode the intro is skipped unless alwaysDoCutscenes is set. Otherwise the chart's
// cutsceneType decides: the two senpai types share schoolIntro, "none" goes straight to the
// countdown, and any other text goes to customIntro.
void PlayState::startIntro() {
    if (!alwaysDoCutscenes && !isStoryMode) {
        startCountdown();
        return;
    }
    std::string cutscene = chartText("cutsceneType");
    if (cutscene == "angry-senpai" || cutscene == "senpai")
        schoolIntro(doof.get());
    else if (cutscene == "none")
        startCountdown();
    else
        customIntro(doof.get());
}
