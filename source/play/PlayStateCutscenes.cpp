// PlayState's intros: the school intro's fading cover and the scripted cutscenes of the list.
#include "source/play/PlayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/audio/FlxSoundList.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxTimerManager.h"
#include "engine/fx/FlxTween.h"
#include "engine/fx/FlxTweenManager.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "source/core/OptionalContent.h"
#include "source/play/RecordField.h"

// Looks up the chart's cutsceneType in the cutscene list. A type that is not listed gets the
// fading cover, an entry that is not a string starts the countdown at once, and a string is run as
// a script that watchCutscene then keeps an eye on.
void PlayState::customIntro(FlxBasic* box) {
    rt::Value list = OptionalContent::json(cutsceneListPath);
    std::string type = recordField(SONG, "cutsceneType").toString();
    rt::Value entry = recordField(list, type);
    if (entry.isNull()) {
        schoolIntro(box);
        return;
    }
    // A cutscene that cannot run plays as none: without it nothing would start the countdown.
    if (!entry.isString()) {
        RT_LOG(std::string(cutsceneListPath) + ": the cutscene " + type + " names " + entry.typeName() +
               ", not a script; no cutscene");
        startCountdown();
        return;
    }
    // The script starts the countdown itself (or shows the box, which does).
    makeHaxeState("cutscene", std::string(cutsceneFolder) + type + "/", "../" + entry.asString());
    // No state under this name means the script did not load, so nothing else would start the
    // song.
    if (!hscriptStates->exists("cutscene")) {
        startCountdown();
        return;
    }
    // The script may have started the countdown while it loaded, and then there is nothing to wait
    // for.
    awaitingCutscene_ = !startedCountdown;
    cutsceneIdle_ = 0;
}

void PlayState::watchCutscene(double elapsed) {
    if (!awaitingCutscene_) return;
    if (startedCountdown) {
        awaitingCutscene_ = false;
        return;
    }
    // The script's timers, tweens and sounds, and a dialogue box it showed, all end in the
    // countdown; while any is pending the cutscene is still going.
    bool sounding = false;
    if (FlxG::sound)
        for (const rt::Ref<FlxSound>& sound : FlxG::sound->list->members())
            sounding = sounding || (sound && sound->get_playing());
    const bool pending = FlxTimer::get_globalManager()->get_length() > 0 ||
                         FlxTween::get_globalManager()->get_length() > 0 || sounding ||
                         (doof && indexOf(doof.get()) >= 0);
    // Any pending work sets the count back to 0, so the limit must pass in one unbroken idle
    // stretch.
    cutsceneIdle_ = pending ? 0 : cutsceneIdle_ + elapsed;
    if (cutsceneIdle_ < cutsceneIdleLimit) return;
    awaitingCutscene_ = false;
    RT_LOG(scriptFiles_["cutscene"] + ": the cutscene started nothing for " +
           rt::floatToString(cutsceneIdleLimit) + " s and never started the song; starting the countdown");
    startCountdown();
}

// Serves both ends of a song: customIntro uses it to lead in, and endSong passes false for start
// so that a missing box leads to endForReal.
void PlayState::schoolIntro(FlxBasic* box, bool start) {
    auto cover = rt::make<FlxSprite>(-100, -100);
    cover->makeGraphic(FlxG::width * 2, FlxG::height * 2, int32_t(0xFF000000));
    cover->scrollFactor->set(0, 0);
    add(cover.get());
    // The cover is hidden at once here, but its fade still runs, so the box appears after the same
    // delay.
    if (recordField(SONG, "cutsceneType").toString() == "angry-senpai") remove(cover.get(), false);
    rt::Weak<PlayState> self(this);
    rt::Ref<FlxBasic> shown(box);
    auto timer = rt::make<FlxTimer>();
    // The callback holds the cover and the box strongly, so they outlive their removal from the
    // state. The state is held weakly, and nothing happens if it is gone.
    timer->start(0.3,
                 rt::Value(rt::makeFunction("schoolIntro",
                                            [self, cover, shown, start](const rt::Args& a) {
                                                PlayState* state = self.get();
                                                if (auto* fired = a[0].as<FlxTimer>(); state && fired)
                                                    state->fadeCover(*fired, *cover, shown.get(), start);
                                                return rt::Value();
                                            })),
                 1);
}

void PlayState::fadeCover(FlxTimer& timer, FlxSprite& cover, FlxBasic* box, bool start) {
    // From full alpha, six steps leave 0.1 and the seventh reaches 0, so the fade takes about 2.1
    // seconds.
    cover.set_alpha(cover.get_alpha() - 0.15);
    if (cover.get_alpha() > 0) {
        timer.reset(0.3);
        return;
    }
    // A box wins over the start flag, because the dialogue itself then leads on to the countdown
    // or the end.
    if (box) {
        inCutscene = true;
        add(box);
    } else if (start) {
        startCountdown();
    } else {
        endForReal();
    }
    remove(&cover, false);
}
