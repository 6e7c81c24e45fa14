/*
 * Defines the play state's statics, its constructor, the makers of its small default arrays and
 * the table that exposes its members by name. The statics belong to the process, not to an
 * instance: their starting values here apply once, and what a menu or an earlier song leaves in
 * them is what the next play state finds. The instance fields start afresh from the header's
 * initialisers with each new object. A member that is to be reached by name has to be registered
 * in the table as well as declared in the header.
 */
#include "source/play/PlayState.h"

#include "engine/audio/FlxSound.h"
#include "engine/core/FlxObject.h"
#include "engine/fx/FlxTimer.h"
#include "engine/scene/FlxBar.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "source/core/Signal.h"
#include "source/play/Character.h"
#include "source/play/HealthIcon.h"
#include "source/rules/PlayedChart.h"

// Statics in one file are initialised from top to bottom before their first use by the game, and
// presencePath is a compile-time constant, so it is ready here. The spelling of customPrecence is
// repeated in the table below, and the two should change together.
FirstUseText PlayState::customPrecence(PlayState::presencePath, "Playing");
std::string PlayState::curStage;
// An alias, not a copy: assigning to SONG replaces PlayedChart::song itself, and a change made
// there shows here at once. A reference cannot be bound again, so a new chart has to be assigned
// into it. Taking its address in the table below gives the address of PlayedChart::song, so access
// by name reaches that same value.
rt::Value& PlayState::SONG = PlayedChart::song;
bool PlayState::isStoryMode = false;
int32_t PlayState::storyWeek = 0;
// Made here so that there is an empty list to read or fill before any story is chosen;
// prevCamFollow, by contrast, gets no object here.
TypedRef<rt::Array> PlayState::storyPlaylist = rt::make<rt::Array>();
int32_t PlayState::storyDifficulty = 1;
int32_t PlayState::defaultPlaylistLength = 0;
int32_t PlayState::campaignScoreDef = 0;
bool PlayState::ss = true;
// Static so that it outlasts the play state that set it; code reading it must allow for no object
// having been stored yet.
TypedRef<FlxObject> PlayState::prevCamFollow;
// The constructor does not touch these five counts. A new play state therefore starts with the
// previous one's numbers until something sets them back, and reading them before that gives the
// last song's results.
int32_t PlayState::misses = 0;
int32_t PlayState::shits = 0;
int32_t PlayState::bads = 0;
int32_t PlayState::goods = 0;
int32_t PlayState::sicks = 0;
bool PlayState::duoMode = false;
double PlayState::oldx = 0;
double PlayState::oldy = 0;
// Like the counts above, this and campaignAccuracy carry over from one play state to the next,
// which a field of the instance could not do.
int32_t PlayState::campaignScore = 0;
double PlayState::campaignAccuracy = 0;
double PlayState::daPixelZoom = 6;
// 1 is the neutral value for this and the gain multiplier: a factor of 0 would cancel whatever it
// is applied to.
double PlayState::healthLossMultiplier = 1;
double PlayState::healthGainMultiplier = 1;
bool PlayState::opponentPlayer = false;

// Only hands the two transitions, null by default, to the base class; the song's set-up waits for
// create. The header's field initialisers run after the base constructor and before this empty
// body, and they call laneFlags and origin, which are static and so need nothing from the
// half-built object.
PlayState::PlayState(TransitionData* transIn, TransitionData* transOut) : MusicBeatState(transIn, transOut) {}

// Makes a new array on every call, so strumming1 and strumming2 never share flags and setting a
// lane for one side leaves the other alone. laneFlags(4) gives four false values at indexes 0 to
// 3.
rt::Ref<rt::Array> PlayState::laneFlags(int32_t lanes) {
    auto flags = rt::make<rt::Array>();
    // A count of 0 or less skips the loop and gives an empty array.
    for (int32_t lane = 0; lane < lanes; ++lane)
        flags->push(rt::Value(false));
    return flags;
}

// A pair of zeros, new on every call, so that bfoffset, gfoffset and dadoffset can be changed in
// place without moving each other. The literals are written 0.0 to start the values as floating
// point, not integers.
rt::Ref<rt::Array> PlayState::origin() {
    return rt::Array::of({rt::Value(0.0), rt::Value(0.0)});
}

// The strings are the names by which members are looked up at run time, and the compiler does not
// check them against the C++ names. Renaming a member while keeping its string leaves such lookups
// working; changing the string breaks them without a build error.
RT_REFLECT(PlayState, "PlayState", "PlayState") {
    // Default arguments are not part of a member pointer's type, so they are given again here: two
    // nulls for the constructor and true for the start of schoolIntro. A default changed in the
    // header must be changed here too. The name "destroy" is bound to destroyFromScript instead of
    // the destroy override, so that a script's call goes through the check that keeps the running
    // play state alive. Binding the override directly would bypass that check.
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("customPrecence", &PlayState::customPrecence)
        .staticField("curStage", &PlayState::curStage)
        .staticField("SONG", &PlayState::SONG)
        .staticField("isStoryMode", &PlayState::isStoryMode)
        .staticField("storyWeek", &PlayState::storyWeek)
        .staticField("storyPlaylist", &PlayState::storyPlaylist)
        .staticField("storyDifficulty", &PlayState::storyDifficulty)
        .staticField("defaultPlaylistLength", &PlayState::defaultPlaylistLength)
        .staticField("campaignScoreDef", &PlayState::campaignScoreDef)
        .staticField("ss", &PlayState::ss)
        .staticField("prevCamFollow", &PlayState::prevCamFollow)
        .staticField("misses", &PlayState::misses)
        .staticField("shits", &PlayState::shits)
        .staticField("bads", &PlayState::bads)
        .staticField("goods", &PlayState::goods)
        .staticField("sicks", &PlayState::sicks)
        .staticField("duoMode", &PlayState::duoMode)
        .staticField("oldx", &PlayState::oldx)
        .staticField("oldy", &PlayState::oldy)
        .staticField("campaignScore", &PlayState::campaignScore)
        .staticField("campaignAccuracy", &PlayState::campaignAccuracy)
        .staticField("daPixelZoom", &PlayState::daPixelZoom)
        .staticField("healthLossMultiplier", &PlayState::healthLossMultiplier)
        .staticField("healthGainMultiplier", &PlayState::healthGainMultiplier)
        .staticField("opponentPlayer", &PlayState::opponentPlayer)
        .field("vocals", &PlayState::vocals)
        .field("oldMode", &PlayState::oldMode)
        .field("dad", &PlayState::dad)
        .field("gf", &PlayState::gf)
        .field("boyfriend", &PlayState::boyfriend)
        .field("notes", &PlayState::notes)
        .field("unspawnNotes", &PlayState::unspawnNotes)
        .field("strumLine", &PlayState::strumLine)
        .field("curSection", &PlayState::curSection)
        .field("totalNotesHit", &PlayState::totalNotesHit)
        .field("totalPlayed", &PlayState::totalPlayed)
        .field("totalNotesHitDefault", &PlayState::totalNotesHitDefault)
        .field("camFollow", &PlayState::camFollow)
        .field("player1Icon", &PlayState::player1Icon)
        .field("player2Icon", &PlayState::player2Icon)
        .field("accuracy", &PlayState::accuracy)
        .field("accuracyDefault", &PlayState::accuracyDefault)
        .field("songPosBar", &PlayState::songPosBar)
        .field("songPosBG", &PlayState::songPosBG)
        .field("songPositionBar", &PlayState::songPositionBar)
        .field("songLength", &PlayState::songLength)
        .field("songScoreDef", &PlayState::songScoreDef)
        .field("nps", &PlayState::nps)
        .field("currentTimingShown", &PlayState::currentTimingShown)
        .field("playingAsRpc", &PlayState::playingAsRpc)
        .field("strumLineNotes", &PlayState::strumLineNotes)
        .field("playerStrums", &PlayState::playerStrums)
        .field("enemyStrums", &PlayState::enemyStrums)
        .field("playerComboBreak", &PlayState::playerComboBreak)
        .field("enemyComboBreak", &PlayState::enemyComboBreak)
        .field("shitBreakColor", &PlayState::shitBreakColor)
        .field("wayoffBreakColor", &PlayState::wayoffBreakColor)
        .field("missBreakColor", &PlayState::missBreakColor)
        .field("camZooming", &PlayState::camZooming)
        .field("curSong", &PlayState::curSong)
        .field("strumming2", &PlayState::strumming2)
        .field("strumming1", &PlayState::strumming1)
        .field("gfSpeed", &PlayState::gfSpeed)
        .field("health", &PlayState::health)
        .field("combo", &PlayState::combo)
        .field("healthBarBG", &PlayState::healthBarBG)
        .field("healthBar", &PlayState::healthBar)
        .field("barShowingPoison", &PlayState::barShowingPoison)
        .field("pixelUI", &PlayState::pixelUI)
        .field("storyDifficultyText", &PlayState::storyDifficultyText)
        .field("iconRPC", &PlayState::iconRPC)
        .field("detailsText", &PlayState::detailsText)
        .field("detailsPausedText", &PlayState::detailsPausedText)
        .field("generatedMusic", &PlayState::generatedMusic)
        .field("startingSong", &PlayState::startingSong)
        .field("iconP1", &PlayState::iconP1)
        .field("iconP2", &PlayState::iconP2)
        .field("camHUD", &PlayState::camHUD)
        .field("camGame", &PlayState::camGame)
        .field("doof", &PlayState::doof)
        .field("talking", &PlayState::talking)
        .field("songScore", &PlayState::songScore)
        .field("trueScore", &PlayState::trueScore)
        .field("scoreTxt", &PlayState::scoreTxt)
        .field("healthTxt", &PlayState::healthTxt)
        .field("accuracyTxt", &PlayState::accuracyTxt)
        .field("difficTxt", &PlayState::difficTxt)
        .field("defaultCamZoom", &PlayState::defaultCamZoom)
        .field("grpNoteSplashes", &PlayState::grpNoteSplashes)
        .field("bfoffset", &PlayState::bfoffset)
        .field("gfoffset", &PlayState::gfoffset)
        .field("dadoffset", &PlayState::dadoffset)
        .field("inCutscene", &PlayState::inCutscene)
        .field("alwaysDoCutscenes", &PlayState::alwaysDoCutscenes)
        .field("fullComboMode", &PlayState::fullComboMode)
        .field("perfectMode", &PlayState::perfectMode)
        .field("practiceMode", &PlayState::practiceMode)
        .field("poisonExr", &PlayState::poisonExr)
        .field("poisonPlus", &PlayState::poisonPlus)
        .field("beingPoisioned", &PlayState::beingPoisioned)
        .field("poisonTimes", &PlayState::poisonTimes)
        .field("flippedNotes", &PlayState::flippedNotes)
        .field("noteSpeed", &PlayState::noteSpeed)
        .field("practiceDied", &PlayState::practiceDied)
        .field("practiceDieIcon", &PlayState::practiceDieIcon)
        .field("regenTimer", &PlayState::regenTimer)
        .field("sickFastTimer", &PlayState::sickFastTimer)
        .field("accelNotes", &PlayState::accelNotes)
        .field("notesHit", &PlayState::notesHit)
        .field("notesPassing", &PlayState::notesPassing)
        .field("vnshNotes", &PlayState::vnshNotes)
        .field("invsNotes", &PlayState::invsNotes)
        .field("snakeNotes", &PlayState::snakeNotes)
        .field("snekNumber", &PlayState::snekNumber)
        .field("drunkNotes", &PlayState::drunkNotes)
        .field("alcholTimer", &PlayState::alcholTimer)
        .field("notesHitArray", &PlayState::notesHitArray)
        .field("alcholNumber", &PlayState::alcholNumber)
        .field("inALoop", &PlayState::inALoop)
        .field("useVictoryScreen", &PlayState::useVictoryScreen)
        .field("demoMode", &PlayState::demoMode)
        .field("downscroll", &PlayState::downscroll)
        .field("luaRegistered", &PlayState::luaRegistered)
        .field("currentFrames", &PlayState::currentFrames)
        .field("supLove", &PlayState::supLove)
        .field("loveMultiplier", &PlayState::loveMultiplier)
        .field("poisonMultiplier", &PlayState::poisonMultiplier)
        .field("goodCombo", &PlayState::goodCombo)
        .field("player1GoodHitSignal", &PlayState::player1GoodHitSignal)
        .field("player2GoodHitSignal", &PlayState::player2GoodHitSignal)
        .field("judgementList", &PlayState::judgementList)
        .field("preferredJudgement", &PlayState::preferredJudgement)
        .field("drainBy", &PlayState::drainBy)
        .field("snapToStrumline", &PlayState::snapToStrumline)
        .field("oldStrumlineX", &PlayState::oldStrumlineX)
        .field("hscriptStates", &PlayState::hscriptStates)
        .field("exInterp", &PlayState::exInterp)
        .field("haxeSprites", &PlayState::haxeSprites)
        .field("useCustomInput", &PlayState::useCustomInput)
        .field("showMisses", &PlayState::showMisses)
        .field("nightcoreMode", &PlayState::nightcoreMode)
        .field("daycoreMode", &PlayState::daycoreMode)
        .field("useSongBar", &PlayState::useSongBar)
        .field("songName", &PlayState::songName)
        .field("uiSmelly", &PlayState::uiSmelly)
        .field("startTimer", &PlayState::startTimer)
        .field("perfectModeOld", &PlayState::perfectModeOld)
        .field("previousFrameTime", &PlayState::previousFrameTime)
        .field("lastReportedPlayheadPosition", &PlayState::lastReportedPlayheadPosition)
        .field("songTime", &PlayState::songTime)
        .field("debugNum", &PlayState::debugNum)
        .field("defaultNoteWidth", &PlayState::defaultNoteWidth)
        .field("paused", &PlayState::paused)
        .field("startedCountdown", &PlayState::startedCountdown)
        .field("canPause", &PlayState::canPause)
        .field("endingSong", &PlayState::endingSong)
        .field("timeShown", &PlayState::timeShown)
        .field("mashing", &PlayState::mashing)
        .field("mashViolations", &PlayState::mashViolations)
        .method("create", &PlayState::create)
        .method("tweenCamIn", &PlayState::tweenCamIn)
        .method("updatePrecence", &PlayState::updatePrecence)
        .method("switchCharacter", &PlayState::switchCharacter)
        .method("makeHaxeState", &PlayState::makeHaxeState)
        .method("makeHaxeExState", &PlayState::makeHaxeExState)
        .method("callHscript", &PlayState::callHscript)
        .method("callAllHScript", &PlayState::callAllHScript)
        .method("setHaxeVar", &PlayState::setHaxeVar)
        .method("getHaxeVar", &PlayState::getHaxeVar)
        .method("setAllHaxeVar", &PlayState::setAllHaxeVar)
        .method("getHaxeActor", &PlayState::getHaxeActor)
        .method("instanceExClass", &PlayState::instanceExClass)
        .method("addSprite", &PlayState::addSprite)
        .method("removeSprite", &PlayState::removeSprite)
        .method("setDefaultZoom", &PlayState::setDefaultZoom)
        .method("scaleChar", &PlayState::scaleChar)
        .method("swapChar", &PlayState::swapChar)
        .method("schoolIntro", &PlayState::schoolIntro, {true})
        .method("customIntro", &PlayState::customIntro)
        .method("videoIntro", &PlayState::videoIntro)
        .method("startCountdown", &PlayState::startCountdown)
        .method("startSong", &PlayState::startSong)
        .method("generateSong", &PlayState::generateSong)
        .method("notesToCome", &PlayState::notesToCome)
        .method("sortByShit", &PlayState::sortByShit)
        .method("generateStaticArrows", &PlayState::generateStaticArrows)
        .method("resyncVocals", &PlayState::resyncVocals)
        .method("update", &PlayState::update)
        .method("destroy", &PlayState::destroyFromScript)
        .method("sustain2", &PlayState::sustain2)
        .method("stepHit", &PlayState::stepHit)
        .method("beatHit", &PlayState::beatHit);
    // Takes the builder by reference, so what it registers joins the same table after the entries
    // above. The chain itself lists no keyShit, goodNoteHit or endSong; a judging method to be
    // exposed belongs in that function.
    PlayState::reflectJudging(b);
}
