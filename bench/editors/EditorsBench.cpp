// The song wizard's Finish with three charts of 12,000 notes and 20 MB of audio (beside reading
// and writing the same bytes once), the song picker over 500 songs (its opening and its frames)
// and the offset editor's frame with two characters, each beside a frame of an empty state.
//   cd <repo> && build/<dir>/bench/editors/editors_bench
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/platform/FileSystem.h"
#include "runtime/Array.h"
#include "source/core/Bytes.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/core/QTBAssets.h"
#include "source/editors/AnimationDebug.h"
#include "source/editors/NewSongState.h"
#include "source/editors/SelectSongsState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Frames {
    double mean = 0, worst = 0;
};
// The caller takes the first step itself, so set-up done in that step stays out of these figures.
// Each frame adds its share to the mean, so no division is needed at the end.
Frames frames(FlxGame& game, int count = 200) {
    Frames f;
    for (int i = 0; i < count; ++i) {
        auto start = Clock::now();
        game.step(1.0 / 60);
        double ms = msSince(start);
        f.mean += ms / count;
        f.worst = std::max(f.worst, ms);
    }
    return f;
}

// The baseline that the picker and the offset editor are printed beside: the same loop over a
// state with nothing in it.
double emptyFrame() {
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(rt::make<FlxState>()));
    game->step(1.0 / 60);
    return frames(*game).mean;
}

// Notes are 100 ms apart, one step at 150 bpm, so 16 of them fill a section exactly. 12000 notes
// make 750 sections; 20 would make two, with 16 and 4 notes.
std::string chart(int notes) {
    std::string text = "{\"song\": {\"song\": \"x\", \"bpm\": 150, \"speed\": 2, \"notes\": [";
    for (int section = 0; section * 16 < notes; ++section) {
        text += std::string(section ? "," : "") +
                "{\"lengthInSteps\": 16, \"mustHitSection\": true, \"sectionNotes\": [";
        // The second condition cuts the last section short when the count is no multiple of 16.
        for (int i = 0; i < 16 && section * 16 + i < notes; ++i)
            text += std::string(i ? "," : "") + "[" + std::to_string((section * 16 + i) * 100) + ", " +
                    std::to_string(i % 4) + ", 0]";
        text += "]}";
    }
    return text + "]}}";
}

// Leaves its input files in `picks`, and measures plain copying of them before the wizard handles
// the same five files. Relative paths resolve in the scratch directory that main has entered.
void songWizard(const fs::path& picks) {
    for (const char* name : {"easy.json", "normal.json", "hard.json"})
        std::ofstream(picks / name) << chart(12000);
    // Real Ogg Vorbis at the front, as Finish checks, grown to 10 MB with bytes after its last page.
    std::ifstream song("assets/music/overdrive_Inst.ogg", std::ios::binary);
    std::string audio((std::istreambuf_iterator<char>(song)), std::istreambuf_iterator<char>());
    // resize sets the exact length, so the two audio files come to 20 MB together whatever the
    // song's own size.
    audio.resize(10 * 1024 * 1024, '\x5a');
    std::ofstream(picks / "inst.ogg", std::ios::binary) << audio;
    std::ofstream(picks / "voices.ogg", std::ios::binary) << audio;

    // The peer: each file is read whole and written once, with no parsing or checking, under names
    // of its own beginning with "peer-".
    auto start = Clock::now();
    for (const char* name : {"easy.json", "normal.json", "hard.json", "inst.ogg", "voices.ogg"}) {
        auto bytes = FileSystem::readBytes((picks / name).string());
        QTBAssets::saveBytes(std::string("assets/music/peer-") + name,
                             Bytes(std::string(bytes.begin(), bytes.end())));
    }
    double peerMs = msSince(start);

    // The bench keeps its own reference, because it fills in the wizard's fields directly after
    // handing the state to the game.
    auto wizard = rt::make<NewSongState>();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(wizard.get()));
    // One frame runs before the fields are touched, which also keeps the state's opening out of
    // the timing.
    game->step(1.0 / 60);
    wizard->nameText->set_text("BenchSong");
    // Pushed in the order easy, normal, hard, as full paths, in place of picking the files by
    // hand.
    for (const char* name : {"easy.json", "normal.json", "hard.json"})
        wizard->coolDiffFiles->push(rt::Value((picks / name).string()));
    wizard->instPath = rt::Value((picks / "inst.ogg").string());
    wizard->voicePath = rt::Value((picks / "voices.ogg").string());
    start = Clock::now();
    // Called directly rather than through a button, so the figure holds this call alone and no
    // frame around it.
    wizard->writeCharacters();
    double finishMs = msSince(start);
    std::printf(
        "song wizard: Finish with three charts of 12000 notes and 20 MB of audio %.1f ms; reading and "
        "writing the same bytes once %.1f ms\n",
        finishMs, peerMs);
}

void songPicker(double empty) {
    std::string list = "[{\"name\": \"Many\", \"songs\": [";
    for (int i = 0; i < 500; ++i)
        list += std::string(i ? "," : "") + "\"song" + std::to_string(i) + "\"";
    // The temporary stream closes at the end of this statement, so the list is complete on disk
    // before the picker is made. It replaces the scratch copy, not the repository's file.
    std::ofstream("assets/data/freeplaySongJson.jsonc") << list << "]}]";
    // The picker is a substate and needs a running state to open over; this empty one adds little
    // to its frames.
    auto host = rt::make<FlxState>();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(host.get()));
    game->step(1.0 / 60);
    // The opening time covers constructing the picker, attaching it and the first frame with it.
    auto start = Clock::now();
    auto picker = rt::make<SelectSongsState>();
    host->openSubState(picker.get());
    game->step(1.0 / 60);
    double openMs = msSince(start);
    Frames f = frames(*game);
    std::printf("song picker over 500 songs: opens in %.1f ms; a frame %.3f ms on average, %.3f ms at worst "
                "(an empty state's frame %.3f ms)\n",
                openMs, f.mean, f.worst, empty);
}

void offsetEditor(double empty) {
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(rt::make<AnimationDebug>("dad", "bf")));
    game->step(1.0 / 60);
    Frames f = frames(*game);
    std::printf(
        "offset editor with dad and bf: a frame %.3f ms on average, %.3f ms at worst (an empty state's "
        "frame %.3f ms)\n",
        f.mean, f.worst, empty);
}

} // namespace

int main() {
    FlxG::headless = true;
    auto scratch = fs::temp_directory_path() / "quovel-editors-bench";
    // Clears what an interrupted earlier run may have left, so that the copy starts from an empty
    // directory.
    fs::remove_all(scratch);
    fs::create_directories(scratch / "picks");
    // Must come before the change of directory, as "assets" is relative to where the bench was
    // started.
    fs::copy("assets", scratch / "assets", fs::copy_options::recursive);
    fs::current_path(scratch);
    // Recorded only after the move, so that the game's working directory is the scratch one and
    // its writes stay there.
    Main::recordCwd();
    OptionsHandler::needToRefresh = true;
    double empty = emptyFrame();
    songWizard(scratch / "picks");
    songPicker(empty);
    offsetEditor(empty);
    // Steps out of the scratch directory first, so that the process is not standing in the tree it
    // deletes.
    fs::current_path("/");
    fs::remove_all(scratch);
    return 0;
}
