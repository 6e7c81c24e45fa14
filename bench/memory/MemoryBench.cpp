// Resident memory of the game in a window, for an empty state, the title, free play over the pack
// and the pack's densest song, each above the empty state in the same run and beside its goal where
// it has one; and what holds it: the
// decoded images of the bitmap cache, largest first, and how much of them still has a CPU copy.
//   cd <repo> && xvfb-run -a -s "-screen 0 1280x720x24" build/<dir>/bench/memory/memory_bench
#include "bench/common/Resident.h"
#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/save/FlxSave.h"
#include "runtime/Record.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/TitleState.h"
#include "source/play/PlayState.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/FreeplayList.h"
#include "source/progress/Highscore.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Song.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Held {
    std::string name;
    double goalMb = 0; // the most above the empty state, 0 for none
    double residentMb = 0, heapMb = 0, imagesMb = 0, cpuCopiesMb = 0;
    std::vector<std::pair<double, std::string>> images; // MB, key
};

// Runs the state for `frames` frames and reads what the process holds with it on screen.
Held visit(const std::string& name, double goalMb, rt::Ref<FlxState> made, int frames) {
    WindowAttributes attributes;
    attributes.title = "memory bench: " + name;
    Window window(attributes);
    FlxState* state = made.get();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state));
    made = nullptr;
    for (int i = 0; i < frames; ++i) {
        SDL_PumpEvents();
        game->step(1.0 / 60);
    }
    Held h{name, goalMb, Resident::megabytes(), Resident::heapMegabytes(), 0, 0, {}};
    for (const FlxGraphic* g : FlxG::bitmap->graphics()) {
        double mb = double(g->get_width()) * g->get_height() * 4 / (1024.0 * 1024.0);
        h.imagesMb += mb;
        if (g->bitmap && !g->bitmap->pixelsReleased()) h.cpuCopiesMb += mb;
        h.images.emplace_back(mb, g->key + " (" + std::to_string(g->get_width()) + "x" +
                                      std::to_string(g->get_height()) + ")");
    }
    std::sort(h.images.rbegin(), h.images.rend());
    return h;
}

} // namespace

int main() {
    Main::recordCwd();
    std::string data = "/tmp/quovel-memory-bench-" + std::to_string(getpid());
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    SDL_Init(SDL_INIT_VIDEO);
    auto save = rt::make<FlxSave>();
    FlxG::save = save.get();
    save->bind("memory-bench", "");
    OptionsHandler::needToRefresh = true;
    PlayerSettings::init();
    Highscore::load();
    DifficultyManager::init();
    ModifierState::init();
    ModifierState::namedModifiers->get("demo").asRecord()->set("value", rt::Value(true));

    // The game logs as it goes; the table comes after.
    std::vector<Held> held;
    // The goals: the pack's art sized to how it is shown.
    held.push_back(visit("empty state", 0, rt::make<FlxState>(), 120));
    held.push_back(visit("title, 3 s in", 80, rt::make<TitleState>(), 180));
    FreeplayState::currentSongList =
        FreeplayList::categorySongs(FreeplayList::categories(FreeplayList::read())->at(0));
    held.push_back(visit("free play, 2 s in", 0, rt::make<FreeplayState>(), 120));
    PlayState::SONG = Song::loadFromJson("overdrive-hard", "overdrive");
    held.push_back(visit("overdrive (hard), 20 s in", 150, rt::make<PlayState>(), 1200));

    const Held& empty = held.front();
    std::printf("\n%-28s %12s %14s %16s %16s %16s\n", "state (windowed)", "resident MB", "above empty",
                "goal", "decoded images", "CPU copies kept");
    for (const Held& h : held) {
        double above = h.residentMb - empty.residentMb;
        std::string goal = h.goalMb > 0 ? (above < h.goalMb ? "under +" : "OVER +") +
                                              std::to_string(static_cast<int>(h.goalMb))
                                        : "";
        std::printf("%-28s %12.1f %+14.1f %16s %11.1f MB in %zu %13.1f MB\n", h.name.c_str(), h.residentMb,
                    above, goal.c_str(), h.imagesMb, h.images.size(), h.cpuCopiesMb);
    }
    for (const Held& h : held) {
        if (h.images.empty()) continue;
        std::printf("\n%s, the largest decoded images:\n", h.name.c_str());
        for (size_t i = 0; i < std::min<size_t>(12, h.images.size()); ++i)
            std::printf("  %7.1f MB  %s\n", h.images[i].first, h.images[i].second.c_str());
    }
    FlxG::save = nullptr;
    std::filesystem::remove_all(data);
    SDL_Quit();
    return 0;
}
