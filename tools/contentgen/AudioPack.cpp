/*
 * Synthesises the pack's music and sound effects and writes them as Ogg files, together with the
 * song charts and one dialogue script. Songs and loops are rendered by a Tune, effects by a short
 * recipe of Synth calls, and both end in ogg(), which makes the folder call and encodes the
 * samples. The numbers handed to the synthesiser and the encoder are derived from the file's path,
 * so renaming a file changes them, while adding or reordering files leaves the others alone.
 */
#include "AudioPack.h"

#include "ChartWriter.h"
#include "OggWriter.h"
#include "SongList.h"
#include "Synth.h"
#include "Tune.h"

#include <functional>

namespace {

// Fixed stream serials, one per file, from the file's path.
int serialFor(const std::string& path) {
    // This is the 32-bit FNV-1a hash. The unsigned loop variable keeps bytes above 127 from being
    // sign-extended before the XOR.
    uint32_t h = 2166136261u;
    for (unsigned char c : path)
        h = (h ^ c) * 16777619u;
    // Clearing the top bit keeps the result from turning negative as an int.
    return static_cast<int>(h & 0x7FFFFFFF);
}

void ogg(const PackWriter& out, const std::string& path, const std::vector<float>& samples,
         float quality = 0.1f) {
    // The path needs a slash: without one, rfind gives npos and the whole file name would be
    // passed as the folder.
    out.dir(path.substr(0, path.rfind('/')));
    writeOgg(out.root() + "/" + path, samples, quality, serialFor(path));
}

void effect(const PackWriter& out, const std::string& path, double seconds,
            const std::function<void(Synth&)>& play, double peak = 0.8) {
    // The recipe plays into the Synth first, then master() runs on the finished mix, and the
    // samples are read last; a note added after master() would miss that step. The path's number
    // used here is the same one ogg() takes as the stream serial.
    Synth s(seconds, serialFor(path));
    play(s);
    s.master(peak);
    ogg(out, path, s.samples(), 0.3f);
}

void writeSongs(const PackWriter& out) {
    for (const SongInfo& info : songList()) {
        // One Tune serves both tracks and every chart of the song, so the notes in the charts and
        // in the audio come from the same object.
        Tune tune(info);
        ogg(out, "assets/music/" + info.name + "_Inst.ogg", tune.renderInst());
        ogg(out, "assets/music/" + info.name + "_Voices.ogg", tune.renderVoices(), 0.0f);
        for (const Difficulty& d : difficultyList()) {
            JsonBuilder j;
            auto chart = chartJson(j, info, tune, d);
            out.json("assets/data/" + info.name + "/" + info.name + d.ending + ".json", chart);
            // The play state falls back to the plain tutorial chart, looked up without a folder.
            if (info.name == "tutorial" && d.ending.empty()) out.json("assets/data/tutorial.json", chart);
        }
    }
}

void writeMusic(const PackWriter& out) {
    struct Loop {
        const char* path;
        SongInfo info;
    };
    // Both freakyMenu entries carry the same SongInfo, so a change to the menu tune has to be made
    // in both rows.
    const Loop loops[] = {
        {"assets/music/freakyMenu.ogg", {"menu", 115, 16, 60, 5, 1, "", "", 0}},
        {"assets/music/custom_menu_music/default/freakyMenu.ogg", {"menu", 115, 16, 60, 5, 1, "", "", 0}},
        {"assets/music/custom_menu_music/default/options.ogg", {"options", 100, 8, 57, 6, 1, "", "", 0}},
        {"assets/music/breakfast.ogg", {"pause", 90, 8, 53, 8, 1, "", "", 0}},
        {"assets/music/gameOver.ogg", {"gameover", 100, 8, 50, 9, 1, "", "", 0}},
        {"assets/music/goodScore.ogg", {"good", 150, 8, 62, 12, 1, "", "", 0}},
        {"assets/music/mehScore.ogg", {"meh", 100, 8, 57, 13, 1, "", "", 0}},
        {"assets/music/badScore.ogg", {"bad", 100, 4, 52, 14, 1, "", "", 0}},
        {"assets/images/custom_dialogs/dialogMusic/breeze.ogg", {"breeze", 90, 8, 60, 15, 1, "", "", 0}},
    };
    for (const Loop& l : loops)
        ogg(out, l.path, Tune(l.info).renderInst(true));
    effect(out, "assets/music/gameOverEnd.ogg", 3.0, [](Synth& s) {
        // The bells step by 0.15 and four semitones: 62 at 0, 66 at 0.15 and 70 at 0.3.
        for (int i = 0; i < 3; ++i)
            s.bell(i * 0.15, 2.5, 62 + i * 4);
        s.pad(0, 2.0, 50);
    });
}

void writeSounds(const PackWriter& out) {
    auto scroll = [](Synth& s) { s.bell(0, 0.15, 86, 0.8); };
    auto confirm = [](Synth& s) {
        s.bell(0, 0.5, 79);
        s.bell(0.08, 0.7, 86);
        s.sweep(0, 0.25, 400, 1200, 0.4);
    };
    // The same two recipes go to the plain folder and to the default menu sound set, so both
    // places offer the same file names.
    for (const char* dir : {"assets/sounds/", "assets/sounds/custom_menu_sounds/default/"}) {
        effect(out, std::string(dir) + "scrollMenu.ogg", 0.2, scroll);
        effect(out, std::string(dir) + "confirmMenu.ogg", 0.9, confirm);
    }
    effect(out, "assets/sounds/cancelMenu.ogg", 0.35, [](Synth& s) { s.sweep(0, 0.3, 700, 180); });
    const std::pair<const char*, int> counts[] = {{"intro3", 67}, {"intro2", 69}, {"intro1", 71}};
    // Each count plays its note with a bell twelve semitones, one octave, higher: intro3 has the
    // voice at 67 and the bell at 79. The init-capture copies midi because a C++17 lambda cannot
    // capture a structured binding by name.
    for (auto& [name, midi] : counts)
        effect(out, std::string("assets/sounds/") + name + ".ogg", 0.5, [midi = midi](Synth& s) {
            s.bell(0, 0.45, midi + 12);
            s.voice(0, 0.18, midi, 0.6, 0.6);
        });
    effect(out, "assets/sounds/introGo.ogg", 0.8, [](Synth& s) {
        // The chord sounds an octave up, at 86, 90 and 93, over a voice at 74.
        for (int n : {74, 78, 81})
            s.bell(0, 0.7, n + 12, 0.7);
        s.voice(0, 0.35, 74, 0.1, 0.7);
        s.snare(0, 0.6);
    });
    // The bass rises a semitone per file, 35, 36 and 37, so the three misses differ slightly.
    for (int i = 1; i <= 3; ++i)
        effect(out, "assets/sounds/missnote" + std::to_string(i) + ".ogg", 0.4, [i](Synth& s) {
            s.bass(0, 0.2, 34 + i, 1.0);
            s.noiseBurst(0, 0.15, 0.4, 0.2);
        });
    effect(out, "assets/sounds/hitSound.ogg", 0.15, [](Synth& s) {
        s.hat(0, false, 2.0);
        s.bell(0, 0.1, 96, 0.5);
    });
    const int blips[] = {76, 79, 81, 84};
    // The fourth voice argument depends on the note's remainder by 3: 76 and 79 give 0.4, 81 and
    // 84 give 0.3.
    for (int i = 0; i < 4; ++i)
        effect(out, "assets/sounds/GF_" + std::to_string(i + 1) + ".ogg", 0.15,
               [n = blips[i]](Synth& s) { s.voice(0, 0.08, n, 0.3 + 0.1 * (n % 3)); });
    effect(out, "assets/sounds/qtb_loss_sfx.ogg", 1.8, [](Synth& s) {
        s.sweep(0, 1.2, 500, 60, 0.8);
        s.kick(0, 1.0);
        s.noiseBurst(0, 1.0, 0.3, 0.3);
    });
    // The recipe is the same for both names; what differs is the number derived from the path.
    for (const char* name : {"shocker", "shocker-pixel"})
        effect(out, std::string("assets/sounds/") + name + ".ogg", 1.2, [](Synth& s) {
            s.noiseBurst(0, 1.0, 0.8, 0.9);
            s.kick(0);
        });
    effect(out, "assets/sounds/freshIntro.ogg", 1.0, [](Synth& s) {
        s.sweep(0, 0.8, 200, 900, 0.5);
        s.bell(0.8, 0.2, 84);
    });
    effect(out, "assets/sounds/Lights_Shut_off.ogg", 0.8, [](Synth& s) {
        s.kick(0);
        s.noiseBurst(0, 0.3, 0.5, 0.5);
    });
    // One very short recipe serves two paths, so both copies of pixelText change together.
    auto text = [](Synth& s) { s.lead(0, 0.03, 84, 2.0); };
    effect(out, "assets/images/custom_dialogs/pixelText.ogg", 0.08, text);
    effect(out, "assets/images/custom_dialogs/dialogSounds/pixelText.ogg", 0.08, text);
    effect(out, "assets/images/custom_dialogs/dialogClicks/clickText.ogg", 0.15, [](Synth& s) {
        s.hat(0, false, 2.0);
        s.bell(0, 0.1, 91, 0.6);
    });
}

// The week's first song opens with a short exchange in the marked-up dialogue layout.
void writeDialogue(const PackWriter& out) {
    // The markup refers to breeze and clickText, and the lines below to pixelText. These are base
    // names of files written by writeMusic and writeSounds, so a rename there has to be repeated
    // here.
    const std::string defines =
        "[178[[40[[30[[80[|breeze|*70*=1=#classic#<0.08<>5>(0.2()5){0.08{}4}`hand_textbox`~clickText~";
    // Builds one spoken line: speaker and mood in front, the flip flag as a word, the text at the
    // very end. "Hit it!" starts with ":bf:!normal![" and ends with "~0~Hit it!". The moods used
    // are the animation names that writePortraits gives the portraits of bf and dad.
    auto line = [](const std::string& who, const std::string& mood, bool flip, const std::string& text) {
        return ":" + who + ":!" + mood + "![VCR OSD Mono[]32]*70*=0=+0+-0-<0<>0>;0.04;|" +
               (flip ? "true" : "false") + "|#classic#^pixelText^!#FF1B1530!?#FFD89494?.#FFFFFFFF.~0~" + text;
    };
    std::string text = defines + "\n" + line("dad", "normal", true, "So you want the stage tonight?") + "\n" +
                       line("bf", "happy", false, "Every lane, every beat.") + "\n" +
                       line("dad", "happy", true, "Then sing it back to me. Note for note.") + "\n" +
                       line("bf", "normal", false, "Hit it!") + "\n";
    out.text("assets/data/sunrise/dialog.txt", text);
}

} // namespace

void writeAudioPack(const PackWriter& out) {
    writeSongs(out);
    writeMusic(out);
    writeSounds(out);
    writeDialogue(out);
}
