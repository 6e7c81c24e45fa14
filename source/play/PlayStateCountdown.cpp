// PlayState's countdown, the start of the music and the voices' resync.
#include "source/play/PlayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/audio/Sound.h"
#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/fx/FlxEase.h"
#include "engine/fx/FlxTween.h"
#include "runtime/ClassInfo.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "runtime/Record.h"
#include "source/core/Bytes.h"
#include "source/core/DiscordClient.h"
#include "source/core/NativeCallback.h"
#include "source/core/QTBAssets.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/play/BeatRules.h"
#include "source/play/ByName.h"
#include "source/play/ChartEntry.h"
#include "source/play/Countdown.h"
#include "source/play/RecordField.h"
#include "source/play/SetupRules.h"
#include "source/play/UiPack.h"
#include "source/rules/Conductor.h"
#include "source/rules/LowerCase.h"
#include "source/rules/RuleFlags.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool fileExists(const std::string& path) {
    return QTBAssets::exists(path);
}

// Where the chart's last note, its hold included, ends.
double lastNoteEnd(const rt::Value& chart) {
    // Stays 0 for a chart without notes; buildSongPositionBar then puts lengthlessSong in its
    // place. Every note is compared, so the result does not depend on the order of sections or
    // notes.
    double end = 0;
    rt::Array* sections = recordField(chart, "notes").asArray();
    for (size_t i = 0; sections && i < sections->size(); ++i)
        if (rt::Array* notes = recordField(sections->at(i), "sectionNotes").asArray())
            for (const rt::Value& note : notes->items())
                if (rt::Array* entry = note.asArray()) {
                    ChartEntry read(*entry);
                    // Entry 0 is the note's time and entry 2 its hold length: a note at 1000 held
                    // for 250 ends at 1250. A negative hold counts as 0, so it cannot pull the end
                    // before the note itself.
                    end = std::max(end, read.number(0, 0) + std::max(0.0, read.number(2, 0)));
                }
    return end;
}

} // namespace

// Every intro path ends here: the scripted cutscene, its idle watchdog, the fading cover and
// videoIntro. It builds the receptors, loads the song's script, sets the clock before zero and
// starts the timers.
void PlayState::startCountdown() {
    if (countdownBegun_) {
        // A cutscene script and the dialogue box may both start it; the second would double the
        // receptors and timers and send the clock back.
        RT_LOG("the countdown has already started; ignoring another start");
        return;
    }
    // Set before the modchart script is made below, so a start coming from inside that script is
    // ignored too.
    countdownBegun_ = true;
    inCutscene = false;
    // Both sets of receptors are made before the modchart script loads, so the script can already
    // work with them.
    generateStaticArrows(0);
    generateStaticArrows(1);

    // The chart's own name stands in when curSong is empty. Lower case matters for the folder:
    // "Bopeebo" is looked up under assets/data/bopeebo/.
    std::string song = lowerCase(curSong.empty() ? recordField(SONG, "song").toString() : curSong);
    std::string folder = "assets/data/" + song + "/";
    if (QTBAssets::exists(folder + "modchart", QTBAssets::Extensions::Hscript))
        makeHaxeState("modchart", folder, "modchart");

    // Two players share the keyboard from here on; endForReal puts the solo scheme back.
    if (duoMode)
        if (PlayerSettings* one = PlayerSettings::player1.get())
            if (Controls* controls = one->controls.get())
                controls->setKeyboardScheme(KeyboardScheme::Duo(true), true);

    talking = false;
    startedCountdown = true;
    // With a crochet of 500 ms the clock starts at -2500, and the five ticks below, 500 ms apart,
    // bring it to about 0 as the last one fires.
    Conductor::songPosition = -5 * Conductor::crochet;

    // The counter is reset and the pictures and sounds are loaded before the timer starts, since
    // countdownTick indexes them by this counter.
    countdownTicks_ = 0;
    loadCountdown();
    startTimer = rt::make<FlxTimer>();
    // The timer takes seconds while crochet is in milliseconds, hence the division.
    startTimer->start(Conductor::crochet / 1000,
                      weakCallback(*this, "countdownTick", [](PlayState& s) { s.countdownTick(); }), 5);

    sickFastTimer = rt::make<FlxTimer>();
    // Zero loops means the timer repeats without end. It ticks even while accelNotes is off, so
    // switching the option on mid-song takes effect within 2 seconds. Each active tick adds 0.01,
    // about 0.3 a minute.
    sickFastTimer->start(2,
                         weakCallback(*this, "accelNotes",
                                      [](PlayState& s) {
                                          if (!s.accelNotes || s.paused) return;
                                          RT_LOG("tick:" + rt::floatToString(s.noteSpeed));
                                          s.noteSpeed += 0.01;
                                      }),
                         0);
    snakePhase_ = 0;
    // Each tick moves the phase by a hundredth of pi, so a full wave takes 200 ticks, nominally 2
    // seconds, and snekNumber swings between -100 and 100. The phase stands still during a pause
    // and carries on from the same point.
    rt::make<FlxTimer>()->start(0.01,
                                weakCallback(*this, "snakeNotes",
                                             [](PlayState& s) {
                                                 if (!s.snakeNotes || s.paused) return;
                                                 s.snekNumber = std::sin(s.snakePhase_) * 100;
                                                 s.snakePhase_ += std::numbers::pi / 100;
                                             }),
                                0);
}

void PlayState::videoIntro(const rt::Value&) {
    startCountdown();
}

void PlayState::countdownTick() {
    BeatRules::Dancers dance = BeatRules::countdownDancers({duoMode, opponentPlayer, demoMode});
    if (dance.dad && dad) dad->dance();
    if (dance.boyfriend && boyfriend) boyfriend->dance();
    if (gf) gf->dance();

    // The counter is read before it grows, so the first tick is number 0. A tick may have no
    // picture or no sound, and a slot may be null when loadCountdown found no file; both are
    // skipped.
    Countdown::Tick tick = Countdown::tick(countdownTicks_++);
    if (tick.image && countdownImages_[size_t(*tick.image)])
        showCountdownImage(*countdownImages_[size_t(*tick.image)]);
    if (tick.sound && countdownSounds_[size_t(*tick.sound)])
        FlxG::sound->play(rt::Value(countdownSounds_[size_t(*tick.sound)]), 0.6, false, nullptr, true,
                          rt::Value());
}

void PlayState::loadCountdown() {
    // Decoded before the first tick, so no tick of the countdown waits on a file.
    const std::string uiType = recordField(SONG, "uiType").toString();
    countdownImages_.clear();
    // A file missing even from the built-in set leaves that beat without it; the song plays on.
    auto missing = [](const std::string& path) {
        RT_LOG(path + " doesn't exist; counting down without it");
        return nullptr;
    };
    // A missing file adds a null instead of being left out, because countdownTick finds pictures
    // by position and a gap would shift the later ones.
    for (const std::string& path : Countdown::images(UiPack::uiJson, uiType, fileExists))
        countdownImages_.push_back(fileExists(path) ? QTBAssets::getBitmapData(path, false) : missing(path));
    bool pixel = Countdown::pixelSuffix(UiPack::uiJson, uiType, pixelUI);
    countdownSounds_.clear();
    // Same rule as for the pictures: one slot per path, null when the file is missing.
    for (const std::string& path : Countdown::sounds(UiPack::uses(uiSmelly), pixel, fileExists))
        countdownSounds_.push_back(fileExists(path) ? QTBAssets::getSound(path) : missing(path));
}

void PlayState::showCountdownImage(BitmapData& picture) {
    auto image = rt::make<FlxSprite>();
    image->loadGraphic(rt::Value(&picture));
    image->scrollFactor->set(0, 0);
    // Scaling comes first, then the hitbox, then centring, because screenCenter works from the
    // width and height that updateHitbox sets.
    if (pixelUI) image->setGraphicSize(rt::floatToInt(image->width * daPixelZoom));
    image->updateHitbox();
    image->screenCenter(FlxAxes::XY);
    add(image.get());
    // Moved before the tween's values are read, so the target y equals the current y. The picture
    // stands 100 pixels below the centre at once and only its alpha changes.
    image->y += 100;
    FlxSprite* shown = image.get();
    auto values = rt::Record::of({{"y", rt::Value(image->y)}, {"alpha", rt::Value(0.0)}});
    auto options =
        rt::Record::of({{"ease", easeValue("cubeInOut", &FlxEase::cubeInOut)},
                        {"onComplete", weakCallback(*this, "countdownImage", [shown](PlayState& s) {
                             // Holds a reference across the removal, so the sprite still exists
                             // when destroy is called on it.
                             rt::Ref<FlxSprite> keep(shown);
                             s.remove(shown, false);
                             shown->destroy();
                         })}});
    // Lasts one beat, 0.5 seconds at a crochet of 500, so a picture has faded out about when the
    // next tick comes.
    FlxTween::tween(image.get(), rt::Value(values), Conductor::crochet / 1000, rt::Value(options));
}

// Returns null instead of failing when the file is missing, cannot be read or decodes to nothing.
// The second argument only completes the log line, saying what happens without the track.
rt::Ref<Sound> PlayState::songTrack(const std::string& path, const std::string& without) {
    if (!QTBAssets::exists(path)) {
        RT_LOG(path + " doesn't exist; " + without);
        return nullptr;
    }
    try {
        rt::Ref<Bytes> bytes = QTBAssets::getBytes(path);
        auto sound = Sound::fromBytes(std::vector<uint8_t>(bytes->data.begin(), bytes->data.end()), path);
        // A decoder result of zero length counts as a failure, since such a track could give the
        // song no usable length.
        if (sound->get_length() > 0) return sound;
        RT_LOG(path + ": no sound can be decoded from it; " + without);
    } catch (const rt::Error& e) {
        RT_LOG(e.what() + ("; " + without));
    }
    return nullptr;
}

void PlayState::startSong() {
    startingSong = false;
    // Stops what was playing before, so it does not run on when the song's own track is missing.
    if (FlxSound* music = FlxG::sound->get_music()) music->stop();
    previousFrameTime = FlxG::game ? FlxG::game->ticks : 0;
    lastReportedPlayheadPosition = 0;

    std::string inst = "assets/music/" + curSong + "_Inst" + ".ogg";
    std::string stressInst = "assets/music/" + curSong + "/Shit_Inst.ogg";
    if (RuleFlags::option("stressTankmen") && QTBAssets::exists(stressInst)) inst = stressInst;
    if (!paused) {
        if (rt::Ref<Sound> track = songTrack(inst, "playing the chart without music"))
            FlxG::sound->playMusic(rt::Value(track), 1, false, nullptr);
    }
    FlxSound* music = FlxG::sound->get_music();
    silent_ = !music;
    // Computed even when there is music, because stepHit falls back on it whenever the music is
    // gone.
    silentLength_ = lastNoteEnd(SONG);
    songLength = music ? music->get_length() : silentLength_;
    if (useSongBar) buildSongPositionBar();
    // The music outlives the state: its end reaches the state only while the state is there. By name,
    // so a script's own endSong runs.
    if (music)
        music->onComplete =
            weakCallback(*this, "PlayState.endSong", [](PlayState& s) { ByName::callMethod(s, "endSong"); });
    // Started right after the music so both begin together; stepHit corrects later drift if the
    // chart needs voices.
    if (vocals) vocals->play(false, 0);
}

void PlayState::buildSongPositionBar() {
    for (FlxBasic* old : {static_cast<FlxBasic*>(songPosBG.get()), static_cast<FlxBasic*>(songPosBar.get()),
                          static_cast<FlxBasic*>(songName.get())})
        if (old) remove(old, false);
    // Written back to songLength, so the bar gets the maximum that stepHit recognises as a sign to
    // rebuild it.
    if (songLength == 0) songLength = lengthlessSong;
    makeSongBar(songBarMax(songLength));
}

// The music leads: the clock takes its time and the voices take the clock's. Without music the
// clock stays as it is and the voices follow it.
void PlayState::resyncVocals() {
    FlxSound* music = FlxG::sound->get_music();
    if (vocals) vocals->pause();
    if (music) {
        // Without a forced restart, a track that is already playing carries on from where it is.
        music->play(false, 0);
        Conductor::songPosition = music->get_time();
    }
    if (vocals) {
        // The position is set while the voices are paused, before they play again, so they resume
        // at the right place.
        vocals->set_time(Conductor::songPosition);
        vocals->play(false, 0);
    }
    presenceWhilePlaying(false);
}

// stepHit passes true and gets a presence with the time left; resyncVocals passes false and gets
// one without it.
void PlayState::presenceWhilePlaying(bool startTimestamp) {
    std::string details = SetupRules::presenceDetails(detailsText, recordField(SONG, "song").toString(),
                                                      storyDifficultyText, accuracy);
    // The text must not be empty when startTimestamp is set, because substr(1) throws on an empty
    // string.
    std::string state = SetupRules::presenceState(accuracy, songScore, misses);
    // The step handler's presence has no line break before the accuracy.
    if (startTimestamp) state = state.substr(1);
    // The time left is in milliseconds: a 120000 long song at 30000 sends 90000.
    DiscordClient::changePresence(details, rt::Value(state), rt::Value(iconRPC), rt::Value(startTimestamp),
                                  rt::Value(startTimestamp ? songLength - Conductor::songPosition : 0.0),
                                  rt::Value(playingAsRpc));
}
