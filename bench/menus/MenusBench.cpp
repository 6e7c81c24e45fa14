// The menus' frames on the null renderer, each beside an empty state in the same run: the title
// screen's first seconds, and free play with 4, 100, 1,000 and 10,000 of the pack's songs and a
// selection change every 10 frames, with what each holds beside the 4-song list. Each row is printed as it is
// measured, so a row that fails says why and the rows before it stand.
//   cd <repo> && build/<dir>/bench/menus/menus_bench
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/save/FlxSave.h"
#include "runtime/Array.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/TitleState.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/FreeplayList.h"
#include "source/progress/Highscore.h"
#include "source/progress/ModifierState.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr double frameS = 1.0 / 60;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Memory the program holds, mapped blocks included (decoded images are large enough to be mapped).
double heldMegabytes() {
    struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct Frames {
    double createMs = 0;                        // the frame that builds the state
    double meanMs = 0, worstMs = 0;             // the frames after it
    double changeMeanMs = 0, changeWorstMs = 0; // the selection changes themselves
    double heldMb = 0;                          // what the built state holds, at its last frame
};

// Runs the state for `frames` frames after the one that creates it, each started a 60th of a second
// after the last as in play (work a screen hands to other threads gets the time it has there);
// after the first second, every `every` frames (when given), `change` runs before the frame and is
// timed on its own.
Frames run(rt::Ref<FlxState> made, int frames, int every = 0,
           const std::function<void(FlxState&)>& change = {}) {
    FlxState* state = made.get();
    FlxG::bitmap->clearCache(); // what the last row's state left in it is not this one's
    const double heldBefore = heldMegabytes();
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
    f.heldMb = heldMegabytes() - heldBefore;
    return f;
}

// The pack's free-play songs over and over, as the list file has them (characters and weeks).
rt::Ref<rt::Array> songList(int count) {
    auto pack = rt::make<rt::Array>();
    rt::Ref<rt::Array> categories = FreeplayList::categories(FreeplayList::read());
    for (const rt::Value& category : categories->items()) {
        rt::Ref<rt::Array> songs = FreeplayList::categorySongs(category);
        for (const rt::Value& song : songs->items())
            pack->push(song);
    }
    auto list = rt::make<rt::Array>();
    for (int i = 0; i < count && pack->length() > 0; ++i)
        list->push(pack->at(i % pack->length()));
    return list;
}

// One row, printed at once: its figures, or why it could not be measured.
std::optional<Frames> row(const std::string& name, bool changes, const std::function<Frames()>& measure) {
    std::optional<Frames> f;
    std::string why;
    try {
        f = measure();
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!f) {
        std::printf("ROW %-28s failed: %s\n", name.c_str(), why.c_str());
    } else {
        std::printf("ROW %-28s %10.1f %9.3f %9.3f %9.1f", name.c_str(), f->createMs, f->meanMs, f->worstMs,
                    f->heldMb);
        if (changes) std::printf(" %12.3f %12.3f", f->changeMeanMs, f->changeWorstMs);
        std::printf("\n");
    }
    std::fflush(stdout);
    return f;
}

void goal(const char* what, std::optional<double> figure, const char* unit, double below) {
    if (!figure)
        std::printf("GOAL %-48s not measured (its row failed), goal under %g %s\n", what, below, unit);
    else
        std::printf("GOAL %-48s %10.3f %s, goal under %g %s: %s\n", what, *figure, unit, below, unit,
                    *figure < below ? "met" : "MISSED");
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

    // The game logs as it goes; the rows start with ROW and the goals with GOAL.
    std::printf("ROW %-28s %10s %9s %9s %9s %12s %12s\n", "state (headless)", "create ms", "mean ms",
                "worst ms", "held MB", "change mean", "change worst");
    std::printf("create: the frame that builds the state; mean and worst: the frames after it; held: the\n"
                "memory the state holds; change: the selection change alone, before its frame\n");
    std::fflush(stdout);
    row("empty state, 3 s", false, [] { return run(rt::make<FlxState>(), 180); });
    row("title, its first 3 s", false, [] { return run(rt::make<TitleState>(), 180); });
    const std::array<int, 4> sizes{4, 100, 1000, 10000};
    std::array<std::optional<Frames>, 4> freeplay;
    for (size_t i = 0; i < sizes.size(); ++i)
        freeplay[i] = row("free play, " + std::to_string(sizes[i]) + " songs, 10 s", true, [&] {
            FreeplayState::currentSongList = songList(sizes[i]);
            return run(rt::make<FreeplayState>(), 600, 10,
                       [](FlxState& s) { static_cast<FreeplayState&>(s).changeSelection(1); });
        });

    const auto& four = freeplay[0];
    const auto& thousand = freeplay[2];
    auto figure = [&](auto read) -> std::optional<double> {
        return thousand ? std::optional<double>(read(*thousand)) : std::nullopt;
    };
    goal("free play, 1,000 songs: opening", figure([](const Frames& f) { return f.createMs; }), "ms", 1000);
    goal("free play, 1,000 songs: held over 4 songs",
         four && thousand ? std::optional<double>(thousand->heldMb - four->heldMb) : std::nullopt, "MB", 50);
    goal("free play, 1,000 songs: selection change, mean",
         figure([](const Frames& f) { return f.changeMeanMs; }), "ms", 1);
    goal("free play, 1,000 songs: frame, mean", figure([](const Frames& f) { return f.meanMs; }), "ms", 2);
    FlxG::save = nullptr;
    std::filesystem::remove_all(data);
    return 0;
}
