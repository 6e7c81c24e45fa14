// The play state's frame (update and draw on the null renderer, the game playing both sides in
// demo mode) over the pack's densest chart and over generated dense charts, each beside the same
// frame over an empty chart in the same run; then how long the largest chart takes to build, what
// it holds a note, and the frames of the song's end into the results screen; and the most heap a
// chart of 100,000 long holds takes while it plays, beside its goal.
//   cd <repo> && build/<dir>/bench/play/play_bench
// Charts play on the tutorial's music, so a generated chart is as long as its music (a longer
// one ends with it).
#include "bench/common/Resident.h"
#include "bench/play/ChartMaker.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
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
#include <functional>
#include <malloc.h>

namespace {

constexpr double frameS = 1.0 / 60;

// The heap with the blocks too large for it, which malloc maps on their own (a plan of millions of
// notes is one such block).
double heldMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Result {
    int notes = 0;
    double buildMs = 0;     // the state made and its first frame, which creates it
    double builtHeapMb = 0; // heap the built state holds
    double meanMs = 0;      // frames after the first second, before the song ends
    double steadyWorstMs = 0;
    double endWorstMs = 0; // from the song's end through the results screen's first two seconds
    double leaveMs = 0;    // the frame that switches away and frees the play state
    double rssAt1s = 0, rssBeforeEnd = 0;
    double peakHeapMb = 0; // the most memory allocated over the state's start, at any frame of the song
    int misses = 0;
};

Result play(const rt::Value& chart) {
    PlayState::SONG = chart;
    Result r;
    const double heapBefore = Resident::heapMegabytes();
    const double heldBefore = heldMegabytes();
    auto start = std::chrono::steady_clock::now();
    // Only the game holds the state, so the switch at the song's end frees it as in play.
    rt::Ref<FlxGame> game;
    PlayState* state;
    {
        auto made = rt::make<PlayState>();
        state = made.get();
        game = rt::make<FlxGame>(1280, 720, rt::Value(state));
    }
    game->step(frameS);
    r.buildMs = msSince(start);
    r.builtHeapMb = Resident::heapMegabytes() - heapBefore;
    r.peakHeapMb = heldMegabytes() - heldBefore;
    r.notes = state->notesToCome();
    int steady = 0;
    bool left = false;
    for (int frame = 1, after = 0; frame < 60 * 200 && after < 120; ++frame) {
        auto t = std::chrono::steady_clock::now();
        game->step(frameS);
        double ms = msSince(t);
        if (!left) r.peakHeapMb = std::max(r.peakHeapMb, heldMegabytes() - heldBefore);
        if (!left && FlxG::state != state) {
            left = true;
            r.leaveMs = ms;
            r.misses = PlayState::misses;
        }
        // The frame that ends the song counts as the end's, not as a steady one.
        if (left || state->endingSong) {
            r.endWorstMs = std::max(r.endWorstMs, ms);
            if (left) ++after;
        } else if (frame > 60) {
            r.meanMs += ms;
            ++steady;
            r.steadyWorstMs = std::max(r.steadyWorstMs, ms);
            r.rssBeforeEnd = Resident::megabytes();
        } else if (frame == 60) {
            r.rssAt1s = Resident::megabytes();
        }
    }
    r.meanMs /= std::max(1, steady);
    return r;
}

// Best of three runs, field by field, as the machine may be busy with other work; misses are the
// most of any run.
Result bestOfThree(const std::function<rt::Value()>& chart) {
    Result best = play(chart());
    for (int i = 0; i < 2; ++i) {
        Result r = play(chart());
        best.buildMs = std::min(best.buildMs, r.buildMs);
        best.builtHeapMb = std::min(best.builtHeapMb, r.builtHeapMb);
        best.meanMs = std::min(best.meanMs, r.meanMs);
        best.steadyWorstMs = std::min(best.steadyWorstMs, r.steadyWorstMs);
        best.endWorstMs = std::min(best.endWorstMs, r.endWorstMs);
        best.leaveMs = std::min(best.leaveMs, r.leaveMs);
        if (r.rssBeforeEnd - r.rssAt1s < best.rssBeforeEnd - best.rssAt1s) {
            best.rssAt1s = r.rssAt1s;
            best.rssBeforeEnd = r.rssBeforeEnd;
        }
        best.misses = std::max(best.misses, r.misses);
    }
    return best;
}

void print(const char* name, const Result& r) {
    std::printf("%-34s %7d %8.3f %8.3f %9.1f %8.1f %+8.1f MB %8.0f ms %6d\n", name, r.notes, r.meanMs,
                r.steadyWorstMs, r.endWorstMs, r.leaveMs, r.rssBeforeEnd - r.rssAt1s, r.buildMs, r.misses);
}

} // namespace

int main() {
    FlxG::headless = true;
    Main::recordCwd();
    OptionsHandler::needToRefresh = true;
    DifficultyManager::init();
    ModifierState::init();
    ModifierState::namedModifiers->get("demo").asRecord()->set("value", rt::Value(true));

    // The game logs as it goes; the table comes after.
    Result empty = bestOfThree([] { return ChartMaker::dense(0, ChartMaker::musicSeconds); });
    Result pack = bestOfThree([] { return Song::loadFromJson("overdrive-hard", "overdrive"); });
    Result dense = bestOfThree([] { return ChartMaker::dense(10000, ChartMaker::musicSeconds); });
    Result huge = bestOfThree([] { return ChartMaker::dense(100000, ChartMaker::musicSeconds); });
    // A hold's pieces are made as it comes near: a chart of long holds holds its heads, not its
    // pieces. One run: it is as long as the music.
    constexpr double holdGoalMb = 200;
    Result holds = play(ChartMaker::holds(100000, 10000, 100));
    std::printf("\n%-34s %7s %8s %8s %9s %8s %11s %11s %6s\n", "chart (demo, headless)", "notes", "mean ms",
                "worst ms", "end ms", "leave ms", "resident", "built in", "misses");
    print("empty chart", empty);
    print("pack's densest (overdrive, hard)", pack);
    print("generated, 10,000 notes in 65 s", dense);
    print("generated, 100,000 notes in 65 s", huge);
    print("100,000 holds of 10 s, one each 0.1 s", holds);
    std::printf("mean and worst: steady frames, after the first second and before the song ends; end: the\n"
                "worst frame from the song's end through the results screen's first two seconds; leave: the\n"
                "frame that frees the play state; resident: growth over the steady frames\n");
    std::printf("100,000 notes hold %.2f KB a note of heap once built (beside the empty chart)\n",
                (huge.builtHeapMb - empty.builtHeapMb) * 1024 / huge.notes);
    std::printf("100,000 holds of 10 s each hold at most %+.1f MB allocated over the state's start "
                "(goal: under %+.0f MB)\n",
                holds.peakHeapMb, holdGoalMb);
    return 0;
}
