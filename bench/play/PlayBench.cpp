// The play state's frame (update and draw on the null renderer) over a generated dense chart of
// four minutes (12,000 notes, heads and sustain pieces, both sides, played by the game itself),
// beside the same frame over an empty chart, and the whole song's time against its length.
//   cd <repo> && build/<dir>/bench/play/play_bench
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "runtime/Array.h"
#include "runtime/Record.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/play/PlayState.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Song.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr double songMs = 4 * 60 * 1000;
constexpr double bpm = 150; // a step of 100 ms, so a 100 ms hold is one piece
constexpr int heads = 6000; // each with one piece: 12,000 notes

rt::Value denseChart(bool empty) {
    rt::Value song = Song::loadFromJson("tutorial", "tutorial");
    song.asRecord()->set("bpm", rt::Value(bpm));
    auto sections = rt::make<rt::Array>();
    const double sectionMs = 16 * 60000 / bpm / 4;
    const int count = int(songMs / sectionMs) + 1;
    const double gap = songMs / heads;
    int next = 0;
    for (int i = 0; i < count; ++i) {
        auto notes = rt::make<rt::Array>();
        while (!empty && next < heads && next * gap < (i + 1) * sectionMs) {
            double time = 3000 + next * gap;
            notes->push(rt::Value(rt::Array::of({rt::Value(time), rt::Value(next % 8), rt::Value(100.0)})));
            ++next;
        }
        sections->push(rt::Value(rt::Record::of({{"sectionNotes", rt::Value(notes)},
                                                 {"mustHitSection", rt::Value(i % 2 == 0)},
                                                 {"lengthInSteps", rt::Value(16)}})));
    }
    song.asRecord()->set("notes", rt::Value(sections));
    return song;
}

struct Result {
    double meanMs = 0, worstMs = 0, totalS = 0;
    int worstFrame = 0;
    double steadyWorstMs = 0; // after the first second, once the set-up's last loads are done
    size_t notes = 0;
};

Result run(bool empty) {
    PlayState::SONG = denseChart(empty);
    auto state = rt::make<PlayState>();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state.get()));
    game->step(1.0 / 60);
    Result r;
    r.notes = state->unspawnNotes->size();
    const int frames = int((songMs + 3000) / (1000.0 / 60));
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        game->step(1.0 / 60);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        r.meanMs += ms;
        if (i >= 60) r.steadyWorstMs = std::max(r.steadyWorstMs, ms);
        if (ms > r.worstMs) {
            r.worstMs = ms;
            r.worstFrame = i;
        }
    }
    r.totalS = r.meanMs / 1000;
    r.meanMs /= frames;
    state = nullptr;
    game = nullptr;
    return r;
}

} // namespace

int main() {
    FlxG::headless = true;
    Main::recordCwd();
    OptionsHandler::needToRefresh = true;
    DifficultyManager::init();
    ModifierState::init();
    ModifierState::namedModifiers->get("demo").asRecord()->set("value", rt::Value(true));
    Result dense = run(false);
    Result none = run(true);
    std::printf("dense chart (%zu notes): %.3f ms a frame on average, %.3f ms at worst (frame %d)\n",
                dense.notes, dense.meanMs, dense.worstMs, dense.worstFrame);
    std::printf("empty chart:              %.3f ms a frame on average, %.3f ms at worst (frame %d)\n",
                none.meanMs, none.worstMs, none.worstFrame);
    std::printf("worst after the first second: %.3f ms dense, %.3f ms empty\n", dense.steadyWorstMs,
                none.steadyWorstMs);
    std::printf("whole dense song: %.2f s for %.0f s of song, %.0fx real time\n", dense.totalS, songMs / 1000,
                songMs / 1000 / dense.totalS);
    return 0;
}
