// The whole game's costs: the first frame the title screen draws in a window beside the first frame
// of an empty engine state (the title's scene comes after its own one-second timer: its frame is
// timed apart); then, in child processes of the game binary, the pack's second week played twice
// headless against its real length with the resident memory after each play, and the peak
// resident memory of the scripted journey.
//   cd <repo> && xvfb-run -a -s "-screen 0 1280x720x24" build/<dir>/bench/journey/journey_bench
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
#include <string>
#include <unistd.h>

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

// Runs the game headless on one script in `dir`, stamping the lines that start with "week"; returns
// the child's peak resident memory in MB.
double runScript(const std::string& dir, const std::string& script, bool weekLines) {
    int out[2];
    if (pipe(out) != 0) return 0;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        execl(QUOVEL_BINARY, QUOVEL_BINARY, "--headless", "--script", script.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    std::FILE* lines = fdopen(out[0], "r");
    char line[4096];
    auto start = Clock::now();
    int play = 0;
    while (lines && std::fgets(line, sizeof line, lines)) {
        if (!weekLines) continue;
        std::string text(line);
        if (text.find("week start") != std::string::npos) {
            start = Clock::now();
        } else if (auto at = text.find("week end: "); at != std::string::npos) {
            double wallMs = msSince(start);
            double songMs = std::atof(text.c_str() + at + 10);
            std::printf(
                "week, play %d: %.0f s of songs in %.2f s: %.0fx real time; resident %.1f MB after it\n",
                ++play, songMs / 1000, wallMs / 1000, songMs / wallMs, residentMb(pid));
        }
    }
    if (lines) std::fclose(lines);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("%s failed (status %d)\n", script.c_str(), status);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main() {
    Main::recordCwd();
    std::string data = "/tmp/quovel-journey-bench-" + std::to_string(getpid());
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    SDL_Init(SDL_INIT_VIDEO);
    auto save = rt::make<FlxSave>();
    FlxG::save = save.get();
    save->bind("journey-bench", "");
    // The process's first window pays the video and GL drivers' set-up: a warm-up run, unprinted.
    firstFrame(rt::make<FlxState>(), false);
    FirstFrames empty = firstFrame(rt::make<FlxState>(), false);
    FirstFrames title = firstFrame(rt::make<TitleState>(), true);
    FlxG::save = nullptr;
    SDL_Quit();

    // The journey rewrites the pack's options: it runs on a copy, as its test does.
    std::string pack = data + "/pack";
    std::filesystem::create_directories(pack);
    std::filesystem::copy("assets", pack + "/assets", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file("VERSION", pack + "/VERSION");
    double weekPeak = runScript(pack, WEEK_SCRIPT, true);
    double journeyPeak = 0;
    for (const char* script : {"journey.hxs", "journey-slot.hxs", "journey-controls.hxs"})
        journeyPeak =
            std::max(journeyPeak, runScript(pack, std::string(JOURNEY_SCRIPTS) + "/" + script, false));

    std::printf("\n%-44s %10s\n", "first frame in a window", "ms");
    std::printf("%-44s %10.1f\n", "empty engine state", empty.firstMs);
    std::printf("%-44s %10.1f\n", "title screen (goal under 500)", title.firstMs);
    std::printf("%-44s %10.1f\n", "the title's scene frame, after its 1 s timer", title.sceneFrameMs);
    std::printf("\npeak resident memory: the week twice %.1f MB, the journey %.1f MB\n", weekPeak,
                journeyPeak);
    std::filesystem::remove_all(data);
    return 0;
}
