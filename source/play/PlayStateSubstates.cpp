// PlayState's sub-state hooks (the song freezes under the pause and game-over screens), the
// camera punch and the presence a script asks for.
#include "source/play/PlayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxEase.h"
#include "engine/fx/FlxTween.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "runtime/Record.h"
#include "source/core/DiscordClient.h"
#include "source/core/QTBAssets.h"
#include "source/input/PlayerSettings.h"
#include "source/play/PlayPresence.h"
#include "source/play/RecordField.h"
#include "source/rules/Conductor.h"

namespace {

// Null both when there is no sound front end and when no music is loaded, so callers need a single
// check.
FlxSound* currentMusic() {
    return FlxG::sound ? FlxG::sound->get_music() : nullptr;
}

// Takes a snapshot of the song name, difficulty, accuracy, score and misses, so the presence lines
// are built from plain values.
PlayPresence::Play playOf(const PlayState& state) {
    return {recordField(PlayState::SONG, "song").toString(), state.storyDifficultyText, state.accuracy,
            state.songScore, PlayState::misses};
}

void send(const PlayPresence::Line& line, const PlayState& state, const rt::Value& imageText) {
    DiscordClient::changePresence(line.details, rt::Value(line.state), rt::Value(state.iconRPC),
                                  rt::Value(line.startNow), rt::Value(line.endMs), imageText);
}

void setPlayerOneScheme(const KeyboardScheme& scheme) {
    if (PlayerSettings::player1) PlayerSettings::player1->setKeyboardScheme(scheme);
}

} // namespace

// A text file that can't be read must not stop the player from pausing, so the error is caught and
// the fallback returned. The message is logged only the first time, as each pause comes through
// here.
std::string PlayState::pausePresenceText() {
    try {
        return QTBAssets::getText(pausePresencePath);
    } catch (const rt::Error& e) {
        std::string line = std::string(e.what()) + " Using \"" + pausePresenceFallback + "\"";
        if (rt::LogOnce::first(line)) RT_LOG(line);
        return pausePresenceFallback;
    }
}

bool PlayState::countdownRunning() const {
    // Before the countdown exists (an intro still playing) there is nothing to freeze.
    return startTimer && !startTimer->finished;
}

// The caller must set paused before calling, as handleDebugKeys and checkDeath do. Without it the
// sub-state still opens, but the music, vocals and countdown are not frozen.
void PlayState::openSubState(FlxSubState* sub) {
    if (paused) {
        if (FlxSound* music = currentMusic()) {
            music->pause();
            if (vocals) vocals->pause();
        }
        // Player one gets the solo keys under any paused sub-state, whatever the mode;
        // closeSubState puts the duo keys back.
        setPlayerOneScheme(KeyboardScheme::Solo(false));
        send(PlayPresence::paused(pausePresenceText(), playOf(*this)), *this, rt::Value(playingAsRpc));
        if (countdownRunning()) startTimer->active = false;
    }
    MusicBeatState::openSubState(sub);
}

// Undoes openSubState while paused is still set, then clears it. In opponent play without duo,
// player one's scheme is left as openSubState set it.
void PlayState::closeSubState() {
    if (paused) {
        // Before startSong there is no running track to line the vocals up with, hence the
        // startingSong test.
        if (currentMusic() && !startingSong) resyncVocals();
        if (!opponentPlayer && !duoMode)
            setPlayerOneScheme(KeyboardScheme::Solo(false));
        else if (duoMode)
            setPlayerOneScheme(KeyboardScheme::Duo(true));
        if (countdownRunning()) startTimer->active = true;
        paused = false;
        // Not simply the opposite of countdownRunning: with no timer yet, both are false, and the
        // presence must not show a running song.
        bool songRunning = startTimer && startTimer->finished;
        send(PlayPresence::resumed(customPrecence.get(), playOf(*this), songRunning, songLength,
                                   Conductor::songPosition),
             *this, rt::Value(playingAsRpc));
    }
    MusicBeatState::closeSubState();
}

// Zooms to 1.3 over four steps. stepCrochet is in milliseconds and the tween takes seconds: at 150
// ms a step, 150 * 4 / 1000 gives 0.6 s.
void PlayState::tweenCamIn() {
    FlxCamera* camera = camGame ? camGame.get() : FlxG::camera;
    if (!camera) return;
    rt::Value ease(rt::makeFunction("FlxEase.elasticInOut", [](const rt::Args& a) {
        return rt::Value(FlxEase::elasticInOut(a[0].asFloat()));
    }));
    FlxTween::tween(camera, rt::Value(rt::Record::of({{"zoom", rt::Value(1.3)}})),
                    Conductor::stepCrochet * 4 / 1000, rt::Value(rt::Record::of({{"ease", ease}})));
}

// Passes a null image text, unlike the pause and resume lines, which send playingAsRpc.
void PlayState::updatePrecence() {
    send(PlayPresence::playing(customPrecence.get(), playOf(*this)), *this, rt::Value());
}
