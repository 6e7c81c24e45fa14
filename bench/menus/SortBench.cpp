// The sorting tool over a category of 500 songs (its create and a frame that moves a grabbed
// entry), and the weeks rewrite of 50 weeks with 200 KB of title art each, printed beside the
// time to read and write the same bytes once.
//   cd <repo> && build/<dir>/bench/menus/sort_bench
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "runtime/Record.h"
#include "source/core/Bytes.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/core/QTBAssets.h"
#include "source/menus/ListRewrite.h"
#include "source/menus/SortState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Enough entries for a long list; the 200 timed moves below stay fewer than its length.
constexpr int songs = 500;
constexpr int weeks = 50;
// 204,800 bytes of image for each week, so 50 weeks come to about 10 MB.
constexpr size_t artBytes = 200 * 1024;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void songTool() {
    // The tool gets its kind and its entries through these statics, so both are set before the
    // state is made.
    SortState::sorting = "songs";
    SortState::stuffToSort = rt::make<rt::Array>();
    for (int i = 0; i < songs; ++i)
        SortState::stuffToSort->push(
            rt::Value(rt::Record::of({{"name", rt::Value("song" + std::to_string(i))},
                                      {"character", rt::Value("face")},
                                      {"week", -1}})));
    auto state = rt::make<SortState>();
    // Starts once the state object exists, so the figure covers building the game and its first
    // step.
    auto start = Clock::now();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state.get()));
    game->step(1.0 / 60);
    double createMs = msSince(start);
    const int frames = 200;
    double still = 0;
    for (int i = 0; i < frames; ++i) {
        auto frame = Clock::now();
        game->step(1.0 / 60);
        // Each sample is divided as it is added, so the sum ends as the mean of the 200 frames.
        still += msSince(frame) / frames;
    }
    // Grabs the entry, so that changeSelection carries it along. Set only after the still frames
    // are timed, as they are the figure to compare with.
    state->somethingSelected = true;
    double mean = 0, worst = 0;
    for (int i = 0; i < frames; ++i) {
        // The move and the frame after it count as one sample.
        auto frame = Clock::now();
        state->changeSelection(1);
        game->step(1.0 / 60);
        double ms = msSince(frame);
        mean += ms / frames;
        worst = std::max(worst, ms);
    }
    std::printf("%d songs: the tool opens in %.1f ms; a frame moving a grabbed song %.3f ms on average, "
                "%.3f ms at worst; a still frame %.3f ms\n",
                songs, createMs, mean, worst, still);
}

std::string artPath(int week, const char* extension) {
    return ListRewrite::artBase + std::to_string(week) + extension;
}

// Writes a list and art for its weeks, times one plain read and write of each art file as a
// yardstick, then times the rewrite over the same files. It overwrites files under the working
// folder, so main has to enter the scratch copy first.
void weekRewrite() {
    // A fixed seed gives the art the same bytes in each run.
    std::mt19937 random(7);
    std::string list = "{\"version\": 2, \"weeks\": [";
    for (int i = 0; i < weeks; ++i) {
        std::string png(artBytes, '\0');
        for (char& c : png)
            c = char(random());
        // The temporary stream closes at the end of the statement, so the file is written before
        // the clock starts.
        std::ofstream(artPath(i, ".png"), std::ios::binary) << png;
        std::ofstream(artPath(i, ".xml")) << "<TextureAtlas imagePath=\"week" << i << ".png\"/>";
        list += std::string(i ? "," : "") + "{\"songs\": [\"tutorial\"], \"name\": \"Week " +
                std::to_string(i) + "\"}";
    }
    std::ofstream("assets/data/storySonglist.json") << list << "]}";

    auto start = Clock::now();
    for (int i = 0; i < weeks; ++i)
        for (const char* extension : {".png", ".xml"}) {
            auto bytes = QTBAssets::getBytes(artPath(i, extension));
            QTBAssets::saveBytes(artPath(i, extension), *bytes);
        }
    double copyMs = msSince(start);

    // Runs from 49 down to 0. As the count is even, week i trades places with week 49 - i and none
    // stays where it was.
    std::vector<int32_t> reversed;
    for (int i = weeks - 1; i >= 0; --i)
        reversed.push_back(i);
    start = Clock::now();
    // The call's result is true on failure, hence the negation.
    bool saved = !ListRewrite::weeks(reversed);
    double rewriteMs = msSince(start);
    std::printf("%d weeks with %zu KB of art each: the rewrite %s %.1f ms; reading and writing the same "
                "bytes once %.1f ms\n",
                weeks, artBytes / 1024, saved ? "took" : "failed after", rewriteMs, copyMs);
}

} // namespace

int main() {
    FlxG::headless = true;
    auto scratch = std::filesystem::temp_directory_path() / "quovel-sort-bench";
    // Clears what an interrupted run left, since the copy below has no overwrite option and fails
    // on files that exist.
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    // The source path is relative to the folder the bench was started in, so the copy comes before
    // the change of folder.
    std::filesystem::copy("assets", scratch / "assets", std::filesystem::copy_options::recursive);
    std::filesystem::current_path(scratch);
    Main::recordCwd();
    OptionsHandler::needToRefresh = true;
    songTool();
    weekRewrite();
    // Steps out of the scratch folder before deleting it.
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    return 0;
}
