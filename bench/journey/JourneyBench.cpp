// The whole game's costs: the first frame the title screen draws in a window beside the first frame
// of an empty engine state (the title's scene comes after its own one-second timer: its frame is
// timed apart); then, in child processes of the game binary, the pack's second week played twice
// headless against its real length with the resident memory after each play, the peak resident
// memory of the scripted journey, and the resident memory on each screen of a windowed walk through
// the game's screens, three rounds of it, against the title's first visit.
//   cd <repo> && xvfb-run -a -s "-screen 0 1280x720x24" build/<dir>/bench/journey/journey_bench [walk]
#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"
#include "engine/save/FlxSave.h"
#include "source/core/Main.h"
#include "source/menus/TitleState.h"

#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct FirstFrames {
    double firstMs = 0, sceneFrameMs = 0;
};

// From the window's creation to the end of the state's first frame; then, for the title, the frame
// in which its timer builds the scene.
FirstFrames firstFrame(rt::Ref<FlxState> made, bool title) {
    FirstFrames f;
    auto start = Clock::now();
    WindowAttributes attributes;
    attributes.title = "journey bench";
    Window window(attributes);
    FlxState* state = made.get();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state));
    made = nullptr;
    SDL_PumpEvents();
    game->step(1.0 / 60);
    f.firstMs = msSince(start);
    auto* titleState = dynamic_cast<TitleState*>(FlxG::state);
    for (int i = 0; title && titleState && i < 120 && !titleState->get_introStarted(); ++i) {
        SDL_PumpEvents();
        auto frame = Clock::now();
        game->step(1.0 / 60);
        f.sceneFrameMs = msSince(frame);
    }
    return f;
}

double residentMb(pid_t pid) {
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/statm").c_str(), "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs the game on one script in `dir`, headless or in a window, handing each line it prints to
// `onLine` with the child's pid (so its memory is read while that screen is up); returns the
// child's peak resident memory in MB.
double runScript(const std::string& dir, const std::string& script, bool headless,
                 const std::function<void(const std::string&, pid_t)>& onLine) {
    int out[2];
    if (pipe(out) != 0) return 0;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (headless)
            execl(QUOVEL_BINARY, QUOVEL_BINARY, "--headless", "--script", script.c_str(), nullptr);
        else
            execl(QUOVEL_BINARY, QUOVEL_BINARY, "--script", script.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    std::FILE* lines = fdopen(out[0], "r");
    char line[4096];
    while (lines && std::fgets(line, sizeof line, lines))
        if (onLine) onLine(line, pid);
    if (lines) std::fclose(lines);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("%s failed (status %d)\n", script.c_str(), status);
    return double(usage.ru_maxrss) / 1024.0;
}

// Stamps the week script's "week start" and "week end" lines: real time against song time.
void weekLine(const std::string& text, pid_t pid) {
    static Clock::time_point start = Clock::now();
    static int play = 0;
    if (text.find("week start") != std::string::npos) {
        start = Clock::now();
    } else if (auto at = text.find("week end: "); at != std::string::npos) {
        double wallMs = msSince(start);
        double songMs = std::atof(text.c_str() + at + 10);
        std::printf("week, play %d: %.0f s of songs in %.2f s: %.0fx real time; resident %.1f MB after it\n",
                    ++play, songMs / 1000, wallMs / 1000, songMs / wallMs, residentMb(pid));
    }
}

// The walk's "visit <round> <screen>: heap <MB>" lines: resident and heap MB by screen (in walk
// order) and round.
struct Walk {
    struct Figure {
        double residentMb = 0, heapMb = 0;
    };
    std::vector<std::string> screens;
    std::map<std::string, std::map<int, Figure>> seen;
    void line(const std::string& text, pid_t pid) {
        auto at = text.find("visit ");
        auto heap = text.find(": heap ");
        if (at == std::string::npos || heap == std::string::npos) return;
        char* rest = nullptr;
        int round = int(std::strtol(text.c_str() + at + 6, &rest, 10));
        std::string screen =
            text.substr(size_t(rest - text.c_str()) + 1, heap - size_t(rest - text.c_str()) - 1);
        if (!seen.count(screen)) screens.push_back(screen);
        seen[screen][round] = {residentMb(pid), std::atof(text.c_str() + heap + 7)};
    }
    void print() const {
        std::printf("\n%-30s %15s %15s %15s %15s\n", "windowed walk, MB", "round 1", "round 2", "round 3",
                    "after them");
        std::printf("%-30s %15s %15s %15s %15s\n", "", "resident (heap)", "resident (heap)",
                    "resident (heap)", "resident (heap)");
        for (const std::string& screen : screens) {
            std::printf("%-30s", screen.c_str());
            for (int round = 1; round <= 4; ++round) {
                auto it = seen.at(screen).find(round);
                if (it == seen.at(screen).end())
                    std::printf(" %15s", "");
                else
                    std::printf(" %7.1f (%5.1f)", it->second.residentMb, it->second.heapMb);
            }
            std::printf("\n");
        }
        auto title = seen.find("title");
        if (title == seen.end() || title->second.size() < 2) return;
        const auto& visits = title->second;
        double first = visits.begin()->second.residentMb, last = visits.rbegin()->second.residentMb;
        std::printf(
            "title: %.1f MB resident on its first visit, %.1f MB after the walk: %+.1f MB (goal within 50)\n",
            first, last, last - first);
        std::printf("title from one visit to the next:");
        for (auto it = std::next(visits.begin()); it != visits.end(); ++it)
            std::printf(" %+.1f", it->second.residentMb - std::prev(it)->second.residentMb);
        std::printf(" MB (goal: no growth from round to round)\n");
    }
};

} // namespace

int main(int argc, char** argv) {
    Main::recordCwd();
    // "walk" runs only the windowed walk (a shorter run while chasing what memory holds).
    bool walkOnly = argc > 1 && std::string(argv[1]) == "walk";
    std::string data = "/tmp/quovel-journey-bench-" + std::to_string(getpid());
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    FirstFrames empty, title;
    if (!walkOnly) {
        SDL_Init(SDL_INIT_VIDEO);
        auto save = rt::make<FlxSave>();
        FlxG::save = save.get();
        save->bind("journey-bench", "");
        // The process's first window pays the video and GL drivers' set-up: a warm-up run, unprinted.
        firstFrame(rt::make<FlxState>(), false);
        empty = firstFrame(rt::make<FlxState>(), false);
        title = firstFrame(rt::make<TitleState>(), true);
        FlxG::save = nullptr;
        SDL_Quit();
    }

    // The journey rewrites the pack's options: it runs on a copy, as its test does.
    std::string pack = data + "/pack";
    std::filesystem::create_directories(pack);
    std::filesystem::copy("assets", pack + "/assets", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file("VERSION", pack + "/VERSION");
    double weekPeak = 0, journeyPeak = 0;
    if (!walkOnly) {
        weekPeak = runScript(pack, WEEK_SCRIPT, true, weekLine);
        for (const char* script : {"journey.hxs", "journey-slot.hxs", "journey-controls.hxs"})
            journeyPeak = std::max(
                journeyPeak, runScript(pack, std::string(JOURNEY_SCRIPTS) + "/" + script, true, nullptr));
    }
    Walk walk;
    runScript(pack, WALK_SCRIPT, false, [&](const std::string& text, pid_t pid) { walk.line(text, pid); });

    if (!walkOnly) {
        std::printf("\n%-44s %10s\n", "first frame in a window", "ms");
        std::printf("%-44s %10.1f\n", "empty engine state", empty.firstMs);
        std::printf("%-44s %10.1f\n", "title screen (goal under 500)", title.firstMs);
        std::printf("%-44s %10.1f\n", "the title's scene frame, after its 1 s timer", title.sceneFrameMs);
        std::printf("\npeak resident memory: the week twice %.1f MB, the journey %.1f MB\n", weekPeak,
                    journeyPeak);
    }
    walk.print();
    std::filesystem::remove_all(data);
    return 0;
}
