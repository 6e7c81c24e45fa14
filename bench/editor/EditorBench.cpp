// The chart editor over a generated chart of 12,000 note entries (150 sections of 80 at 150 bpm,
// sustains and kinds mixed), beside the same editor over an empty chart: opening to the first
// drawn frame, frames with the music playing, a section's redraw, section changes, the swap, a
// placed note with its autosave, Save's text, and memory over 1,000 section changes.
//   cd <repo> && build/<dir>/bench/editor/editor_bench
#include "bench/common/BenchChart.h"
#include "bench/common/Resident.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/input/FlxMouse.h"
#include "engine/save/FlxSave.h"
#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/core/Main.h"
#include "source/editors/ChartingState.h"
#include "source/play/PlayState.h"
#include "source/rules/Song.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// Uses the steady clock, so a change of the system time during a run cannot distort the result.
double msOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The mean of n runs.
double meanMs(int n, const std::function<void()>& work) {
    // The runs follow each other without a reset, so work that changes the editor starts from what
    // the previous run left. n must be above zero, as the sum is divided by it.
    double total = 0;
    for (int i = 0; i < n; ++i)
        total += msOf(work);
    return total / n;
}

// The empty chart still has 150 sections, only without notes, so the two editors differ in their
// entries and not in song length.
rt::Value chart(bool empty) {
    rt::Value song = Song::loadFromJson("tutorial", "tutorial");
    // Must equal the bpm in Shape, which spaces the notes; otherwise they would drift out of their
    // sections.
    song.asRecord()->set("bpm", rt::Value(150));
    BenchChart::Shape shape;
    shape.notesPerSection = empty ? 0 : 80;
    shape.kinds = true;
    song.asRecord()->set("notes", rt::Value(BenchChart::sections(shape)));
    return song;
}

// `state` does not own anything: it points at the state held by `game` and is valid only while
// that game keeps it.
struct Editor {
    rt::Ref<FlxGame> game;
    ChartingState* state = nullptr;
    double openMs = 0;
};

Editor open(bool empty) {
    // The song and section are static, so they are set before the state is constructed.
    PlayState::SONG = chart(empty);
    ChartingState::lastSection = 0;
    Editor e;
    e.openMs = msOf([&] {
        e.game = rt::make<FlxGame>(1280, 720, rt::Value(rt::make<ChartingState>()));
        e.game->step(1.0 / 60);
    });
    e.state = dynamic_cast<ChartingState*>(e.game->state.get());
    return e;
}

struct Frames {
    double mean = 0, worst = 0;
    double steadyWorst = 0; // after the first second, once the music's start is behind
};

// Steps run back to back with a fixed 1/60 s, so 600 frames are ten seconds of game time whatever
// they cost. With 60 frames or fewer, steadyWorst stays 0.
Frames playing(Editor& e, int frames) {
    FlxG::sound->get_music()->play(false, 0);
    Frames f;
    for (int i = 0; i < frames; ++i) {
        double ms = msOf([&] { e.game->step(1.0 / 60); });
        f.mean += ms / frames;
        f.worst = std::max(f.worst, ms);
        if (i >= 60) f.steadyWorst = std::max(f.steadyWorst, ms);
    }
    FlxG::sound->get_music()->pause();
    return f;
}

} // namespace

int main() {
    FlxG::headless = true;
    Main::recordCwd();
    const std::string data = "/tmp/editor-bench-" + std::to_string(getpid());
    // Set before the first game exists, so that save data goes to a directory of this process,
    // which the end of main removes.
    setenv("XDG_DATA_HOME", data.c_str(), 1);

    // The empty editor goes first, so what the process sets up once on first use counts towards
    // its opening and not the dense one's.
    Editor none = open(true);
    Frames noneFrames = playing(none, 600);
    // The first game is released before the second opens, since both work through the same FlxG
    // globals.
    none.game = nullptr;
    Editor dense = open(false);
    FlxG::save->bind("editor-bench", "");
    Frames denseFrames = playing(dense, 600);
    ChartingState& ed = *dense.state;

    std::printf("opening to the first frame: %.1f ms (empty chart %.1f ms)\n", dense.openMs, none.openMs);
    std::printf("a frame with the music playing: %.3f ms mean, %.3f ms worst, %.3f ms worst after the first "
                "second (empty chart %.3f, %.3f, %.3f)\n",
                denseFrames.mean, denseFrames.worst, denseFrames.steadyWorst, noneFrames.mean,
                noneFrames.worst, noneFrames.steadyWorst);
    ed.changeSection(5);
    std::printf("updateGrid of an 80-entry section: %.3f ms\n", meanMs(100, [&] { ed.updateGrid(); }));
    int next = 0;
    // The hundred runs visit sections 0 to 99, so each one lands on a section other than the
    // current one.
    std::printf("changeSection onto a full section: %.3f ms (goal under 0.3 ms)\n",
                meanMs(100, [&] { ed.changeSection(next++ % 150); }));
    // The runs above ended on section 99; the edits below work on section 5 again.
    ed.changeSection(5);
    std::printf("Swap section: %.3f ms\n", meanMs(20, [&] { ed.swapSection(); }));

    // Nobody moves a mouse in a headless run, so the position for the placed note is set by hand.
    FlxG::mouse->x = 60;
    ed.dummyArrow->y = 200;
    double autosave = meanMs(20, [&] { ed.autosaveSong(); });
    rt::Value saved(rt::Record::of({{"song", ed._song}}));
    double text = meanMs(20, [&] { CoolUtil::stringifyJson(saved, false); });
    double flush = meanMs(20, [&] { FlxG::save->flush(); });
    // Each placed note is taken away again, so every run places into the same section.
    double place = meanMs(20, [&] {
        // Both calls are inside the timing, so the autosave's percentage is its share of the pair,
        // not of addNote alone.
        ed.addNote();
        ed.clearSection();
    });
    std::printf("placing a note: %.3f ms, of which the autosave %.3f ms (%.0f %%): its text %.3f ms, the "
                "save object's flush %.3f ms\n",
                place, autosave, 100 * autosave / place, text, flush);
    rt::Value root(rt::Record::of({{"song", ed._song}}));
    std::printf("Save's text: %.1f ms\n", meanMs(5, [&] { CoolUtil::stringifyJson(root); }));

    // A warm-up before the baseline, so that memory taken by the first changes is not counted as
    // growth. It ends on section 99.
    for (int i = 0; i < 100; ++i)
        ed.changeSection(i % 150);
    const double rss = Resident::megabytes(), heap = Resident::heapMegabytes();
    // 999 % 150 is 99, the section the warm-up ended on, so both readings are taken with the same
    // section open.
    for (int i = 0; i < 1000; ++i)
        ed.changeSection(i % 150);
    std::printf("over 1,000 section changes: resident %.1f MB before, %.1f MB after; heap %.1f MB, %.1f MB\n",
                rss, Resident::megabytes(), heap, Resident::heapMegabytes());
    // The game is released before its data directory is deleted, so nothing it writes while
    // closing is left behind.
    dense.game = nullptr;
    std::filesystem::remove_all(data);
    return 0;
}
