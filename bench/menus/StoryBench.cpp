// The story menu over a generated week list of 100 weeks of three songs, beside the pack's list of
// two (each week with title art): the time of its create (the first frame) and of a frame that
// changes the week.
//   cd <repo> && build/<dir>/bench/menus/story_bench
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/menus/StoryMenuState.h"
#include "source/progress/DifficultyManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string weekList(int weeks) {
    const char* songs[] = {"tutorial", "sunrise", "skyline", "overdrive"};
    std::string out = "{\"version\": 2, \"weeks\": [";
    for (int i = 0; i < weeks; ++i) {
        out += i ? ",\n" : "\n";
        out += "{\"songs\": [\"" + std::string(songs[i % 4]) + "\", \"" + songs[(i + 1) % 4] + "\", \"" +
               songs[(i + 2) % 4] + "\"], \"name\": \"Week " + std::to_string(i) +
               "\", \"animation\": \"week" + std::to_string(i % 2) + "\"}";
    }
    return out + "]}";
}

struct Result {
    double createMs = 0, changeMeanMs = 0, changeWorstMs = 0, stillMeanMs = 0;
};

Result run() {
    DifficultyManager::init();
    auto state = rt::make<StoryMenuState>();
    auto start = Clock::now();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state.get()));
    game->step(1.0 / 60);
    Result r;
    r.createMs = msSince(start);
    const int frames = 200;
    for (int i = 0; i < frames; ++i) {
        auto frame = Clock::now();
        game->step(1.0 / 60);
        r.stillMeanMs += msSince(frame) / frames;
    }
    for (int i = 0; i < frames; ++i) {
        auto frame = Clock::now();
        state->changeWeek(1);
        game->step(1.0 / 60);
        double ms = msSince(frame);
        r.changeMeanMs += ms / frames;
        r.changeWorstMs = std::max(r.changeWorstMs, ms);
    }
    state = nullptr;
    game = nullptr;
    return r;
}

void print(const char* what, const Result& r) {
    std::printf("%s: create %.1f ms; a frame changing the week %.3f ms on average, %.3f ms at worst; a still "
                "frame %.3f ms\n",
                what, r.createMs, r.changeMeanMs, r.changeWorstMs, r.stillMeanMs);
}

} // namespace

int main() {
    FlxG::headless = true;
    Main::recordCwd();
    OptionsHandler::needToRefresh = true;
    Result pack = run();
    // The pack copied to a scratch folder, with the long list laid over it.
    auto scratch = std::filesystem::temp_directory_path() / "quovel-story-bench";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    std::filesystem::copy("assets", scratch / "assets", std::filesystem::copy_options::recursive);
    std::ofstream(scratch / "assets/data/storySonglist.json") << weekList(100);
    // Every week with title art of its own, as a real list has.
    auto art = scratch / "assets/images/campaign-ui-week";
    for (int i = 2; i < 100; ++i)
        for (const char* extension : {".png", ".xml"})
            std::filesystem::copy_file(art / ("week" + std::to_string(i % 2) + extension),
                                       art / ("week" + std::to_string(i) + extension));
    std::filesystem::current_path(scratch);
    Main::recordCwd();
    Result long_ = run();
    print("pack (2 weeks)", pack);
    print("generated (100 weeks of 3 songs)", long_);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    return 0;
}
