/*
 * Takes the chart out of the editor and brings another one in: as JSON through a save dialog or
 * into the autosave slot, and back from that slot or from a chart file. A successful load does not
 * patch the open editor. It replaces the play state's chart and resets the state, so the editor is
 * built again on it, while a failed load logs a line and leaves the chart alone. The song's
 * instrumental and voices are also loaded here, and both are left paused.
 */
#include "source/editors/ChartingState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/NativeCallback.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"
#include "source/core/TitleSoundExt.h"
#include "source/play/PlayState.h"
#include "source/rules/ChartCheck.h"
#include "source/rules/LowerCase.h"
#include "source/rules/Song.h"

namespace {

// Both writers wrap the chart in an outer record under "song", so an autosave and a saved file
// have the same shape.
rt::Value root(const rt::Value& song) {
    return rt::Value(rt::Record::of({{"song", song}}));
}

// A chart a load brought in becomes the current chart, and the editor opens again on it.
void reopenOn(const rt::Value& chart, const std::string& source) {
    // Both statics must be set before the reset, because the next opening starts from them.
    PlayState::SONG = chart;
    ChartingState::chartSource = source;
    FlxG::resetState();
}

} // namespace

void ChartingState::saveLevel() {
    std::string text;
    try {
        text = CoolUtil::stringifyJson(root(_song));
    } catch (const rt::Error& e) {
        tell(std::string("Save: the chart cannot be written as JSON: ") + e.what());
        return;
    }
    if (text.empty()) return;
    // The answer comes after the dialog closes; the editor may have been left by then.
    rt::Weak<ChartingState> self(this);
    QTBAssets::askToSave(lowerCase(song().get("song").toString()) + ".json", rt::Value(text),
                         [self](const std::string& why) {
                             if (ChartingState* editor = self.get(); editor && editor->messageText)
                                 editor->messageText->set_text(why);
                         });
}

void ChartingState::autosaveSong() {
    if (!FlxG::save) return;
    try {
        // The text is built before set runs, so a chart that cannot be written leaves the previous
        // autosave in place.
        FlxG::save->data->set("autosave", CoolUtil::stringifyJson(root(_song), false));
    } catch (const rt::Error& e) {
        RT_LOG(std::string("autosave: the chart cannot be written as JSON: ") + e.what());
        return;
    }
    FlxG::save->flush();
}

void ChartingState::loadAutosave() {
    rt::Value text = FlxG::save ? FlxG::save->data->get("autosave") : rt::Value();
    // A missing save and a missing key both end here, as a value that is no string.
    if (!text.isString()) {
        RT_LOG("load autosave: the save holds no autosave; the chart stays as it was");
        return;
    }
    rt::Value chart;
    try {
        chart = Song::parseJSONshit(text.asString());
    } catch (const rt::Error& e) {
        RT_LOG(std::string("autosave: ") + e.what() + "; the chart stays as it was");
        return;
    }
    rt::Record* record = chart.asRecord();
    if (!record) {
        RT_LOG("autosave: it holds no \"song\" record; the chart stays as it was");
        return;
    }
    ChartCheck::clean(*record, "autosave");
    reopenOn(chart, "autosave");
}

void ChartingState::loadJson(const std::string& name) {
    const std::string lower = lowerCase(name);
    rt::Value chart;
    try {
        chart = Song::loadFromJson(lower, lower);
    } catch (const rt::Error& e) {
        RT_LOG(std::string("Reload JSON: ") + e.what() + " The chart stays as it was.");
        return;
    }
    // The lowered name serves as both folder and file: "Fresh" is reported as
    // assets/data/fresh/fresh.json.
    reopenOn(chart, "assets/data/" + lower + "/" + lower + ".json");
}

void ChartingState::loadSong(const std::string& daSong) {
    if (FlxSound* old = FlxG::sound->get_music()) old->stop();
    // A missing track is one log line and stays silent; the empty music still keeps time at 0.
    rt::Ref<Sound> inst =
        OptionalContent::sound("assets/music/" + daSong + "_Inst" + TitleSoundExt::soundExt);
    FlxG::sound->playMusic(inst ? rt::Value(inst) : rt::Value(), 0.6, true, nullptr);
    FlxSound* music = FlxG::sound->get_music();
    if (song().get("needsVoices").truthy()) {
        if (vocals) vocals->stop();
        vocals = nullptr;
        if (auto voices =
                OptionalContent::sound("assets/music/" + daSong + "_Voices" + TitleSoundExt::soundExt)) {
            // Without a voices track vocals stays null, which voicesOn reads as no voices.
            vocals = rt::make<FlxSound>();
            vocals->loadEmbedded(rt::Value(voices), false, false, rt::Value());
            FlxG::sound->list->add(vocals.get());
        }
    }
    // playMusic starts the track at once, so it is paused here and the editor waits for the space
    // key.
    music->pause();
    if (voicesOn()) vocals->pause();
    // At the end of the song both tracks are paused and rewound to 0, then changeSection with its
    // default goes back to section 0.
    music->onComplete = weakCallback(*this, "ChartingState.musicEnded", [](ChartingState& s) {
        if (s.voicesOn()) {
            s.vocals->pause();
            s.vocals->set_time(0);
        }
        FlxSound* m = FlxG::sound->get_music();
        m->pause();
        m->set_time(0);
        s.changeSection();
    });
}
