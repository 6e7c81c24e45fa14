// The menus' frames on the null renderer, each beside an empty state in the same run: the title
// screen's first seconds, and free play with 4, 100 and 1,000 songs and a selection change every
// 10 frames.
//   cd <repo> && build/<dir>/bench/menus/menus_bench
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"
#include "engine/save/FlxSave.h"
#include "runtime/Array.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/TitleState.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/Highscore.h"
#include "source/progress/ModifierState.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr double frameS = 1.0 / 60;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Frames {
    double createMs = 0;                        // the frame that builds the state
    double meanMs = 0, worstMs = 0;             // the frames after it
    double changeMeanMs = 0, changeWorstMs = 0; // the selection changes themselves
};

// Runs the state for `frames` frames after the one that creates it, each started a 60th of a second
// after the last as in play (work a screen hands to other threads gets the time it has there);
// after the first second, every `every` frames (when given), `change` runs before the frame and is
// timed on its own.
Frames run(rt::Ref<FlxState> made, int frames, int every = 0,
           const std::function<void(FlxState&)>& change = {}) {
    FlxState* state = made.get();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state));
    made = nullptr;
    Frames f;
    int changes = 0;
    auto due = std::chrono::steady_clock::now();
    for (int i = 0; i <= frames; ++i) {
        std::this_thread::sleep_until(due);
        due += std::chrono::microseconds(16667);
        const bool changing = every > 0 && i >= 60 && i % every == 0;
        if (changing) {
            auto c = std::chrono::steady_clock::now();
            change(*state);
            double ms = msSince(c);
            f.changeMeanMs += ms;
            f.changeWorstMs = std::max(f.changeWorstMs, ms);
            ++changes;
        }
        auto t = std::chrono::steady_clock::now();
        game->step(frameS);
        double ms = msSince(t);
        if (i == 0) {
            f.createMs = ms;
            continue;
        }
        f.meanMs += ms;
        f.worstMs = std::max(f.worstMs, ms);
    }
    f.meanMs /= frames;
    f.changeMeanMs /= std::max(1, changes);
    return f;
}

rt::Ref<rt::Array> songList(int count) {
    static const std::array<const char*, 4> pack{"tutorial", "skyline", "sunrise", "overdrive"};
    auto list = rt::make<rt::Array>();
    for (int i = 0; i < count; ++i)
        list->push(rt::Value(std::string(pack[size_t(i) % pack.size()])));
    return list;
}

} // namespace

int main() {
    FlxG::headless = true;
    Main::recordCwd();
    OptionsHandler::needToRefresh = true;
    // A save of its own under a scratch data folder, so the player's is never touched.
    std::string data = "/tmp/quovel-menus-bench-" + std::to_string(getpid());
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    auto save = rt::make<FlxSave>();
    FlxG::save = save.get();
    save->bind("menus-bench", "");
    PlayerSettings::init();
    Highscore::load();
    DifficultyManager::init();
    ModifierState::init();

    // The game logs as it goes; the table comes after.
    Frames empty = run(rt::make<FlxState>(), 180);
    Frames title = run(rt::make<TitleState>(), 180);
    std::array<int, 3> sizes{4, 100, 1000};
    std::array<Frames, 3> freeplay;
    for (size_t i = 0; i < sizes.size(); ++i) {
        FreeplayState::currentSongList = songList(sizes[i]);
        freeplay[i] = run(rt::make<FreeplayState>(), 600, 10,
                          [](FlxState& s) { static_cast<FreeplayState&>(s).changeSelection(1); });
    }
    std::printf("\n%-30s %10s %9s %9s %12s %12s\n", "state (headless)", "create ms", "mean ms", "worst ms",
                "change mean", "change worst");
    auto line = [](const std::string& name, const Frames& f, bool changes) {
        std::printf("%-30s %10.1f %9.3f %9.3f", name.c_str(), f.createMs, f.meanMs, f.worstMs);
        if (changes) std::printf(" %12.3f %12.3f", f.changeMeanMs, f.changeWorstMs);
        std::printf("\n");
    };
    line("empty state, 3 s", empty, false);
    line("title, its first 3 s", title, false);
    for (size_t i = 0; i < sizes.size(); ++i)
        line("free play, " + std::to_string(sizes[i]) + " songs, 10 s", freeplay[i], true);
    std::printf("create: the frame that builds the state; mean and worst: the frames after it; change:\n"
                "the selection change alone, before its frame\n");
    FlxG::save = nullptr;
    std::filesystem::remove_all(data);
    return 0;
}
